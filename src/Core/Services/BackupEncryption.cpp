#include "Core/Services/BackupEncryption.h"

#include "Core/Async/RunOnWorker.h"
#include "Core/Models/RouterOSError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr QByteArrayView headerText("# Kestrune encrypted backup v1");
constexpr QByteArrayView modelPrefix("# model = ");
constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
constexpr int modelLineWindow = 20;
constexpr int headLength = BackupEncryption::saltLength + BackupEncryption::nonceLength;

// Bytes handed to the cipher at a time: the work never needs a second copy
// of the export. A multiple of 3, so that Base64 groups line up.
constexpr qsizetype chunkSize = 3 * 16 * 1024;

unsigned char byteAt(QByteArrayView text, qsizetype at)
{
    return static_cast<unsigned char>(text[at]);
}

// Length of the line break that starts at `at`, or 0: LF, VT, FF, CR, CR LF,
// and in UTF-8 NEL (U+0085), LS (U+2028) and PS (U+2029).
qsizetype lineBreakAt(QByteArrayView text, qsizetype at)
{
    const qsizetype left = text.size() - at;
    switch (byteAt(text, at)) {
    case '\r':
        return left > 1 && text[at + 1] == '\n' ? 2 : 1;
    case '\n':
    case '\v':
    case '\f':
        return 1;
    case 0xC2:
        return left > 1 && byteAt(text, at + 1) == 0x85 ? 2 : 0;
    case 0xE2:
        return left > 2 && byteAt(text, at + 1) == 0x80
                       && (byteAt(text, at + 2) == 0xA8 || byteAt(text, at + 2) == 0xA9)
                   ? 3
                   : 0;
    default:
        return 0;
    }
}

// Length of a line break that ends just before `end`, or 0. A lead byte
// (0xC2, 0xE2) is never a continuation byte, so this reads UTF-8 backwards
// unambiguously.
qsizetype lineBreakBefore(QByteArrayView text, qsizetype end)
{
    if (end >= 1) {
        const unsigned char last = byteAt(text, end - 1);
        if (last == '\n' || last == '\r' || last == '\v' || last == '\f')
            return 1;
        if (last == 0x85 && end >= 2 && byteAt(text, end - 2) == 0xC2)
            return 2;
        if ((last == 0xA8 || last == 0xA9) && end >= 3 && byteAt(text, end - 2) == 0x80
            && byteAt(text, end - 3) == 0xE2)
            return 3;
    }
    return 0;
}

QByteArrayView lastNonEmptyLine(QByteArrayView text)
{
    qsizetype end = text.size();
    while (const qsizetype breakLength = lineBreakBefore(text, end))
        end -= breakLength;
    // Only these bytes can end a line break; the rest need no closer look.
    const auto mayEndLineBreak = [](unsigned char c) {
        return (c >= '\n' && c <= '\r') || c == 0x85 || c == 0xA8 || c == 0xA9;
    };
    qsizetype start = end;
    while (start > 0
           && (!mayEndLineBreak(byteAt(text, start - 1)) || lineBreakBefore(text, start) == 0))
        --start;
    return text.sliced(start, end - start);
}

