#include "Core/Models/ErrorDescription.h"
#include "Core/Services/BackupEncryption.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <openssl/evp.h>

#include <array>

namespace {

const QString password = QStringLiteral("Pässwort 1");
const QString wrongPasswordText = QStringLiteral(
    "Das Backup-Passwort passt nicht zu dieser Sicherung (vielleicht wurde sie mit einem früheren "
    "Passwort erstellt).");

QByteArray exportText()
{
    return QByteArrayLiteral("# 2025-03-03 14:05:09 by RouterOS 7.16.2\r\n"
                             "# software id = AB12-CD34\r\n"
                             "#\r\n"
                             "# model = RB5009UG+S+\r\n"
                             "# serial number = HE8091AXY2C\r\n"
                             "/interface bridge\r\n"
                             "add admin-mac=48:A9:8A:00:00:01 auto-mac=no comment=defconf name=bridge\r\n"
                             "/ip address\r\n"
                             "add address=192.168.88.1/24 comment=\"LAN \\\"Küche\\\"\" interface=bridge\r\n");
}

// The lines of a file, split only at line feeds, as the writer makes them.
QList<QByteArray> fileLines(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray payloadOf(const QByteArray &file)
{
    return QByteArray::fromBase64(fileLines(file).last());
}

QByteArray withPayload(const QByteArray &file, const QByteArray &payload)
{
    QList<QByteArray> lines = fileLines(file);
    lines.last() = payload.toBase64();
    return lines.join('\n') + '\n';
}

// The format as laid out, read with OpenSSL directly: PBKDF2-HMAC-SHA256 with
// 600000 rounds over the salt, then AES-256-GCM with nonce and tag from their
// places, no additional data.
std::optional<QByteArray> openIndependently(const QByteArray &payload, const QByteArray &secret)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(payload.constData());
    std::array<unsigned char, 32> key{};
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), bytes, 16, 600000, EVP_sha256(),
                          32, key.data())
        != 1)
        return std::nullopt;
    const int cipherLength = int(payload.size()) - 16 - 12 - 16;
    QByteArray plain(cipherLength, Qt::Uninitialized);
    std::array<unsigned char, 16> tag{};
    std::copy_n(bytes + payload.size() - 16, 16, tag.begin());
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int length = 0;
    std::array<unsigned char, 16> rest{};
    const bool opened = EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), bytes + 16) == 1
                        && (cipherLength == 0
                            || EVP_DecryptUpdate(context, reinterpret_cast<unsigned char *>(plain.data()),
                                                 &length, bytes + 28, cipherLength)
                                   == 1)
                        && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1
                        && EVP_DecryptFinal_ex(context, rest.data(), &length) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!opened)
        return std::nullopt;
    return plain;
}

void verifyWrongPassword(const QByteArray &file, const QString &secret)
{
    try {
        BackupEncryption::decrypt(file, secret);
        QFAIL("decryption succeeded");
    } catch (const BackupEncryption::Failure &failure) {
        QCOMPARE(failure.kind(), BackupEncryption::Failure::Kind::wrongPassword);
        QCOMPARE(describeError(failure), wrongPasswordText);
    }
}

QByteArray flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes[at] ^ 0x01);
    return bytes;
}

} // namespace

class TestBackupEncryption : public QObject
{
    Q_OBJECT

    QByteArray m_file; // exportText() encrypted with `password`
    QByteArray m_paddedPayload; // a payload line that ends in "=="

private Q_SLOTS:
    void initTestCase()
    {
        m_file = BackupEncryption::encrypt(exportText(), password);
        // 2 + 44 bytes leave one byte over in the last group of three.
        m_paddedPayload = fileLines(BackupEncryption::encrypt("ab", password)).last();
        QVERIFY(m_paddedPayload.endsWith("=="));
        QCOMPARE(BackupEncryption::decrypt(m_paddedPayload, password), QByteArray("ab"));
    }

