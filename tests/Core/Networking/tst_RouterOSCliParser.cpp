#include "Core/Models/RouterOSCommand.h"
#include "Core/Networking/RouterOSCliParser.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Map = QMap<QString, QString>;

class TestRouterOSCliParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyValues_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Map>("expected");
        QTest::newRow("number and flag ignored")
            << " 0  R name=ether1 type=ether" << Map{{"name", "ether1"}, {"type", "ether"}};
        QTest::newRow("quoted value with blanks")
            << "comment=\"office  printer\"" << Map{{"comment", "office printer"}};
        QTest::newRow("lone quote stays") << "comment=\"" << Map{{"comment", "\""}};
        QTest::newRow("key token inside quotes splits")
            << "comment=\"a b=c\"" << Map{{"comment", "\"a"}, {"b", "c\""}};
        QTest::newRow("foreign characters join the value")
            << "name=x my_key=1 a:b" << Map{{"name", "x my_key=1 a:b"}};
        QTest::newRow("nothing before first key") << "my_key=1 x" << Map{};
        QTest::newRow("empty value and more equals")
            << "comment= script=:put=a=b" << Map{{"comment", ""}, {"script", ":put=a=b"}};
        QTest::newRow("later key wins") << "name=a name=b" << Map{{"name", "b"}};
        QTest::newRow("blanks after the equals sign")
            << "comment=  x   y name=a" << Map{{"comment", " x y"}, {"name", "a"}};
        QTest::newRow("unquoted blanks and quotes")
            << "comment=LAN side \"main\" = primary name=br lan"
            << Map{{"comment", "LAN side \"main\" = primary"}, {"name", "br lan"}};
        QTest::newRow("tabs stay inside tokens") << "name=a\tb" << Map{{"name", "a\tb"}};
        QTest::newRow("backslashes unchanged") << "comment=\"a\\\"b\"" << Map{{"comment", "a\\\"b"}};
    }
    void keyValues()
    {
        QFETCH(QString, line);
        QFETCH(Map, expected);
        QCOMPARE(RouterOSCliParser::keyValues(line), expected);
    }

    void scriptArguments_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Map>("expected");
        QTest::newRow("command word ignored")
            << "add chain=input action=\"accept\"" << Map{{"chain", "input"}, {"action", "accept"}};
        QTest::newRow("quoted blanks, equals and quotes stay in the value")
            << "add comment=\"say \\\"hi\\\"  name=x\" name=\"a\""
            << Map{{"comment", "say \"hi\"  name=x"}, {"name", "a"}};
        QTest::newRow("escapes undone")
            << "add comment=\"c:\\\\dir \\$HOME\\n\\r\\t\\1B\\_\\?\""
            << Map{{"comment", "c:\\dir $HOME\n\r\t\x1b ?"}};
        QTest::newRow("empty quoted value") << "add servers=\"\"" << Map{{"servers", ""}};
        QTest::newRow("unquoted value takes plain words")
            << "add comment=LAN side \"main\" = primary name=br lan"
            << Map{{"comment", "LAN side \"main\" = primary"}, {"name", "br lan"}};
        QTest::newRow("unterminated quote runs to the end")
            << "add comment=\"open end" << Map{{"comment", "open end"}};
        QTest::newRow("words after a quoted value are dropped")
            << "add name=\"a\" stray" << Map{{"name", "a"}};
    }
    void scriptArguments()
    {
        QFETCH(QString, line);
        QFETCH(Map, expected);
        QCOMPARE(RouterOSCliParser::scriptArguments(line), expected);
    }

    void scriptArgumentsReadWhatQuotingWrote()
    {
        const QStringList values{"plain", "two  blanks", "quote \" and \\ and $x", "x=1 y=2",
                                 "line\nbreak\tand\x01" "control\x7f", "", "\\1B", "trailing \\",
                                 QString::fromUtf8("C1 \xc2\x85\xc2\x9f" " and \xe2\x80\xa8\xe2\x80\xa9" " K\xc3\xbc" "che"),
                                 QString::fromUtf8("\x01\xc2\x80")};
        for (const QString &value : values) {
            const QString line = QStringLiteral("add a=") + RouterOSCommand::quoted(value)
                                 + QStringLiteral(" b=") + RouterOSCommand::quoted(value);
            QCOMPARE(RouterOSCliParser::scriptArguments(line), (Map{{"a", value}, {"b", value}}));
        }
    }

    void deviceInfo()
    {
        const QString output = QStringLiteral(
            "                   uptime: 3d21:09:59\r\n"
            "                  version: 7.24.5 (stable)\r\n"
            "               board-name: hAP lite\r\n"
            "        architecture-name: smips\r\n");
        const RouterDeviceInfo info = RouterOSCliParser::parseDeviceInfo(output);
        QCOMPARE(info, (RouterDeviceInfo{"hAP lite", "7.24.5 (stable)", "smips", "3d21:09:59"}));

        QCOMPARE(RouterOSCliParser::parseDeviceInfo(QString()),
                 (RouterDeviceInfo{"unbekannt", "unbekannt", "unbekannt", "-"}));
    }

    void interfaces()
    {
        const QString output = QStringLiteral(
            "Flags: R - RUNNING; X - DISABLED\r\n"
            " 0  R  name=ether1 default-name=ether1 type=ether mtu=1500 mac-address=48:A9:8A:00:00:01\r\n"
            " 1   X name=ether2 type=ether\r\n"
            "10 r x name=wlan1\r\n"
            "\r\n"
            " 3 RS  name=br lan type=bridge\r\n");
        const QList<NetworkInterface> interfaces = RouterOSCliParser::parseInterfaces(output);
        QCOMPARE(interfaces.size(), 4);
        QCOMPARE(interfaces.at(0), (NetworkInterface{"ether1", "ether", true, false, QStringLiteral("48:A9:8A:00:00:01")}));
        QCOMPARE(interfaces.at(1), (NetworkInterface{"ether2", "ether", false, true, std::nullopt}));
        QCOMPARE(interfaces.at(2), (NetworkInterface{"wlan1", "unbekannt", false, false, std::nullopt}));
        QCOMPARE(interfaces.at(3).name, QStringLiteral("br lan"));
        QVERIFY(interfaces.at(3).running);
    }

    void genericItems()
    {
        const QString output = QStringLiteral(
            "Flags: X - disabled, I - invalid, D - dynamic\r\n"                 // row-0, no "=": skipped
            "*80000004 X  chain=forward action=drop comment=from \"guest\" net\r\n" // prefix id
            " 1 D  .id=*FFFFFFFA dst-address=0.0.0.0/0 blackhole distance=1\r\n" // .id wins
            " 2 X  disabled=no name=keep\r\n"                                    // row-3, its own value stays
            "      \r\n"                                                          // blanks: nothing, counts
            " 4 I* name=fallback\r\n");                                           // row-5
        const RouterOSMenuItemList items = RouterOSCliParser::parseGenericItems(output);
        QCOMPARE(items.size(), 4);

        QCOMPARE(items.at(0).id, QStringLiteral("*80000004"));
        QCOMPARE(items.at(0).toMap(),
                 (Map{{"chain", "forward"}, {"action", "drop"}, {"comment", "from \"guest\" net"}, {"disabled", "yes"}}));

        QCOMPARE(items.at(1).id, QStringLiteral("*FFFFFFFA"));
        QCOMPARE(items.at(1).toMap(),
                 (Map{{"dst-address", "0.0.0.0/0 blackhole"}, {"distance", "1"}, {"dynamic", "yes"}}));

        QCOMPARE(items.at(2).id, QStringLiteral("row-3"));
        QCOMPARE(items.at(2).value("disabled"), QStringLiteral("no"));

        QCOMPARE(items.at(3).id, QStringLiteral("row-5"));
        QCOMPARE(items.at(3).toMap(),
                 (Map{{"name", "fallback"}, {"invalid", "yes"}, {"default", "yes"}}));
    }

    // A key given twice keeps its last value; ".id" alone still makes an
    // item; given ids replace the listing's own, item by item.
    void genericItemsRepeatsAndGivenIds()
    {
        const QString output = QStringLiteral(
            "*1 name=a comment=first name=b comment=  wide   gap\r\n"
            " 1 .id=*2\r\n"
            " 2 name=c .id=*3 .id=\r\n");
        const RouterOSMenuItemList items = RouterOSCliParser::parseGenericItems(output);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0), (RouterOSMenuItem{"*1", {{"name", "b"}, {"comment", " wide gap"}}}));
        QCOMPARE(items.at(1), (RouterOSMenuItem{"*2", {}}));
        QCOMPARE(items.at(2), (RouterOSMenuItem{"row-2", {{"name", "c"}}}));

        const RouterOSMenuItemList renamed = RouterOSCliParser::parseGenericItems(output, {"*A", "*B"});
        QCOMPARE(renamed.at(0).id, QStringLiteral("*A"));
        QCOMPARE(renamed.at(1).id, QStringLiteral("*B"));
        QCOMPARE(renamed.at(2).id, QStringLiteral("row-2"));
        QCOMPARE(renamed.at(0).toMap(), items.at(0).toMap());
    }

    // A line with very many keys, each given twice: the last value of each
    // stays, the flags come on top, and the next line is an item of its own.
    void genericItemsWithVeryManyKeys()
    {
        constexpr int keys = 30000;
        QString line = QStringLiteral("*1 X ");
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < keys; ++i)
                line += QStringLiteral("key-%1=%2 %1 ").arg(i).arg(round == 0 ? QStringLiteral("first") : QStringLiteral("last"));
        }
        const RouterOSMenuItemList items =
            RouterOSCliParser::parseGenericItems(line + QStringLiteral("\r\n*2 key-5=next\r\n"));
        Map expected{{"disabled", "yes"}};
        for (int i = 0; i < keys; ++i)
            expected.insert(QStringLiteral("key-%1").arg(i), QStringLiteral("last %1").arg(i));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).id, QStringLiteral("*1"));
        QCOMPARE(items.at(0).keys().size(), qsizetype(keys + 1));
        QCOMPARE(items.at(0).toMap(), expected);
        QCOMPARE(items.at(1), (RouterOSMenuItem{"*2", {{"key-5", "next"}}}));
    }

    // A set yes/no property of the menu printed as a bare word is that
    // property; every other word belongs to the value before it, and so
    // does a flag of the flag column written out.
    void genericItemsWithBareYesNoWords_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Map>("fields");
        QTest::newRow("route") << "/ip route"
                               << "*80000003  As dst-address=10.98.0.0/16 routing-table=main blackhole immediate-gw= "
                                  "distance=1\r\n"
                               << Map{{"dst-address", "10.98.0.0/16"}, {"routing-table", "main"}, {"blackhole", "yes"},
                                      {"immediate-gw", ""}, {"distance", "1"}};
        QTest::newRow("at the end, wide gap") << "/ip route"
                                              << "*1 X  dst-address=10.0.0.0/8 distance=1   blackhole\r\n"
                                              << Map{{"dst-address", "10.0.0.0/8"}, {"distance", "1"},
                                                     {"blackhole", "yes"}, {"disabled", "yes"}};
        QTest::newRow("the value itself") << "/ip route" << "*1 comment=blackhole\r\n"
                                          << Map{{"comment", "blackhole"}};
        QTest::newRow("quoted") << "/ip route" << "*1 comment=\"a blackhole\" distance=1\r\n"
                                << Map{{"comment", "a blackhole"}, {"distance", "1"}};
        QTest::newRow("followed by other words") << "/ip route" << "*1 comment=a blackhole here\r\n"
                                                 << Map{{"comment", "a blackhole here"}};
        QTest::newRow("flag word") << "/ip route" << "*1 comment=old route disabled\r\n"
                                   << Map{{"comment", "old route disabled"}};
        QTest::newRow("name with blanks") << "/interface bridge" << "*2 R name=br lan mtu=auto\r\n"
                                          << Map{{"name", "br lan"}, {"mtu", "auto"}};
        QTest::newRow("menu without the word") << "/ip address"
                                               << "*3 address=10.0.0.1/8 comment=main blackhole\r\n"
                                               << Map{{"address", "10.0.0.1/8"}, {"comment", "main blackhole"}};
    }
    void genericItemsWithBareYesNoWords()
    {
        QFETCH(QString, menu);
        QFETCH(QString, line);
        QFETCH(Map, fields);
        const RouterOSMenuItemList items =
            RouterOSCliParser::parseGenericItems(line, {}, RouterOSCliParser::bareBooleans(menu));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).toMap(), fields);
        QCOMPARE(items.at(0).id, line.section(u' ', 0, 0));
    }

    void genericItemsWithoutPairs()
    {
        QVERIFY(RouterOSCliParser::parseGenericItems(QStringLiteral("no such item\nfailure\n")).isEmpty());
    }

    void singletonItem()
    {
        const RouterOSMenuItem item = RouterOSCliParser::parseSingletonItem(QStringLiteral(
            "  name: MikroTik\r\n  time: 12:30:00\r\n: no key\r\nplain line\r\n"));
        QCOMPARE(item.id, QStringLiteral("singleton"));
        QCOMPARE(item.toMap(), (Map{{"name", "MikroTik"}, {"time", "12:30:00"}}));

        const RouterOSMenuItem empty = RouterOSCliParser::parseSingletonItem(QString());
        QCOMPARE(empty.id, QStringLiteral("singleton"));
        QVERIFY(empty.fieldCount() == 0);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSCliParser)
#include "tst_RouterOSCliParser.moc"