constexpr std::array<bool, 256> base64Letters = [] {
    std::array<bool, 256> table{};
    for (const char letter :
         QByteArrayView("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
        table[static_cast<unsigned char>(letter)] = true;
    return table;
}();

// The number of bytes a strict Base64 text decodes to: standard alphabet, "="
// padding to whole groups of four, nothing else (no white space).
std::optional<qsizetype> decodedBase64Length(QByteArrayView text)
{
    if (text.isEmpty() || text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    const auto *letters = reinterpret_cast<const unsigned char *>(text.data());
    if (!std::all_of(letters, letters + text.size() - padding,
                     [](unsigned char c) { return base64Letters[c]; }))
        return std::nullopt;
    return text.size() / 4 * 3 - padding;
}

// Reads byte ranges of what a text checked by decodedBase64Length() decodes
// to, decoding only the groups that hold them.
class Base64Reader
{
public:
    explicit Base64Reader(QByteArrayView text) : m_text(text) {}

    // Bytes [offset, offset + count); valid until the next read.
    const unsigned char *read(qsizetype offset, qsizetype count)
    {
        const qsizetype firstGroup = offset / 3;
        const qsizetype groups = (offset + count - 1) / 3 - firstGroup + 1;
        m_buffer.resize(static_cast<std::size_t>(groups * 3));
        EVP_DecodeBlock(m_buffer.data(),
                        reinterpret_cast<const unsigned char *>(m_text.data() + firstGroup * 4),
                        static_cast<int>(groups * 4));
        return m_buffer.data() + (offset - firstGroup * 3);
    }

private:
    QByteArrayView m_text;
    std::vector<unsigned char> m_buffer;
};

// Appends the Base64 form of a byte stream to a buffer, without line breaks.
class Base64Writer
{
public:
    explicit Base64Writer(QByteArray &out) : m_out(out) {}

    void write(const unsigned char *data, qsizetype size)
    {
        while (size > 0 && m_pendingLength > 0) {
            m_pending[m_pendingLength++] = *data++;
            --size;
            if (m_pendingLength == 3) {
                encode(m_pending.data(), 3);
                m_pendingLength = 0;
            }
        }
        const qsizetype whole = size / 3 * 3;
        if (whole > 0)
            encode(data, whole);
        for (qsizetype i = whole; i < size; ++i)
            m_pending[m_pendingLength++] = data[i];
    }

    void finish()
    {
        if (m_pendingLength > 0)
            encode(m_pending.data(), m_pendingLength);
        m_pendingLength = 0;
    }

private:
    void encode(const unsigned char *data, qsizetype size)
    {
        const qsizetype start = m_out.size();
        m_out.resize(start + (size + 2) / 3 * 4 + 1); // room for the NUL it writes
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(m_out.data() + start),
                                            data, static_cast<int>(size));
        m_out.resize(start + written);
    }

    QByteArray &m_out;
    std::array<unsigned char, 3> m_pending{};
    int m_pendingLength = 0;
};

struct SecretKey
{
    std::array<unsigned char, BackupEncryption::keyLength> bytes{};
    SecretKey() = default;
    SecretKey(const SecretKey &) = delete;
    SecretKey &operator=(const SecretKey &) = delete;
    ~SecretKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

bool deriveKey(const QString &password, const unsigned char *salt, SecretKey &key)
{
    QByteArray secret = password.toUtf8();
    const int derived = PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()), salt,
                                          BackupEncryption::saltLength,
                                          BackupEncryption::iterations, EVP_sha256(),
                                          BackupEncryption::keyLength, key.bytes.data());
    if (!secret.isEmpty())
        OPENSSL_cleanse(secret.data(), static_cast<size_t>(secret.size()));
    return derived == 1;
}

template<std::size_t N>
void fillRandom(std::array<unsigned char, N> &bytes)
{
    if (RAND_bytes(bytes.data(), static_cast<int>(N)) != 1)
        throw RouterOSError::invalidResponse(QStringLiteral("Zufallszahlen nicht verfügbar"));
}

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// AES-256-GCM with a 12-byte nonce, set up for one direction.
CipherContext makeCipher(bool encrypting, const SecretKey &key, const unsigned char *nonce)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        return nullptr;
    const bool ready = EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr,
                                        nullptr, encrypting ? 1 : 0) == 1
                      && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN,
                                             BackupEncryption::nonceLength, nullptr) == 1
                      && EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.bytes.data(),
                                           nonce, encrypting ? 1 : 0) == 1;
    if (!ready)
        return nullptr;
    return context;
}

// Cannot happen short of a broken library or memory exhausted; still no file
// may be written from a half-made result.
PlatformError encryptionFailed()
{
    return PlatformError(QStringLiteral("Die Sicherung konnte nicht verschlüsselt werden."));
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

} // namespace

BackupEncryption::Failure::Failure(Kind kind, const QString &description)
    : PlatformError(description), m_kind(kind)
{
}

BackupEncryption::Failure BackupEncryption::Failure::passwordMissing()
{
    return Failure(Kind::passwordMissing,
                   QStringLiteral("Diese Sicherung ist verschlüsselt. Bitte in den Einstellungen das "
                                  "Backup-Passwort eintragen, mit dem sie erstellt wurde."));
}

BackupEncryption::Failure BackupEncryption::Failure::wrongPassword()
{
    return Failure(Kind::wrongPassword,
                   QStringLiteral("Das Backup-Passwort passt nicht zu dieser Sicherung (vielleicht "
                                  "wurde sie mit einem früheren Passwort erstellt)."));
}

QByteArrayView BackupEncryption::header() { return headerText; }

