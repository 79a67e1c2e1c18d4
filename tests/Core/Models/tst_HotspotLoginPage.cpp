#include "Core/Models/HotspotLoginPage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/evp.h>

namespace {

const QStringList templateNames{"login.html", "alogin.html", "status.html", "logout.html",
                                "error.html", "redirect.html", "rlogin.html", "md5.js"};

QStringList pathsOf(const QList<HotspotLoginPage::File> &files)
{
    QStringList paths;
    for (const HotspotLoginPage::File &file : files)
        paths << file.path;
    return paths;
}

QByteArray contentOf(const QList<HotspotLoginPage::File> &files, const QString &path)
{
    for (const HotspotLoginPage::File &file : files) {
        if (file.path == path)
            return file.data;
    }
    return {};
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

std::optional<HotspotLoginPage::ReadError::Kind> readFailure(const QString &folder)
{
    try {
        HotspotLoginPage::files(folder);
    } catch (const HotspotLoginPage::ReadError &error) {
        return error.kind();
    }
    return std::nullopt;
}

// The digest as OpenSSL computes it.
QByteArray opensslMD5(const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_md5(), nullptr) != 1)
        return "<failed>";
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

} // namespace

class TestHotspotLoginPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templateLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("htmlLanguage");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("button");
        QTest::newRow("German") << "de" << "de" << QStringLiteral("Gäste-WLAN") << "Anmelden";
        QTest::newRow("English") << "en" << "en" << "Guest Wi-Fi" << "Log in";
        QTest::newRow("Portuguese") << "pt" << "pt-BR" << "Wi-Fi de convidados" << "Entrar";
        QTest::newRow("unknown code") << "fr" << "de" << QStringLiteral("Gäste-WLAN") << "Anmelden";
        QTest::newRow("empty code") << "" << "de" << QStringLiteral("Gäste-WLAN") << "Anmelden";
    }
    void templateLanguages()
    {
        QFETCH(QString, code);
        QFETCH(QString, htmlLanguage);
        QFETCH(QString, heading);
        QFETCH(QString, button);
        const QList<HotspotLoginPage::File> files = HotspotLoginPage::makeTemplate(code);
        QCOMPARE(pathsOf(files), templateNames);
        for (const HotspotLoginPage::File &file : files) {
            if (file.path.endsWith(QLatin1String(".html")))
                QVERIFY2(file.data.contains("<html lang=\"" + htmlLanguage.toUtf8() + "\">"), qPrintable(file.path));
        }
        const QString login = QString::fromUtf8(contentOf(files, "login.html"));
        QVERIFY(login.contains("<h1>" + heading + "</h1>"));
        QVERIFY(login.contains("<button type=\"submit\">" + button + "</button>"));
        // Every language shares one script.
        QCOMPARE(contentOf(files, "md5.js"), contentOf(HotspotLoginPage::makeTemplate("de"), "md5.js"));
    }

    void pagesKeepTheRoutersVariables()
    {
        const QList<HotspotLoginPage::File> files = HotspotLoginPage::makeTemplate("en");
        const QByteArray login = contentOf(files, "login.html");
        for (const QByteArray &piece : {QByteArray("action=\"$(link-login-only)\""), QByteArray("value=\"$(link-orig)\""),
                                        QByteArray("$(if error)"), QByteArray("$(if chap-id)"),
                                        QByteArray("<script src=\"/md5.js\"></script>"),
                                        QByteArray("hexMD5('$(chap-id)' + document.login.password.value + '$(chap-challenge)')"),
                                        QByteArray("name=\"sendin\""), QByteArray("type=\"password\"")})
            QVERIFY2(login.contains(piece), piece.constData());
        QVERIFY(contentOf(files, "alogin.html").contains("content=\"2; url=$(link-redirect)\""));
        QVERIFY(contentOf(files, "redirect.html").contains("content=\"0; url=$(link-redirect)\""));
        QCOMPARE(contentOf(files, "rlogin.html"), contentOf(files, "redirect.html"));
        const QByteArray status = contentOf(files, "status.html");
        QVERIFY(status.contains("$(bytes-in-nice) / $(bytes-out-nice)"));
        QVERIFY(status.contains("$(if session-time-left)"));
        QVERIFY(status.contains("action=\"$(link-logout)\""));
        QVERIFY(status.contains("name=\"erase-cookie\" value=\"on\""));
        QVERIFY(contentOf(files, "logout.html").contains("href=\"$(link-login)\""));
        QVERIFY(contentOf(files, "error.html").contains("<p class=\"error\">$(error)</p>"));
        QVERIFY(!contentOf(files, "status.html").contains("http-equiv=\"refresh\""));
    }

    // The challenge login depends on the script giving the standard digest.
    void hexMD5MatchesOpenSSL()
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        QVERIFY2(!node.isEmpty(), "node (Debian package nodejs) runs the page's script");
        QTemporaryDir folder;
        const QString script = folder.filePath("md5.js");
        writeFile(script, contentOf(HotspotLoginPage::makeTemplate("de"), "md5.js"));

        // Characters below 256, one byte each: what the router's octal escapes give.
        const QList<QByteArray> inputs{"", "a", "abc", "message digest", QByteArray(55, 'x'), QByteArray(56, 'x'),
                                       QByteArray(64, 'y'), QByteArray(1000, 'z'),
                                       QByteArray("\x01\x7f\x80\xff\xfe secret \xfc\xe4\xf6\xdf"),
                                       QByteArray("Gr\xfc\xdf" "e an Stra\xdf" "e")};
        QStringList literals;
        for (const QByteArray &input : inputs) {
            QString literal = QStringLiteral("\"");
            for (const char c : input)
                literal += QStringLiteral("\\u%1").arg(uchar(c), 4, 16, QLatin1Char('0'));
            literals << literal + QLatin1Char('"');
        }
        const QString program = QStringLiteral("const fs = require('fs'); eval(fs.readFileSync(%1, 'utf8'));"
                                               "for (const t of [%2]) console.log(hexMD5(t));")
                                    .arg("\"" + script + "\"", literals.join(','));
        QProcess process;
        process.start(node, {"-e", program});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QList<QByteArray> digests = process.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(digests.size(), inputs.size());
        for (qsizetype i = 0; i < inputs.size(); ++i)
            QCOMPARE(digests[i], opensslMD5(inputs[i]));
    }

    void folderIsReadInNameOrder()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("login.html"), "<html>login</html>");
        writeFile(folder.filePath("css/style.css"), "body {}");
        writeFile(folder.filePath("img/logo.png"), QByteArray(10, '\x89'));
        writeFile(folder.filePath("alogin.html"), "ok");
        writeFile(folder.filePath(".DS_Store"), "hidden");
        writeFile(folder.filePath(".git/config"), "hidden folder");
        writeFile(folder.filePath("css/.hidden.css"), "hidden");
        QTemporaryDir outside;
        writeFile(outside.filePath("secret.txt"), "not to be uploaded");
        QVERIFY(QFile::link(outside.filePath("secret.txt"), folder.filePath("link.txt")));
        QVERIFY(QFile::link(outside.path(), folder.filePath("linked-folder")));

        const QList<HotspotLoginPage::File> files = HotspotLoginPage::files(folder.path());
        QCOMPARE(pathsOf(files), (QStringList{"alogin.html", "css/style.css", "img/logo.png", "login.html"}));
        QCOMPARE(contentOf(files, "img/logo.png"), QByteArray(10, '\x89'));
        // A path given with a trailing slash or through a link reads the same.
        QCOMPARE(pathsOf(HotspotLoginPage::files(folder.path() + "/")), pathsOf(files));
        QVERIFY(QFile::link(folder.path(), outside.filePath("pages")));
        QCOMPARE(pathsOf(HotspotLoginPage::files(outside.filePath("pages"))), pathsOf(files));
    }

    void loginPageMustBeAtTheTop()
    {
        QTemporaryDir empty;
        QCOMPARE(readFailure(empty.path()), HotspotLoginPage::ReadError::Kind::missingLoginPage);
        QTemporaryDir nested;
        writeFile(nested.filePath("pages/login.html"), "x");
        QCOMPARE(readFailure(nested.path()), HotspotLoginPage::ReadError::Kind::missingLoginPage);
        QCOMPARE(HotspotLoginPage::ReadError(HotspotLoginPage::ReadError::Kind::missingLoginPage).errorDescription(),
                 QStringLiteral("Im gewählten Ordner fehlt die Datei login.html."));
    }

    void limits_data()
    {
        QTest::addColumn<int>("fileCount");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("100 files, 2,000,000 bytes") << 100 << 0 << true;
        QTest::newRow("one byte more") << 100 << 1 << false;
        QTest::newRow("one file more") << 101 << 0 << false;
    }
    void limits()
    {
        QFETCH(int, fileCount);
        QFETCH(int, extraBytes);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const qint64 each = HotspotLoginPage::maximumFolderBytes / 100;
        for (int i = 0; i < 100; ++i) {
            const QString name = i == 0 ? QStringLiteral("login.html") : QStringLiteral("page%1.html").arg(i, 3, 10, QLatin1Char('0'));
            writeFile(folder.filePath(name), QByteArray(each + (i == 99 ? extraBytes : 0), 'a'));
        }
        if (fileCount == 101)
            writeFile(folder.filePath("z.html"), QByteArray());
        if (accepted) {
            const QList<HotspotLoginPage::File> files = HotspotLoginPage::files(folder.path());
            QCOMPARE(files.size(), 100);
        } else {
            QCOMPARE(readFailure(folder.path()), HotspotLoginPage::ReadError::Kind::tooLarge);
            QCOMPARE(HotspotLoginPage::ReadError(HotspotLoginPage::ReadError::Kind::tooLarge).errorDescription(),
                     QStringLiteral("Der Ordner ist zu groß für den Speicher des Routers (höchstens 2 MB und 100 Dateien)."));
        }
    }

    void unreadableFolders()
    {
        QCOMPARE(readFailure(TestEnvironment::rootPath() + "/does-not-exist"), HotspotLoginPage::ReadError::Kind::unreadable);
        QTemporaryDir folder;
        writeFile(folder.filePath("login.html"), "x");
        QCOMPARE(readFailure(folder.filePath("login.html")), HotspotLoginPage::ReadError::Kind::unreadable);
        if (geteuid() != 0) { // root reads every file
            writeFile(folder.filePath("locked.html"), "x");
            QFile::setPermissions(folder.filePath("locked.html"), QFileDevice::Permissions());
            QCOMPARE(readFailure(folder.path()), HotspotLoginPage::ReadError::Kind::unreadable);
        }
    }

    void uploadPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");
        QTest::newRow("file") << "login.html" << true;
        QTest::newRow("subfolder") << "img/logo.png" << true;
        QTest::newRow("dots in a name") << "a..b.js" << true;
        QTest::newRow("umlaut") << QStringLiteral("bilder/grüße.png") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading slash") << "/login.html" << false;
        QTest::newRow("empty level") << "img//logo.png" << false;
        QTest::newRow("trailing slash") << "img/" << false;
        QTest::newRow("dot") << "./login.html" << false;
        QTest::newRow("dot dot") << "img/../../login.html" << false;
        QTest::newRow("line break") << "a\nb.html" << false;
        QTest::newRow("carriage return") << "a\rb.html" << false;
        QTest::newRow("delete") << "a\x7f" "b.html" << false;
        QTest::newRow("C1 control") << QString::fromUtf8("a\xc2\x85" "b.html") << false;
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b.html") << false;
    }
    void uploadPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, valid);
        QCOMPARE(HotspotLoginPage::isFilePath(path), valid);
    }

    void folderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "login-gaeste_2" << true;
        QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << true;
        QTest::newRow("65 characters") << QString(65, QLatin1Char('a')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "login page" << false;
        QTest::newRow("umlaut") << QStringLiteral("gäste") << false;
        QTest::newRow("slash") << "flash/login" << false;
        QTest::newRow("line break at the end") << "login\n" << false;
    }
    void folderNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(HotspotLoginPage::isFolderName(name), valid);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestHotspotLoginPage)
#include "tst_HotspotLoginPage.moc"
