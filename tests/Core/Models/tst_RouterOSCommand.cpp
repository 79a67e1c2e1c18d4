#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSError.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Op = RouterOSCommand::Operation;
using Args = QMap<QString, QString>;

class TestRouterOSCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quoting_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "bridge" << "\"bridge\"";
        QTest::newRow("empty") << "" << "\"\"";
        QTest::newRow("backslash and quote") << "a\\\"b" << "\"a\\\\\\\"b\"";
        QTest::newRow("dollar") << "$x" << "\"\\$x\"";
        QTest::newRow("blanks and brackets pass") << "a b [c];" << "\"a b [c];\"";
        QTest::newRow("line feed") << "host\nname" << "\"host\\nname\"";
        QTest::newRow("carriage return and tab") << "a\r\tb" << "\"a\\r\\tb\"";
        QTest::newRow("other control characters")
            << QString::fromUtf8("a\x01" "b\x1b" "c\x7f") << "\"a\\01b\\1Bc\\7F\"";
        QTest::newRow("non-ASCII passes") << QString::fromUtf8("Küche") << QString::fromUtf8("\"Küche\"");
        QTest::newRow("C1 controls as their UTF-8 bytes")
            << (QStringLiteral("a") + QChar(0x85) + QChar(0x80) + QChar(0x9f) + QStringLiteral("b"))
            << "\"a\\C2\\85\\C2\\80\\C2\\9Fb\"";
        QTest::newRow("line and paragraph separators")
            << (QStringLiteral("a") + QChar(0x2028) + QChar(0x2029)) << "\"a\\E2\\80\\A8\\E2\\80\\A9\"";
        QTest::newRow("first printable after C1 passes")
            << (QString(QChar(0xa0)) + QChar(0x2027)) << (QStringLiteral("\"") + QChar(0xa0) + QChar(0x2027) + u'"');
    }
    void quoting()
    {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(RouterOSCommand::quoted(raw), expected);
    }

    void quotingKeepsEveryValueOnOneLine()
    {
        const RouterOSCommand command(QStringLiteral("/ip dhcp-server lease"), Op::add(),
                                      {{QStringLiteral("comment"), QStringLiteral("x\n/system reboot\r\n")}},
                                      QStringLiteral("Lease"));
        QVERIFY(!command.cliLine().contains(QLatin1Char('\n')));
        QVERIFY(!command.cliLine().contains(QLatin1Char('\r')));
    }

    void quotingKeepsUnicodeLineBreaksOffTheLine()
    {
        for (const char16_t breaking : {u'\x85', u'\u2028', u'\u2029', u'\x0b', u'\x0c'}) {
            const QString line = RouterOSCommand(QStringLiteral("/system identity"), Op::set({}, {}),
                                                 {{QStringLiteral("name"), QString(QChar(breaking)) + QStringLiteral("/system reboot")}},
                                                 QStringLiteral("Name"))
                                     .cliLine();
            QVERIFY2(!line.contains(QChar(breaking)), qPrintable(line));
        }
    }

    void secretArguments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("secret");
        for (const char *name : {"password", "passphrase", "secret", "wpa-pre-shared-key", "wpa2-pre-shared-key",
                                 "pre-shared-key", "preshared-key", "private-key", "static-sta-private-key",
                                 "mschapv2-password", "authentication-password", "encryption-password",
                                 "ipsec-secret", "shared-secret", "psk", "auth-key", "tcp-md5-key",
                                 "static-key-0", "static-key-3", "management-protection-key",
                                 "security.passphrase", "Password"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char *name : {"name", "comment", "public-key", "password-change", "secretary", "key-size",
                                 "authentication-types", "use-peer-dns", "security", "wps-mode", ""})
            QTest::newRow(name[0] ? name : "empty") << QString::fromLatin1(name) << false;
    }
    void secretArguments()
    {
        QFETCH(QString, name);
        QFETCH(bool, secret);
        QCOMPARE(RouterOSCommand::isSecretArgument(name), secret);
    }

    void displayLineMasksSecrets_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("matchField");
        QTest::addColumn<QString>("matchValue");
        QTest::addColumn<Args>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("user add")
            << "/user" << int(Op::Kind::add) << "" << ""
            << Args{{"name", "anna"}, {"password", "geheim \"1\""}, {"group", "full"}}
            << "/user add group=\"full\" name=\"anna\" password=********";
        QTest::newRow("wireless keys")
            << "/interface wireless security-profiles" << int(Op::Kind::set) << "name" << "default"
            << Args{{"wpa2-pre-shared-key", "x"}, {"wpa-pre-shared-key", "y"}, {"mode", "dynamic-keys"}}
            << "/interface wireless security-profiles set [find name=\"default\"] mode=\"dynamic-keys\" "
               "wpa-pre-shared-key=******** wpa2-pre-shared-key=********";
        QTest::newRow("empty secret stays visible")
            << "/ppp secret" << int(Op::Kind::set) << "name" << "a" << Args{{"password", ""}}
            << "/ppp secret set [find name=\"a\"] password=\"\"";
        QTest::newRow("secret match value")
            << "/ppp secret" << int(Op::Kind::remove) << "password" << "hunter2" << Args{}
            << "/ppp secret remove [find password=********]";
        QTest::newRow("dotted secret")
            << "/interface wifi" << int(Op::Kind::set) << "name" << "wifi1"
            << Args{{"security.passphrase", "p"}}
            << "/interface wifi set [find name=\"wifi1\"] security.passphrase=********";
        QTest::newRow("nothing secret")
            << "/ip address" << int(Op::Kind::add) << "" << "" << Args{{"address", "10.0.0.1/24"}}
            << "/ip address add address=\"10.0.0.1/24\"";
    }
    void displayLineMasksSecrets()
    {
        QFETCH(QString, menu);
        QFETCH(int, kind);
        QFETCH(QString, matchField);
        QFETCH(QString, matchValue);
        QFETCH(Args, arguments);
        QFETCH(QString, expected);
        const RouterOSCommand command(menu, operation(Op::Kind(kind), {}, matchField, matchValue), arguments,
                                      QStringLiteral("S"));
        QCOMPARE(command.displayLine(), expected);
        // Any command text masks the same way as the record itself.
        QCOMPARE(RouterOSCommand::maskedCommandText(command.cliLine()), expected);
    }

    void maskedCommandText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("script lines")
            << "/user add name=\"a\" password=\"p w\\\"x\" group=full\n/user set [find name=\"a\"] password=plain"
            << "/user add name=\"a\" password=******** group=full\n/user set [find name=\"a\"] password=********";
        QTest::newRow("password inside another value is no argument")
            << "/ip address add comment=\"password=x y\" address=1.2.3.4"
            << "/ip address add comment=\"password=x y\" address=1.2.3.4";
        QTest::newRow("part of a longer word") << "mypassword=x" << "mypassword=x";
        QTest::newRow("unterminated quote") << "password=\"abc" << "password=********";
        QTest::newRow("inside a find clause") << "[find secret=abc]" << "[find secret=********]";
        QTest::newRow("no secrets") << "/system reboot" << "/system reboot";
    }
    void maskedCommandText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(RouterOSCommand::maskedCommandText(text), expected);
    }

    void cliLine_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("matchField");
        QTest::addColumn<QString>("matchValue");
        QTest::addColumn<Args>("arguments");
        QTest::addColumn<QString>("expected");

        const Args twoInOtherOrder{{"interface", "bridge"}, {"address", "192.168.88.1/24"}};
        QTest::newRow("add sorts arguments")
            << "/ip address" << int(Op::Kind::add) << "" << "" << "" << twoInOtherOrder
            << "/ip address add address=\"192.168.88.1/24\" interface=\"bridge\"";
        QTest::newRow("add without arguments")
            << "/ip pool" << int(Op::Kind::add) << "" << "" << "" << Args{} << "/ip pool add";
        QTest::newRow("set with match and escaping")
            << "/interface" << int(Op::Kind::set) << "" << "name" << "a\"b$c\\d"
            << Args{{"disabled", "yes"}}
            << "/interface set [find name=\"a\\\"b\\$c\\\\d\"] disabled=\"yes\"";
        QTest::newRow("set with match, no arguments")
            << "/interface" << int(Op::Kind::set) << "" << "name" << "ether1" << Args{}
            << "/interface set [find name=\"ether1\"]";
        QTest::newRow("singleton set")
            << "/system identity" << int(Op::Kind::set) << "" << "" << ""
            << Args{{"name", "Router"}} << "/system identity set name=\"Router\"";
        QTest::newRow("singleton set without arguments")
            << "/system identity" << int(Op::Kind::set) << "" << "" << "" << Args{}
            << "/system identity set";
        QTest::newRow("remove ignores arguments")
            << "/ip address" << int(Op::Kind::remove) << "" << "interface" << "ether2"
            << Args{{"x", "y"}} << "/ip address remove [find interface=\"ether2\"]";
        QTest::newRow("action ignores arguments")
            << "/ip dhcp-server lease" << int(Op::Kind::action) << "make-static" << ".id" << "*1A"
            << Args{{"x", "y"}} << "/ip dhcp-server lease make-static [find .id=\"*1A\"]";
        QTest::newRow("run with arguments")
            << "/iot mqtt" << int(Op::Kind::run) << "publish" << "" << ""
            << Args{{"topic", "t"}, {"message", "m"}} << "/iot mqtt publish message=\"m\" topic=\"t\"";
        QTest::newRow("run without arguments")
            << "/system" << int(Op::Kind::run) << "reboot" << "" << "" << Args{} << "/system reboot";
        QTest::newRow("prefix key sorts first")
            << "/ip firewall filter" << int(Op::Kind::add) << "" << "" << ""
            << Args{{"dst-port", "80"}, {"dst-address", "1.2.3.4"}, {"dst", ""}}
            << "/ip firewall filter add dst=\"\" dst-address=\"1.2.3.4\" dst-port=\"80\"";
    }
    void cliLine()
    {
        QFETCH(QString, menu);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, matchField);
        QFETCH(QString, matchValue);
        QFETCH(Args, arguments);
        QFETCH(QString, expected);
        QCOMPARE(RouterOSCommand(menu, operation(Op::Kind(kind), name, matchField, matchValue),
                                 arguments, QStringLiteral("Zusammenfassung"))
                     .cliLine(),
                 expected);
    }

    void ids()
    {
        const Args arguments{{"b", "2"}, {"a", "1"}};
        QCOMPARE(RouterOSCommand("/ip address", Op::set("name", "x"), arguments, "S").id(),
                 QStringLiteral("set:/ip address:name=x:S"));
        QCOMPARE(RouterOSCommand("/ip address", Op::remove("interface", "e1"), arguments, "S").id(),
                 QStringLiteral("remove:/ip address:interface=e1:S"));
        QCOMPARE(RouterOSCommand("/ip dhcp-server lease", Op::action("make-static", ".id", "*1"),
                                 arguments, "S")
                     .id(),
                 QStringLiteral("action:/ip dhcp-server lease:make-static:.id=*1:S"));
        QCOMPARE(RouterOSCommand("/iot mqtt", Op::run("publish"), arguments, "S").id(),
                 QStringLiteral("run:/iot mqtt:publish:a=\"1\" b=\"2\""));
        QCOMPARE(RouterOSCommand("/ip pool", Op::add(), arguments, "S").id(),
                 QStringLiteral("add:/ip pool:S"));
    }

    void equalityAndIdentityDiffer()
    {
        const RouterOSCommand first("/ip pool", Op::add(), {{"name", "a"}}, "Pool");
        const RouterOSCommand second("/ip pool", Op::add(), {{"name", "b"}}, "Pool");
        QCOMPARE(first.id(), second.id());
        QVERIFY(!(first == second));

        const RouterOSCommand runA("/iot mqtt", Op::run("publish"), {{"m", "1"}}, "A");
        const RouterOSCommand runB("/iot mqtt", Op::run("publish"), {{"m", "1"}}, "B");
        QCOMPARE(runA.id(), runB.id());
        QVERIFY(!(runA == runB));

        QVERIFY(RouterOSCommand("/x", Op::set("a", "1"), {}, "S")
                != RouterOSCommand("/x", Op::set("a", "2"), {}, "S"));
        QVERIFY(RouterOSCommand("/x", Op::remove("a", "1"), {}, "S")
                != RouterOSCommand("/x", Op::set("a", "1"), {}, "S"));
        QCOMPARE(RouterOSCommand("/x", Op::action("n", "a", "1"), {{"k", "v"}}, "S"),
                 RouterOSCommand("/x", Op::action("n", "a", "1"), {{"k", "v"}}, "S"));
    }

    void restPath_data()
    {
        QTest::addColumn<QString>("menuPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tidy") << "/ip firewall filter" << "ip/firewall/filter";
        QTest::newRow("messy blanks") << "  /ip   firewall filter " << "ip/firewall/filter";
        QTest::newRow("slashes") << "/ip/firewall/filter/" << "ip/firewall/filter";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("lone slash") << "/" << "";
    }
    void restPath()
    {
        QFETCH(QString, menuPath);
        QFETCH(QString, expected);
        QCOMPARE(RouterOSCommand::restPath(menuPath), expected);
    }

    void validateAcceptsRouterOSWords()
    {
        RouterOSCommand("/ip firewall filter", Op::add(),
                        {{"chain", "forward"}, {"dst-port", "80"}, {"comment", "a\nb"}}, "S")
            .validate();
        RouterOSCommand("/ip dhcp-server lease", Op::action("make-static", ".id", "*1"), {}, "S")
            .validate();
        RouterOSCommand("/system identity", Op::set("", ""), {{"name", "x"}}, "S").validate();
        RouterOSCommand("/interface wifi", Op::set("default-name", "wifi1"), {{"configuration.ssid", "x"}}, "S")
            .validate();
    }

    void validateRefusesInjection_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("matchField");
        QTest::addColumn<Args>("arguments");
        QTest::newRow("key with blank")
            << "/ip address" << int(Op::Kind::add) << "" << "" << Args{{"a b", "1"}};
        QTest::newRow("key with equals")
            << "/ip address" << int(Op::Kind::add) << "" << "" << Args{{"a=\"x\"", "1"}};
        QTest::newRow("empty key") << "/ip address" << int(Op::Kind::add) << "" << "" << Args{{"", "1"}};
        QTest::newRow("match field with bracket")
            << "/ip address" << int(Op::Kind::set) << "" << "name]" << Args{};
        QTest::newRow("remove without match field")
            << "/ip address" << int(Op::Kind::remove) << "" << "" << Args{};
        QTest::newRow("command name with semicolon")
            << "/system" << int(Op::Kind::run) << "reboot;" << "" << Args{};
        QTest::newRow("upper-case command name")
            << "/system" << int(Op::Kind::run) << "Reboot" << "" << Args{};
        QTest::newRow("path word with semicolon")
            << "/ip address;/system reboot" << int(Op::Kind::add) << "" << "" << Args{};
        QTest::newRow("path climbing up") << "/ip/../user" << int(Op::Kind::add) << "" << "" << Args{};
        QTest::newRow("empty path") << "" << int(Op::Kind::add) << "" << "" << Args{};
    }
    void validateRefusesInjection()
    {
        QFETCH(QString, menu);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, matchField);
        QFETCH(Args, arguments);
        const RouterOSCommand command(menu, operation(Op::Kind(kind), name, matchField, "v"),
                                      arguments, "S");
        try {
            command.validate();
            QFAIL("validate() accepted the command");
        } catch (const RouterOSError &error) {
            QCOMPARE(error.kind(), RouterOSError::Kind::invalidResponse);
        }
    }

private:
    static Op operation(Op::Kind kind, const QString &name, const QString &field, const QString &value)
    {
        switch (kind) {
        case Op::Kind::set: return Op::set(field, value);
        case Op::Kind::remove: return Op::remove(field, value);
        case Op::Kind::action: return Op::action(name, field, value);
        case Op::Kind::run: return Op::run(name);
        case Op::Kind::add: return Op::add();
        }
        return Op::add();
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSCommand)
#include "tst_RouterOSCommand.moc"