QByteArray BackupEncryption::encrypt(QByteArrayView exportText, const QString &password)
{
    std::array<unsigned char, saltLength> salt{};
    fillRandom(salt);
    SecretKey key;
    if (!deriveKey(password, salt.data(), key))
        throw encryptionFailed();
    std::array<unsigned char, nonceLength> nonce{};
    fillRandom(nonce);
    const CipherContext cipher = makeCipher(true, key, nonce.data());
    if (!cipher)
        throw encryptionFailed();

    const std::optional<QByteArrayView> model = modelLine(exportText);
    const qsizetype payloadLength = headLength + exportText.size() + tagLength;
    QByteArray file;
    file.reserve(headerText.size() + 1 + (model ? model->size() + 1 : 0)
                 + (payloadLength + 2) / 3 * 4 + 2);
    file.append(headerText).append('\n');
    if (model)
        file.append(*model).append('\n');

    Base64Writer payload(file);
    payload.write(salt.data(), saltLength);
    payload.write(nonce.data(), nonceLength);
    std::array<unsigned char, chunkSize> sealed;
    for (qsizetype offset = 0; offset < exportText.size(); offset += chunkSize) {
        const int length = static_cast<int>(std::min(chunkSize, exportText.size() - offset));
        int produced = 0;
        if (EVP_EncryptUpdate(cipher.get(), sealed.data(), &produced,
                              reinterpret_cast<const unsigned char *>(exportText.data() + offset),
                              length)
            != 1)
            throw encryptionFailed();
        payload.write(sealed.data(), produced);
    }
    int produced = 0;
    std::array<unsigned char, tagLength> tag{};
    if (EVP_EncryptFinal_ex(cipher.get(), sealed.data(), &produced) != 1
        || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagLength, tag.data()) != 1)
        throw encryptionFailed();
    payload.write(sealed.data(), produced);
    payload.write(tag.data(), tagLength);
    payload.finish();
    file.append('\n');
    return file;
}

QByteArray BackupEncryption::decrypt(QByteArrayView fileText, const QString &password)
{
    const QByteArrayView line = lastNonEmptyLine(fileText);
    const std::optional<qsizetype> length = decodedBase64Length(line);
    // More than the salt, and after it at least a nonce and a tag.
    if (!length || *length < headLength + tagLength)
        throw Failure::wrongPassword();

    Base64Reader payload(line);
    std::array<unsigned char, headLength> head{};
    std::copy_n(payload.read(0, headLength), headLength, head.begin());
    std::array<unsigned char, tagLength> tag{};
    std::copy_n(payload.read(*length - tagLength, tagLength), tagLength, tag.begin());
    SecretKey key;
    if (!deriveKey(password, head.data(), key))
        throw Failure::wrongPassword();
    const CipherContext cipher = makeCipher(false, key, head.data() + saltLength);
    if (!cipher)
        throw Failure::wrongPassword();

    const qsizetype end = *length - tagLength;
    QByteArray plain(end - headLength, Qt::Uninitialized);
    qsizetype written = 0;
    for (qsizetype offset = headLength; offset < end; offset += chunkSize) {
        const int count = static_cast<int>(std::min(chunkSize, end - offset));
        int produced = 0;
        if (EVP_DecryptUpdate(cipher.get(), reinterpret_cast<unsigned char *>(plain.data() + written),
                              &produced, payload.read(offset, count), count)
            != 1) {
            wipe(plain);
            throw Failure::wrongPassword();
        }
        written += produced;
    }
    std::array<unsigned char, 16> rest{};
    int produced = 0;
    if (EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagLength, tag.data()) != 1
        || EVP_DecryptFinal_ex(cipher.get(), rest.data(), &produced) != 1) {
        // Unauthenticated bytes never leave this function.
        wipe(plain);
        throw Failure::wrongPassword();
    }
    if (!plain.isValidUtf8())
        plain = QString::fromUtf8(plain).toUtf8();
    return plain;
}

std::optional<QByteArrayView> BackupEncryption::modelLine(QByteArrayView text)
{
    int lines = 0;
    qsizetype at = 0;
    while (at < text.size() && lines < modelLineWindow) {
        if (const qsizetype breakLength = lineBreakAt(text, at)) {
            at += breakLength;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && lineBreakAt(text, end) == 0)
            ++end;
        const QByteArrayView line = text.sliced(at, end - at);
        if (line.startsWith(modelPrefix))
            return line;
        ++lines;
        at = end;
    }
    return std::nullopt;
}

bool BackupEncryption::isEncrypted(QByteArrayView fileText)
{
    qsizetype at = 0;
    while (at < fileText.size()) {
        if (fileText.sliced(at).startsWith(byteOrderMark)) {
            at += byteOrderMark.size();
        } else if (const qsizetype breakLength = lineBreakAt(fileText, at)) {
            at += breakLength;
        } else if (fileText[at] == ' ' || fileText[at] == '\t') {
            ++at;
        } else {
            break;
        }
    }
    return fileText.sliced(at).startsWith(headerText);
}

QCoro::Task<QByteArray> BackupEncryption::encryptInBackground(QByteArray exportText,
                                                             QString password)
{
    // The job is made in a statement of its own: GCC 12 destroys a lambda
    // temporary inside a co_await expression twice.
    auto job = [exportText = std::move(exportText), password = std::move(password)] {
        return encrypt(exportText, password);
    };
    co_return co_await runOnWorker(std::move(job));
}

QCoro::Task<QByteArray> BackupEncryption::decryptInBackground(QByteArray fileText, QString password)
{
    auto job = [fileText = std::move(fileText), password = std::move(password)] {
        return decrypt(fileText, password);
    };
    co_return co_await runOnWorker(std::move(job));
}
