#include "Features/Shared/ItemModels/RowDiff.h"
#include "Features/Shared/ItemModels/RowDiffModel.h"
#include "support/ModelChangeLog.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using Kind = RowDiff::Kind;
using Runs = QList<RowDiff::Run>;

Q_DECLARE_METATYPE(std::optional<Runs>)

namespace {

// A row is a word: its first letter is who it is, the rest what it shows.
bool sameRow(const QString &a, const QString &b) { return a.at(0) == b.at(0); }

std::optional<Runs> between(const QStringList &before, const QStringList &after)
{
    return RowDiff::between(
        before.size(), after.size(), [&](qsizetype i, qsizetype j) { return sameRow(before.at(i), after.at(j)); },
        [&](qsizetype i, qsizetype j) { return before.at(i) == after.at(j); });
}

QStringList words(const char *text) { return QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts); }

// Plays the runs over `before`, checking each against the rows it covers.
QStringList played(const QStringList &before, const QStringList &after, const Runs &runs)
{
    QStringList result;
    qsizetype oldRow = 0;
    qsizetype newRow = 0;
    for (const RowDiff::Run &run : runs) {
        for (qsizetype i = 0; i < run.count; ++i) {
            switch (run.kind) {
            case Kind::keep:
                if (before.value(oldRow) != after.value(newRow))
                    return {QStringLiteral("kept row differs")};
                result << after.at(newRow++);
                ++oldRow;
                break;
            case Kind::change:
                if (!sameRow(before.value(oldRow, QStringLiteral("?")), after.value(newRow, QStringLiteral("!")))
                    || before.at(oldRow) == after.at(newRow))
                    return {QStringLiteral("changed row is no change")};
                result << after.at(newRow++);
                ++oldRow;
                break;
            case Kind::remove:
                ++oldRow;
                break;
            case Kind::insert:
                result << after.value(newRow++);
                break;
            }
        }
    }
    if (oldRow != before.size())
        return {QStringLiteral("old rows left over")};
    return result;
}

// A list model over words, updated by replaceRows().
class WordsModel : public RowDiffModel<QAbstractListModel>
{
public:
    explicit WordsModel(const QStringList &words) : m_words(words) {}
    bool setWords(const QStringList &words) { return replaceRows(m_words, words, sameRow); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_words.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_words.value(index.row())) : QVariant();
    }

private:
    QStringList m_words;
};

// The same as a table of two columns: the word and its length.
class WordsTable : public RowDiffModel<QAbstractTableModel>
{
public:
    bool setWords(const QStringList &words) { return replaceRows(m_words, words, sameRow); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_words.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const QString word = m_words.value(index.row());
        return index.column() == 0 ? QVariant(word) : QVariant(word.size());
    }

private:
    QStringList m_words;
};

} // namespace

class TestRowDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runs_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<std::optional<Runs>>("runs");
        QTest::newRow("equal") << words("a1 b1 c1") << words("a1 b1 c1") << std::optional(Runs{{Kind::keep, 3}});
        QTest::newRow("one edited") << words("a1 b1 c1") << words("a1 b2 c1")
                                    << std::optional(Runs{{Kind::keep, 1}, {Kind::change, 1}, {Kind::keep, 1}});
        QTest::newRow("two edited apart")
            << words("a1 b1 c1 d1") << words("a2 b1 c1 d2")
            << std::optional(Runs{{Kind::change, 1}, {Kind::keep, 2}, {Kind::change, 1}});
        QTest::newRow("one added at the end")
            << words("a1 b1") << words("a1 b1 c1") << std::optional(Runs{{Kind::keep, 2}, {Kind::insert, 1}});
        QTest::newRow("one added in between")
            << words("a1 b1 c1") << words("a1 x1 b1 c1")
            << std::optional(Runs{{Kind::keep, 1}, {Kind::insert, 1}, {Kind::keep, 2}});
        QTest::newRow("one removed")
            << words("a1 b1 c1") << words("a1 c1") << std::optional(Runs{{Kind::keep, 1}, {Kind::remove, 1}, {Kind::keep, 1}});
        QTest::newRow("older gone, newer come")
            << words("a1 b1 c1 d1 e1") << words("c1 d1 e1 f1 g1")
            << std::optional(Runs{{Kind::remove, 2}, {Kind::keep, 3}, {Kind::insert, 2}});
        QTest::newRow("one moved to the end")
            << words("a1 b1 c1") << words("b1 c1 a1")
            << std::optional(Runs{{Kind::remove, 1}, {Kind::keep, 2}, {Kind::insert, 1}});
        QTest::newRow("one replaced by a new one")
            << words("a1 b1 c1") << words("a1 x1 c1")
            << std::optional(Runs{{Kind::keep, 1}, {Kind::remove, 1}, {Kind::insert, 1}, {Kind::keep, 1}});
        QTest::newRow("every other removed")
            << words("a1 b1 c1 d1 e1") << words("a1 c1 e1")
            << std::optional(Runs{{Kind::keep, 1}, {Kind::remove, 1}, {Kind::keep, 1}, {Kind::remove, 1}, {Kind::keep, 1}});
        QTest::newRow("all removed") << words("a1 b1") << QStringList() << std::optional(Runs{{Kind::remove, 2}});
        QTest::newRow("both empty") << QStringList() << QStringList() << std::optional(Runs{});
        QTest::newRow("first fill resets") << QStringList() << words("a1") << std::optional<Runs>();
        QTest::newRow("nothing in common resets") << words("a1 b1") << words("x1 y1 z1") << std::optional<Runs>();
    }

    void runs()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(std::optional<Runs>, runs);
        const std::optional<Runs> found = between(before, after);
        QCOMPARE(found.has_value(), runs.has_value());
        if (found) {
            QCOMPARE(*found, *runs);
            QCOMPARE(played(before, after, *found), after);
        }
    }

    // Whatever the lists, also with names that repeat, the runs make the
    // new list out of the old one.
    void runsAlwaysMakeTheNewList()
    {
        QRandomGenerator random(40);
        for (int round = 0; round < 2000; ++round) {
            const auto randomWords = [&random] {
                QStringList list;
                const int size = int(random.bounded(12));
                for (int i = 0; i < size; ++i)
                    list << QString(QChar(u'a' + random.bounded(6))) + QString::number(random.bounded(2));
                return list;
            };
            const QStringList before = randomWords();
            const QStringList after = randomWords();
            const std::optional<Runs> runs = between(before, after);
            if (!runs)
                continue;
            QCOMPARE(played(before, after, *runs), after);
            QCOMPARE(RowDiff::changesNothing(*runs), before == after);
        }
    }

    // A long list that lost its oldest rows and gained as many new ones is
    // found in a few passes; lists apart in many places are not searched
    // for long.
    void longListsStayQuick()
    {
        QStringList before;
        QStringList after;
        for (int i = 0; i < 50000; ++i)
            before << QStringLiteral("%1").arg(i);
        after = before.mid(20);
        for (int i = 50000; i < 50020; ++i)
            after << QStringLiteral("%1").arg(i);
        qsizetype asked = 0;
        const auto same = [&](qsizetype i, qsizetype j) {
            ++asked;
            return before.at(i) == after.at(j);
        };
        const std::optional<Runs> runs = RowDiff::between(before.size(), after.size(), same, same);
        QVERIFY(runs);
        QCOMPARE(*runs, (Runs{{Kind::remove, 20}, {Kind::keep, 49980}, {Kind::insert, 20}}));
        QVERIFY2(asked < 4 * 50000, qPrintable(QString::number(asked)));

        QStringList scattered = before;
        for (int i = 0; i < scattered.size(); i += 1000)
            scattered[i] = QStringLiteral("new %1").arg(i);
        asked = 0;
        const auto sameScattered = [&](qsizetype i, qsizetype j) {
            ++asked;
            return before.at(i) == scattered.at(j);
        };
        QVERIFY(!RowDiff::between(before.size(), scattered.size(), sameScattered, sameScattered));
        // At most a few passes over both lists.
        QVERIFY2(asked <= 6 * (50000 + 50000) + 200, qPrintable(QString::number(asked)));
    }

    // --- The model base ---

    void modelTellsOnlyWhatChanged_data()
    {
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("equal") << words("a1 b1 c1 d1") << QStringList();
        QTest::newRow("one edited") << words("a1 b2 c1 d1") << QStringList{"changed 1-1"};
        QTest::newRow("two edited side by side") << words("a1 b2 c2 d1") << QStringList{"changed 1-2"};
        QTest::newRow("one added") << words("a1 b1 c1 d1 e1") << QStringList{"inserted 4-4"};
        QTest::newRow("one removed") << words("a1 c1 d1") << QStringList{"removed 1-1"};
        QTest::newRow("removed, edited and added")
            << words("b1 c2 d1 e1") << QStringList{"removed 0-0", "changed 1-1", "inserted 3-3"};
        QTest::newRow("another list") << words("x1 y1") << QStringList{"reset"};
    }

    void modelTellsOnlyWhatChanged()
    {
        QFETCH(QStringList, after);
        QFETCH(QStringList, told);
        const QStringList before = words("a1 b1 c1 d1");
        WordsModel model(before);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const ModelChangeLog log(&model);
        QStringList seen;
        // After each announcement the rows read as they then are.
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                seen << model.index(row).data().toString();
        });
        QCOMPARE(model.setWords(after), !told.isEmpty());
        QCOMPARE(log.lines(), told);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data().toString();
        QCOMPARE(shown, after);
        for (const QString &word : std::as_const(seen))
            QVERIFY(after.contains(word));
    }

    void tableTellsWholeRows()
    {
        WordsTable table;
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        table.setWords(words("a1 b1"));
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
        QVERIFY(table.setWords(words("a1 b22")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), table.index(1, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), table.index(1, 1));
        QCOMPARE(table.index(1, 1).data().toInt(), 3);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRowDiff)
#include "tst_RowDiff.moc"
