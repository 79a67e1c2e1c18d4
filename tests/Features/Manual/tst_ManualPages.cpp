#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

// The manual pages are read from the source tree, so a page that lost a
// section fails here before anyone presses a help button.
class TestManualPages : public QObject
{
    Q_OBJECT

private:
    static QString sourceDir()
    {
        const QString fromEnvironment = qEnvironmentVariable("KESTRUNE_SOURCE_DIR");
        if (!fromEnvironment.isEmpty())
            return fromEnvironment;
        // Run by hand: tests/Features/Manual/ lies three levels below the root.
        return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../.."));
    }

    static QString readPage(const QString &fileName)
    {
        QFile file(QDir(sourceDir()).filePath(QStringLiteral("resources/manual/") + fileName));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // The command-line paths of the menus that expert mode offers.
    static QStringList menuPaths()
    {
        return {
            QStringLiteral("/ip firewall filter"),
            QStringLiteral("/ip firewall nat"),
            QStringLiteral("/ip firewall mangle"),
            QStringLiteral("/ip firewall raw"),
            QStringLiteral("/ip firewall address-list"),
            QStringLiteral("/interface"),
            QStringLiteral("/interface bridge"),
            QStringLiteral("/interface bridge port"),
            QStringLiteral("/interface vlan"),
            QStringLiteral("/interface wireguard"),
            QStringLiteral("/interface wireguard peers"),
            QStringLiteral("/interface pppoe-client"),
            QStringLiteral("/interface bonding"),
            QStringLiteral("/ip address"),
            QStringLiteral("/ip pool"),
            QStringLiteral("/ip dhcp-server"),
            QStringLiteral("/ip dhcp-server network"),
            QStringLiteral("/ip dhcp-client"),
            QStringLiteral("/ip dns"),
            QStringLiteral("/ip service"),
            QStringLiteral("/ip hotspot"),
            QStringLiteral("/ip hotspot profile"),
            QStringLiteral("/ip hotspot user profile"),
            QStringLiteral("/ip hotspot user"),
            QStringLiteral("/ip hotspot active"),
            QStringLiteral("/ip hotspot walled-garden"),
            QStringLiteral("/ip hotspot walled-garden ip"),
            QStringLiteral("/ip route"),
            QStringLiteral("/routing ospf instance"),
            QStringLiteral("/routing bgp connection"),
            QStringLiteral("/ppp secret"),
            QStringLiteral("/ppp profile"),
            QStringLiteral("/interface l2tp-server server"),
            QStringLiteral("/interface ovpn-server server"),
            QStringLiteral("/interface wireless"),
            QStringLiteral("/interface wireless security-profiles"),
            QStringLiteral("/interface wifi"),
            QStringLiteral("/caps-man manager"),
            QStringLiteral("/queue simple"),
            QStringLiteral("/queue tree"),
            QStringLiteral("/system identity"),
            QStringLiteral("/system clock"),
            QStringLiteral("/system routerboard mode-button"),
            QStringLiteral("/tr069-client"),
            QStringLiteral("/system ntp client"),
            QStringLiteral("/system ntp client servers"),
            QStringLiteral("/system logging"),
            QStringLiteral("/system scheduler"),
            QStringLiteral("/system script"),
            QStringLiteral("/user"),
            QStringLiteral("/tool netwatch"),
            QStringLiteral("/tool e-mail"),
            QStringLiteral("/system gps"),
            QStringLiteral("/system ups"),
            QStringLiteral("/openflow"),
            QStringLiteral("/tool netinstall"),
            QStringLiteral("/tool calea"),
            QStringLiteral("/dude"),
            QStringLiteral("/dude device"),
            QStringLiteral("/dude service"),
            QStringLiteral("/user-manager"),
            QStringLiteral("/user-manager router"),
            QStringLiteral("/user-manager user"),
            QStringLiteral("/user-manager user group"),
            QStringLiteral("/user-manager profile"),
            QStringLiteral("/user-manager limitation"),
            QStringLiteral("/user-manager profile-limitation"),
            QStringLiteral("/user-manager user-profile"),
            QStringLiteral("/radius"),
            QStringLiteral("/user-manager session"),
            QStringLiteral("/iot mqtt brokers"),
            QStringLiteral("/iot mqtt subscriptions"),
            QStringLiteral("/iot mqtt subscriptions recv"),
            QStringLiteral("/iot modbus"),
            QStringLiteral("/iot modbus security-rules"),
            QStringLiteral("/iot lora"),
            QStringLiteral("/iot bluetooth"),
        };
    }

    // The help button's rule: no "/" at either end, blanks become "-".
    static QString menuAnchor(QString path)
    {
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        path.replace(QLatin1Char(' '), QLatin1Char('-'));
        return QStringLiteral("schema-") + path;
    }

    static QStringList requiredAnchors()
    {
        QStringList anchors{
            QStringLiteral("tab-connect"),  QStringLiteral("tab-overview"),  QStringLiteral("tab-devices"),
            QStringLiteral("tab-expert"),   QStringLiteral("tab-backup"),    QStringLiteral("step-wan"),
            QStringLiteral("step-lan"),     QStringLiteral("step-vlan"),     QStringLiteral("step-wifi"),
            QStringLiteral("step-firewall"), QStringLiteral("step-review"),
        };
        for (const QString &path : menuPaths())
            anchors.append(menuAnchor(path));
        return anchors;
    }

    static void addPageRows()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("German") << QStringLiteral("Manual.html");
        QTest::newRow("English") << QStringLiteral("Manual_en.html");
        QTest::newRow("Portuguese") << QStringLiteral("Manual_pt.html");
    }

