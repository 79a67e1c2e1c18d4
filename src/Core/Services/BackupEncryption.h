#pragma once

#include "Core/Models/PlatformError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QString>

#include <optional>

// The program's own encrypted backup file. Three lines, each ended by a line
// feed: the header, the export's "# model = " line in clear (only when the
// export has one among its first 20 non-empty lines), and one Base64 line of
// salt (16 bytes), AES-256-GCM nonce (12), ciphertext and tag (16). The key is
// PBKDF2-HMAC-SHA256 of the password's UTF-8 bytes over the salt, 600000
// rounds. Only that last line is authenticated: the model line stays readable
// without the password so that a restore can be matched against the router.
//
// Texts are UTF-8 bytes, as in the files, so that a large export is never
// held again as UTF-16. The key derivation takes a noticeable moment: on the
// GUI thread use the coroutines, which run it on a worker thread.
class BackupEncryption
{
public:
    class Failure : public PlatformError
    {
    public:
        enum class Kind { passwordMissing, wrongPassword };

        static Failure passwordMissing();
        static Failure wrongPassword();

        Kind kind() const { return m_kind; }

    private:
        Failure(Kind kind, const QString &description);

        Kind m_kind;
    };

    static constexpr int saltLength = 16;
    static constexpr int nonceLength = 12;
    static constexpr int tagLength = 16;
    static constexpr int keyLength = 32;
    static constexpr int iterations = 600000;

    // "# Kestrune encrypted backup v1"
    static QByteArrayView header();

    // Export text in, file text out. Throws RouterOSError::invalidResponse
    // ("Zufallszahlen nicht verfügbar") when the system's random source fails;
    // the caller then writes no file.
    static QByteArray encrypt(QByteArrayView exportText, const QString &password);

    // File text in, export text out (invalid UTF-8 replaced). Only the last
    // non-empty line is read. Every problem, from a damaged line to a wrong
    // password, throws Failure::wrongPassword; no partial text is returned.
    static QByteArray decrypt(QByteArrayView fileText, const QString &password);

    // Whether a file is in this format: it begins with the header, also after
    // byte-order marks and blank lines, which editors and copies add. A file
    // that says so must be decrypted, never taken as plain export text.
    static bool isEncrypted(QByteArrayView fileText);

    // The first line that begins with "# model = " among the first 20
    // non-empty lines, without its line break.
    static std::optional<QByteArrayView> modelLine(QByteArrayView text);

    // encrypt() and decrypt() on a worker thread, resuming on the caller's.
    static QCoro::Task<QByteArray> encryptInBackground(QByteArray exportText, QString password);
    static QCoro::Task<QByteArray> decryptInBackground(QByteArray fileText, QString password);

    BackupEncryption() = delete;
};
