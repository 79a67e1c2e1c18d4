#include "Core/Models/FirewallRulePlacement.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Fields = QMap<QString, QString>;
using Kind = FirewallRulePlacement::Step::Kind;

namespace {

const QString filter = QStringLiteral("/ip firewall filter");
const QString placeBefore = QStringLiteral("place-before");

// The rules the tests plan and find, by name.
Fields ruleFields(const QString &name)
{
    static const QMap<QString, Fields> rules{
        {QStringLiteral("P0"), {{"chain", "input"}, {"connection-state", "established,related"}, {"action", "accept"}}},
        {QStringLiteral("P1"), {{"chain", "input"}, {"connection-state", "invalid"}, {"action", "drop"}}},
        {QStringLiteral("P2"), {{"chain", "input"}, {"in-interface", "ether1"}, {"action", "drop"}}},
        {QStringLiteral("U1"), {{"chain", "input"}, {"src-address", "10.0.0.0/8"}, {"action", "accept"}}},
        {QStringLiteral("U2"), {{"chain", "forward"}, {"action", "accept"}}},
    };
    return rules.value(name);
}

RouterOSCommand planned(const QString &name, std::optional<qint64> position)
{
    Fields arguments = ruleFields(name);
    arguments.insert(QStringLiteral("comment"), QStringLiteral("neu"));
    if (position)
        arguments.insert(placeBefore, QString::number(*position));
    return RouterOSCommand(filter, RouterOSCommand::Operation::add(), arguments, name);
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::present: return QStringLiteral("present");
    case Kind::add: return QStringLiteral("add");
    case Kind::move: return QStringLiteral("move");
    case Kind::other: return QStringLiteral("other");
    }
    return {};
}

// A firewall list that does what the router does with the steps: an add
// goes before the rule of its "place-before" (or last), a move takes the
// rule before its destination. Rules found there keep their name ("E0" is
// an old copy of P0, with another comment and counters, "D0" a disabled
// one), added ones get their command's summary.
class RuleList
{
public:
    explicit RuleList(const QStringList &names)
    {
        for (const QString &name : names) {
            const bool copy = name.startsWith(QLatin1Char('E')) || name.startsWith(QLatin1Char('D'));
            Fields fields = ruleFields(copy ? QStringLiteral("P") + name.mid(1) : name);
            if (name.startsWith(QLatin1Char('D')))
                fields.insert(QStringLiteral("disabled"), QStringLiteral("true"));
            fields.insert(QStringLiteral("comment"), QStringLiteral("alt"));
            fields.insert(QStringLiteral("bytes"), QStringLiteral("1200"));
            m_rules.append({nextId(), name, fields});
        }
    }

    RouterOSMenuItemList items() const
    {
        RouterOSMenuItemList items;
        for (const Rule &rule : m_rules)
            items.append(RouterOSMenuItem{rule.id, rule.fields});
        return items;
    }

    QStringList names() const
    {
        QStringList names;
        for (const Rule &rule : m_rules)
            names.append(rule.name);
        return names;
    }

    void apply(const RouterOSCommand &command)
    {
        const Fields &arguments = command.arguments();
        if (command.operation().kind() == RouterOSCommand::Operation::Kind::add) {
            Fields fields = arguments;
            fields.remove(placeBefore);
            const qsizetype at = arguments.contains(placeBefore) ? indexOf(arguments.value(placeBefore)) : m_rules.size();
            QVERIFY2(at >= 0, qPrintable(command.cliLine()));
            m_rules.insert(at, {nextId(), command.summary(), fields});
            return;
        }
        QCOMPARE(command.operation(), RouterOSCommand::Operation::run(QStringLiteral("move")));
        const qsizetype from = indexOf(arguments.value(QStringLiteral("numbers")));
        QVERIFY2(from >= 0, qPrintable(command.cliLine()));
        const Rule rule = m_rules.takeAt(from);
        const qsizetype to = indexOf(arguments.value(QStringLiteral("destination")));
        QVERIFY2(to >= 0, qPrintable(command.cliLine()));
        m_rules.insert(to, rule);
    }

private:
    struct Rule
    {
        QString id;
        QString name;
        Fields fields;
    };