    // Every fragment that carries an anchor name, by name.
    static QHash<QString, QTextFragment> namedAnchors(const QTextDocument &document)
    {
        QHash<QString, QTextFragment> anchors;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                for (const QString &name : fragment.charFormat().anchorNames())
                    anchors.insert(name, fragment);
            }
        }
        return anchors;
    }

private Q_SLOTS:
    void menuAnchorFollowsThePathRule()
    {
        QCOMPARE(menuAnchor(QStringLiteral("/ip firewall filter")), QStringLiteral("schema-ip-firewall-filter"));
        QCOMPARE(menuAnchor(QStringLiteral("/iot mqtt subscriptions recv/")),
                 QStringLiteral("schema-iot-mqtt-subscriptions-recv"));
        QCOMPARE(menuAnchor(QStringLiteral("/user")), QStringLiteral("schema-user"));

        const QStringList paths = menuPaths();
        QCOMPARE(paths.size(), 77);
        const QStringList anchors = requiredAnchors();
        QCOMPARE(QSet<QString>(anchors.begin(), anchors.end()).size(), 11 + 77);
    }

    void sourceCarriesEveryAnchorOnce_data() { addPageRows(); }

    void sourceCarriesEveryAnchorOnce()
    {
        QFETCH(QString, fileName);
        const QString html = readPage(fileName);
        QVERIFY2(!html.isEmpty(), qPrintable(fileName + QStringLiteral(" is missing or empty")));

        for (const QString &anchor : requiredAnchors()) {
            const QString element = QStringLiteral("<a name=\"%1\" id=\"%1\"></a>").arg(anchor);
            QVERIFY2(html.count(element) == 1, qPrintable(anchor));
            QVERIFY2(html.count(QStringLiteral("id=\"%1\"").arg(anchor)) == 1,
                     qPrintable(anchor + QStringLiteral(": id used twice")));
        }
    }

    void documentResolvesEveryAnchorAtASectionStart_data() { addPageRows(); }

    void documentResolvesEveryAnchorAtASectionStart()
    {
        QFETCH(QString, fileName);
        QTextDocument document;
        document.setHtml(readPage(fileName));
        const QHash<QString, QTextFragment> anchors = namedAnchors(document);

        for (const QString &anchor : requiredAnchors()) {
            QVERIFY2(anchors.contains(anchor), qPrintable(anchor));
            const QTextFragment fragment = anchors.value(anchor);
            const QTextBlock block = document.findBlock(fragment.position());
            // The anchor opens a heading, so the help button lands on the section's title.
            QVERIFY2(block.blockFormat().headingLevel() >= 2, qPrintable(anchor));
            QVERIFY2(fragment.position() == block.position(), qPrintable(anchor));
            QVERIFY2(!block.text().trimmed().isEmpty(), qPrintable(anchor));
        }
    }

    void browserScrollsToEveryAnchor_data() { addPageRows(); }

    void browserScrollsToEveryAnchor()
    {
        QFETCH(QString, fileName);
        QTextBrowser browser;
        browser.resize(640, 480);
        browser.setHtml(readPage(fileName));
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));

        QScrollBar *scrollBar = browser.verticalScrollBar();
        for (const QString &anchor : requiredAnchors()) {
            scrollBar->setValue(0);
            browser.scrollToAnchor(anchor);
            // Every required section lies below the first screen; an anchor the
            // browser cannot find leaves the page at the top.
            QVERIFY2(scrollBar->value() > 0, qPrintable(anchor));
        }
    }

    void internalLinksHaveTargets_data() { addPageRows(); }

    void internalLinksHaveTargets()
    {
        QFETCH(QString, fileName);
        const QString html = readPage(fileName);
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        int links = 0;
        for (const QRegularExpressionMatch &match : link.globalMatch(html)) {
            ++links;
            const QString target = match.captured(1);
            QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(target)), qPrintable(target));
        }
        QVERIFY(links > 0);
    }

    void textColoursComeFromThePalette_data() { addPageRows(); }

    void textColoursComeFromThePalette()
    {
        QFETCH(QString, fileName);
        QTextDocument document;
        document.setHtml(readPage(fileName));
        QVERIFY(!document.rootFrame()->frameFormat().hasProperty(QTextFormat::BackgroundBrush));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // Only headings are tinted, in a colour that reads on light and dark.
            if (block.blockFormat().headingLevel() > 0)
                continue;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isAnchor())
                    continue;
                QVERIFY2(!format.hasProperty(QTextFormat::ForegroundBrush), qPrintable(it.fragment().text()));
                QVERIFY2(!format.hasProperty(QTextFormat::BackgroundBrush), qPrintable(it.fragment().text()));
            }
        }
    }

    void pagesAreCompiledIn_data() { addPageRows(); }

    void pagesAreCompiledIn()
    {
        QFETCH(QString, fileName);
        QFile resource(QStringLiteral(":/manual/") + fileName);
        QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(resource.fileName()));
        QCOMPARE(QString::fromUtf8(resource.readAll()), readPage(fileName));
    }

    void pagesAreTranslationsOfOneAnother()
    {
        const QString german = readPage(QStringLiteral("Manual.html"));
        const QString english = readPage(QStringLiteral("Manual_en.html"));
        const QString portuguese = readPage(QStringLiteral("Manual_pt.html"));
        QVERIFY(german.contains(QStringLiteral("<html lang=\"de\">")));
        QVERIFY(english.contains(QStringLiteral("<html lang=\"en\">")));
        QVERIFY(portuguese.contains(QStringLiteral("<html lang=\"pt\">")));

        // The same sections in the same order: compare the sequence of ids.
        static const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
        const auto ids = [](const QString &html) {
            QStringList found;
            for (const QRegularExpressionMatch &match : id.globalMatch(html))
                found.append(match.captured(1));
            return found;
        };
        QCOMPARE(ids(english), ids(german));
        QCOMPARE(ids(portuguese), ids(german));
    }
};

KESTRUNE_TEST_MAIN(TestManualPages)
#include "tst_ManualPages.moc"