    void fileLayout()
    {
        const QList<QByteArray> lines = fileLines(m_file);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray("# Kestrune encrypted backup v1"));
        QCOMPARE(lines[1], QByteArray("# model = RB5009UG+S+"));
        QVERIFY(m_file.endsWith('\n'));
        QCOMPARE(m_file.count('\n'), 3);
        QCOMPARE(BackupEncryption::header(), QByteArrayView("# Kestrune encrypted backup v1"));
        QCOMPARE(BackupEncryption::iterations, 600000);
    }

    void layoutAndRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("secret");
        QTest::newRow("empty export") << QByteArray() << password;
        QTest::newRow("one byte") << QByteArray("x") << password;
        QTest::newRow("16 bytes, empty password") << QByteArray("0123456789abcdef") << QString();
        QTest::newRow("non-ASCII")
            << QStringLiteral("# model = hAP ax²\n/system identity set name=\"Küche ✓ 😀\"\n").toUtf8()
            << QStringLiteral("ß😀");
        QByteArray large;
        for (int i = 0; large.size() < 3 * 49152 + 7; ++i)
            large += "add address=10.0." + QByteArray::number(i % 256) + ".1/24 interface=ether" + QByteArray::number(i % 10) + " comment=\"Büro\"\n";
        large.truncate(3 * 49152 + 7); // across several cipher chunks, not a multiple of 3
        QTest::newRow("several chunks") << large << password;
    }
    void layoutAndRoundTrip()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, secret);
        const QByteArray file = BackupEncryption::encrypt(text, secret);
        const QByteArray base64 = fileLines(file).last();
        const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY(decoded);
        QCOMPARE(decoded.decoded.size(), text.size() + 44);
        QCOMPARE(decoded.decoded.toBase64(), base64); // padded, no line breaks
        QCOMPARE(openIndependently(decoded.decoded, secret.toUtf8()), std::optional<QByteArray>(text));
        QCOMPARE(BackupEncryption::decrypt(file, secret), text);
    }

    void saltAndNonceAreFreshPerFile()
    {
        const QByteArray again = BackupEncryption::encrypt(exportText(), password);
        const QByteArray first = payloadOf(m_file);
        const QByteArray second = payloadOf(again);
        QVERIFY(first.first(16) != second.first(16));
        QVERIFY(first.sliced(16, 12) != second.sliced(16, 12));
        QCOMPARE(BackupEncryption::decrypt(again, password), exportText());
    }

    void modelLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("model"); // empty: no model line
        QByteArray twentieth;
        for (int i = 1; i < 20; ++i)
            twentieth += "# line " + QByteArray::number(i) + "\n\n";
        QTest::newRow("none") << QByteArray("/ip address\nadd address=10.0.0.1/24\n") << QByteArray();
        QTest::newRow("20th non-empty line, after blank lines")
            << twentieth + "# model = CCR2004\n" << QByteArray("# model = CCR2004");
        QTest::newRow("21st non-empty line") << twentieth + "x\n# model = CCR2004\n" << QByteArray();
        QTest::newRow("first of several") << QByteArray("# model = A\n# model = B\n") << QByteArray("# model = A");
        QTest::newRow("CR LF ends, copied without them")
            << QByteArray("# x\r\n# model = RB4011\r\n") << QByteArray("# model = RB4011");
        QTest::newRow("other line breaks") << QByteArray("# x\xE2\x80\xA8# model = L009\xC2\x85z")
                                           << QByteArray("# model = L009");
        QTest::newRow("prefix without the blank") << QByteArray("# model =RB\n") << QByteArray();
        QTest::newRow("other case") << QByteArray("# Model = RB\n") << QByteArray();
        QTest::newRow("indented") << QByteArray(" # model = RB\n") << QByteArray();
    }
    void modelLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, model);
        const QList<QByteArray> lines = fileLines(BackupEncryption::encrypt(text, password));
        QCOMPARE(lines.size(), model.isEmpty() ? 2 : 3);
        if (!model.isEmpty())
            QCOMPARE(lines[1], model);
    }

    void flippedPayloadByteFailsAuthentication_data()
    {
        QTest::addColumn<qsizetype>("at");
        const qsizetype size = exportText().size() + 44;
        QTest::newRow("salt, first") << qsizetype(0);
        QTest::newRow("salt, last") << qsizetype(15);
        QTest::newRow("nonce, first") << qsizetype(16);
        QTest::newRow("nonce, last") << qsizetype(27);
        QTest::newRow("ciphertext, first") << qsizetype(28);
        QTest::newRow("ciphertext, middle") << size / 2;
        QTest::newRow("ciphertext, last") << size - 17;
        QTest::newRow("tag, first") << size - 16;
        QTest::newRow("tag, last") << size - 1;
    }
    void flippedPayloadByteFailsAuthentication()
    {
        QFETCH(qsizetype, at);
        verifyWrongPassword(withPayload(m_file, flipped(payloadOf(m_file), at)), password);
    }

    // The payload line alone is authenticated: the header and the model line
    // are outside it by design, so that the model can be read without the
    // password, and a changed model line must not lock the user out of the
    // backup. A changed header only makes the file unrecognised.
    void headerAndModelLineAreOutsideTheAuthentication()
    {
        QList<QByteArray> lines = fileLines(m_file);
        lines[1] = "# model = RB750Gr3";
        QCOMPARE(BackupEncryption::decrypt(lines.join('\n'), password), exportText());
        lines.removeAt(1);
        QCOMPARE(BackupEncryption::decrypt(lines.join('\n'), password), exportText());

        const QByteArray damagedHeader = flipped(m_file, 3);
        QVERIFY(!BackupEncryption::isEncrypted(damagedHeader));
    }

    void lineEndingsAndTrailingBlankLinesDoNotMatter()
    {
        QByteArray crlf = m_file;
        crlf.replace("\n", "\r\n");
        QCOMPARE(BackupEncryption::decrypt(crlf + "\r\n\r\n\n", password), exportText());
        QByteArray unicodeBreaks = m_file;
        unicodeBreaks.replace("\n", "\xE2\x80\xA9");
        QCOMPARE(BackupEncryption::decrypt(unicodeBreaks + "\xC2\x85\x0B\x0C", password), exportText());
        // A line feed further up, the payload line after another break.
        const QList<QByteArray> lines = fileLines(m_file);
        QCOMPARE(BackupEncryption::decrypt(lines.first() + "\n" + lines.at(1) + "\r" + lines.last() + "\n", password),
                 exportText());
        QCOMPARE(BackupEncryption::decrypt(lines.first() + "\nnot Base64\xE2\x80\xA8" + lines.last(), password),
                 exportText());
    }

    void wrongPassword_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("tried");
        QTest::newRow("one character differs") << password << QStringLiteral("Pässwort 2");
        QTest::newRow("other normalisation") << password << QStringLiteral("Pa\u0308sswort 1");
        QTest::newRow("made empty, tried blank") << QString() << QStringLiteral(" ");
        QTest::newRow("made blank, tried empty") << QStringLiteral(" ") << QString();
    }
    void wrongPassword()
    {
        QFETCH(QString, made);
        QFETCH(QString, tried);
        verifyWrongPassword(BackupEncryption::encrypt("/system identity set name=x\n", made), tried);
    }

    void emptyPasswordIsAPassword()
    {
        const QByteArray file = BackupEncryption::encrypt(exportText(), QString());
        QCOMPARE(BackupEncryption::decrypt(file, QStringLiteral("")), exportText());
        verifyWrongPassword(file, password);
    }

    void malformedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray header = "# Kestrune encrypted backup v1\n";
        const QByteArray payload = fileLines(m_file).last();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only line breaks") << QByteArray("\n\r\n\n");
        QTest::newRow("header only") << header;
        // A lenient decoder would skip these characters and open the file.
        QTest::newRow("character outside the alphabet") << header + "@@@@" + payload;
        QTest::newRow("URL-safe alphabet") << header + "-_-_" + payload;
        QTest::newRow("blanks inside") << header + payload.first(40) + "    " + payload.sliced(40);
        QTest::newRow("trailing blanks") << header + payload + "    \n";
        QTest::newRow("tabs before") << header + "\t\t\t\t" + payload;
        QTest::newRow("missing padding") << header + m_paddedPayload.first(m_paddedPayload.indexOf('='));
        QTest::newRow("padding in the middle") << header + m_paddedPayload + m_paddedPayload;
        QTest::newRow("three padding characters") << header + payload.first(payload.size() - 4) + "A===";
        QTest::newRow("cut mid-group") << header + payload.first(payload.size() - 3);
        QTest::newRow("16 bytes") << header + QByteArray(16, 'k').toBase64();
        QTest::newRow("17 bytes") << header + QByteArray(17, 'k').toBase64();
        QTest::newRow("43 bytes") << header + payloadOf(m_file).first(43).toBase64();
        QTest::newRow("44 bytes") << header + payloadOf(m_file).first(44).toBase64();
        QTest::newRow("cut at a whole group") << header + payload.first(payload.size() - 8);
        QTest::newRow("payload cut off, header kept") << m_file.first(m_file.size() - payload.size() - 1);
        QTest::newRow("plain export") << exportText();
        QTest::newRow("binary") << QByteArray("\x00\xFF\xFE\x80", 4);
    }
    void malformedFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        verifyWrongPassword(file, password);
    }

    void invalidUtf8IsReplaced()
    {
        const QByteArray file = BackupEncryption::encrypt(QByteArray("a\xFF" "b"), password);
        QCOMPARE(BackupEncryption::decrypt(file, password), QByteArray("a\xEF\xBF\xBD" "b"));
    }

    void isEncrypted_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("written file") << m_file << true;
        QTest::newRow("header alone") << QByteArray("# Kestrune encrypted backup v1") << true;
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + m_file << true;
        QTest::newRow("blank lines") << "\n\r\n  \t\n" + m_file << true;
        QTest::newRow("byte-order mark and blank lines") << "\xEF\xBB\xBF\r\n\xE2\x80\xA8\n" + m_file << true;
        QTest::newRow("CR LF file") << QByteArray(m_file).replace("\n", "\r\n") << true;
        QTest::newRow("plain export") << exportText() << false;
        QTest::newRow("header after another line") << "# x\n" + m_file << false;
        QTest::newRow("shortened header") << QByteArray("# Kestrune encrypted backup v\n") << false;
        QTest::newRow("other case") << QByteArray("# kestrune encrypted backup v1\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << false;
    }
    void isEncrypted()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, encrypted);
        QCOMPARE(BackupEncryption::isEncrypted(file), encrypted);
    }

    void failureTexts()
    {
        const auto missing = BackupEncryption::Failure::passwordMissing();
        QCOMPARE(missing.kind(), BackupEncryption::Failure::Kind::passwordMissing);
        QCOMPARE(describeError(missing),
                 QStringLiteral("Diese Sicherung ist verschlüsselt. Bitte in den Einstellungen das "
                                "Backup-Passwort eintragen, mit dem sie erstellt wurde."));
        QCOMPARE(describeError(BackupEncryption::Failure::wrongPassword()), wrongPasswordText);
    }

    void inBackground()
    {
        const QByteArray file = QCoro::waitFor(BackupEncryption::encryptInBackground(exportText(), password));
        QCOMPARE(fileLines(file).size(), 3);
        QCOMPARE(QCoro::waitFor(BackupEncryption::decryptInBackground(file, password)), exportText());

        const auto failure = exceptionAs<BackupEncryption::Failure>(
            awaitFailure(BackupEncryption::decryptInBackground(file, QStringLiteral("falsch"))));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->kind(), BackupEncryption::Failure::Kind::wrongPassword);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestBackupEncryption)
#include "tst_BackupEncryption.moc"