    qsizetype indexOf(const QString &id) const
    {
        for (qsizetype i = 0; i < m_rules.size(); ++i) {
            if (m_rules.at(i).id == id)
                return i;
        }
        return -1;
    }

    QString nextId() { return QStringLiteral("*%1").arg(++m_lastId, 0, 16).toUpper(); }

    QList<Rule> m_rules;
    int m_lastId = 0x20;
};

// Runs the plan against `list` as a run does; returns the kind of each step.
QStringList run(FirewallRulePlacement &placement, RuleList &list, const QList<RouterOSCommand> &plan)
{
    QStringList kinds;
    for (const RouterOSCommand &command : plan) {
        if (placement.needsReread(command)) {
            placement.reread(filter, list.items());
            kinds.append(QStringLiteral("read"));
        }
        const FirewallRulePlacement::Step step = placement.place(command);
        kinds.append(kindName(step.kind));
        if (step.kind == Kind::add || step.kind == Kind::move)
            list.apply(step.command);
    }
    return kinds;
}

} // namespace

class TestFirewallRulePlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The planned block P0 P1 P2 from `first` on: afterwards it stands in
    // that order at its place, old equal rules moved up to it, never down.
    void theBlockStandsInThePlannedOrder_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("order");
        const auto row = [](const char *title, const QStringList &existing, int first, const QStringList &kinds,
                            const QStringList &order) { QTest::newRow(title) << existing << first << kinds << order; };
        row("empty list", {}, 0, {"add", "add", "add"}, {"P0", "P1", "P2"});
        row("equal rule at the top", {"E0", "U1"}, 0, {"present", "add", "add"}, {"E0", "P1", "P2", "U1"});
        row("equal rule below an unrelated rule", {"U1", "E0"}, 0, {"move", "add", "add"}, {"E0", "P1", "P2", "U1"});
        row("equal rule last", {"U1", "U2", "E0"}, 0, {"move", "add", "add"}, {"E0", "P1", "P2", "U1", "U2"});
        row("two equal rules, swapped", {"E1", "E0"}, 0, {"move", "present", "add"}, {"E0", "E1", "P2"});
        row("the whole block, a rule inside", {"E0", "U1", "E1", "E2"}, 0, {"present", "move", "move"},
            {"E0", "E1", "E2", "U1"});
        row("the whole block in place", {"E0", "E1", "E2", "U1"}, 0, {"present", "present", "present"},
            {"E0", "E1", "E2", "U1"});
        row("equal rule above the place stays", {"E0", "U1"}, 1, {"add", "add", "add"}, {"E0", "P0", "P1", "P2", "U1"});
        row("at the end", {"U1"}, 1, {"add", "add", "add"}, {"U1", "P0", "P1", "P2"});
        // A disabled copy protects nothing: the rule is added, never taken for it.
        row("disabled equal rule at the top", {"D0", "U1"}, 0, {"add", "add", "add"}, {"P0", "P1", "P2", "D0", "U1"});
        row("disabled equal rule below", {"U1", "D0"}, 0, {"add", "add", "add"}, {"P0", "P1", "P2", "U1", "D0"});
    }

    void theBlockStandsInThePlannedOrder()
    {
        QFETCH(QStringList, existing);
        QFETCH(int, first);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, order);
        RuleList list(existing);
        FirewallRulePlacement placement;
        placement.setItems(filter, list.items());
        const QList<RouterOSCommand> plan{planned("P0", first), planned("P1", first + 1), planned("P2", first + 2)};
        QCOMPARE(run(placement, list, plan), kinds);
        QCOMPARE(list.names(), order);
        QCOMPARE(placement.ids(filter).size(), order.size());
        // A second run finds every rule at its place.
        RuleList again = list;
        FirewallRulePlacement second;
        second.setItems(filter, again.items());
        QCOMPARE(run(second, again, plan), (QStringList{"present", "present", "present"}));
        QCOMPARE(again.names(), order);
    }

    // Without a position a rule goes last, where no order is asked: any
    // equal rule of the list counts, wherever it stands.
    void withoutAPositionAnyEqualRuleCounts()
    {
        RuleList list({"U1", "E1", "U2"});
        FirewallRulePlacement placement;
        placement.setItems(filter, list.items());
        const QList<RouterOSCommand> plan{planned("P0", std::nullopt), planned("P1", std::nullopt),
                                          planned("P2", std::nullopt)};
        QCOMPARE(run(placement, list, plan), (QStringList{"add", "present", "add"}));
        QCOMPARE(list.names(), (QStringList{"U1", "E1", "U2", "P0", "P2"}));
        const FirewallRulePlacement::Step step = placement.place(planned("P0", std::nullopt));
        QVERIFY(!step.command.arguments().contains(placeBefore));
    }

    // A place that is a rule of this run needs its id: the list is read
    // again, and the new ids never count as rules that were there.
    void aPlaceOnARuleOfThisRunNeedsTheListAgain()
    {
        RuleList list({"U1"});
        FirewallRulePlacement placement;
        placement.setItems(filter, list.items());
        QVERIFY(!placement.needsReread(planned("P0", 0)));
        QCOMPARE(run(placement, list, {planned("P0", 0), planned("P1", 0), planned("P2", 1), planned("P0", 0)}),
                 (QStringList{"add", "read", "add", "add", "read", "add"}));
        QCOMPARE(list.names(), (QStringList{"P0", "P1", "P2", "P0", "U1"}));
    }

    // The fields the planned rule names decide, as FirewallRuleLookup says:
    // one at another value is another rule, one it does not name does not
    // count.
    void onlyAnEqualRuleIsMoved()
    {
        RuleList list({"U1"});
        RouterOSMenuItemList items = list.items();
        Fields almost = ruleFields(QStringLiteral("P0"));
        almost.insert(QStringLiteral("in-interface"), QString());
        items.append(RouterOSMenuItem{QStringLiteral("*A1"), almost});
        FirewallRulePlacement placement;
        placement.setItems(filter, items);
        RouterOSCommand withInterface = planned("P0", 0);
        withInterface.arguments().insert(QStringLiteral("in-interface"), QStringLiteral("ether1"));
        QCOMPARE(placement.place(withInterface).kind, Kind::add);
        const FirewallRulePlacement::Step moved = placement.place(planned("P0", 1));
        QCOMPARE(moved.kind, Kind::move);
        QCOMPARE(moved.command.cliLine(),
                 QStringLiteral("/ip firewall filter move destination=\"%1\" numbers=\"*A1\"").arg(list.items().id(0)));
        QCOMPARE(moved.command.summary(), QStringLiteral("P0"));
        QCOMPARE(placement.ids(filter), (QStringList{QString(), "*A1", list.items().id(0)}));
    }

    void otherCommandsAreNotPlaced()
    {
        FirewallRulePlacement placement;
        placement.setItems(filter, RuleList({"E0"}).items());
        const RouterOSCommand remove(filter, RouterOSCommand::Operation::remove(QStringLiteral("comment"), QStringLiteral("x")), {},
                                     QStringLiteral("Regel entfernen"));
        const RouterOSCommand nat(QStringLiteral("/ip firewall nat"), RouterOSCommand::Operation::add(),
                                  {{QStringLiteral("chain"), QStringLiteral("srcnat")}}, QStringLiteral("NAT"));
        const RouterOSCommand address(QStringLiteral("/ip address"), RouterOSCommand::Operation::add(),
                                      {{QStringLiteral("address"), QStringLiteral("10.0.0.1/24")}}, QStringLiteral("IP"));
        for (const RouterOSCommand &command : {remove, nat, address}) {
            QVERIFY(!placement.places(command));
            QVERIFY(!placement.needsReread(command));
            const FirewallRulePlacement::Step step = placement.place(command);
            QCOMPARE(step.kind, Kind::other);
            QCOMPARE(step.command, command);
        }
        QCOMPARE(FirewallRulePlacement::menuPaths(), (QStringList{filter, "/ip firewall nat"}));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestFirewallRulePlacement)
#include "tst_FirewallRulePlacement.moc"
