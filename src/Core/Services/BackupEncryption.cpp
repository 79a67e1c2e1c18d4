#include "Core/Services/BackupEncryption.h"

#include "Core/Async/RunOnWorker.h"
#include "Core/Models/RouterOSError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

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

// The value of each Base64 letter, 0xFF for every other byte.
constexpr std::array<unsigned char, 256> base64Values = [] {
    std::array<unsigned char, 256> table{};
    table.fill(0xFF);
    const QByteArrayView letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    for (qsizetype i = 0; i < letters.size(); ++i)
        table[static_cast<unsigned char>(letters[i])] = static_cast<unsigned char>(i);
    return table;
}();

// Decodes a strict Base64 text in one pass: standard alphabet, "=" padding
// to whole groups of four, nothing else (no white space). Nothing for any
// other text.
std::optional<QByteArray> decodedBase64(QByteArrayView text)
{
    if (text.isEmpty() || text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    const auto *in = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype groups = text.size() / 4;
    QByteArray decoded(groups * 3 - padding, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(decoded.data());
    // Bad letters are collected without a branch per group; the high bit
    // of any of them marks the text as not Base64.
    unsigned bad = 0;
    const qsizetype whole = padding > 0 ? groups - 1 : groups;
    for (qsizetype group = 0; group < whole; ++group, in += 4, out += 3) {
        const unsigned a = base64Values[in[0]];
        const unsigned b = base64Values[in[1]];
        const unsigned c = base64Values[in[2]];
        const unsigned d = base64Values[in[3]];
        bad |= a | b | c | d;
        const unsigned bits = a << 18 | b << 12 | c << 6 | d;
        out[0] = static_cast<unsigned char>(bits >> 16);
        out[1] = static_cast<unsigned char>(bits >> 8);
        out[2] = static_cast<unsigned char>(bits);
    }
    if (padding > 0) {
        const unsigned a = base64Values[in[0]];
        const unsigned b = base64Values[in[1]];
        const unsigned c = padding == 1 ? base64Values[in[2]] : 0;
        bad |= a | b | c;
        const unsigned bits = a << 18 | b << 12 | c << 6;
        out[0] = static_cast<unsigned char>(bits >> 16);
        if (padding == 1)
            out[1] = static_cast<unsigned char>(bits >> 8);
    }
    if (bad & 0x80)
        return std::nullopt;
    return decoded;
}

// The payload line decoded. It holds only Base64 letters, so it nearly always
// begins after the last line feed (found by glibc's vectorised memrchr); only
// when that piece does not decode is the last line looked for exactly, from
// every kind of line break.
std::optional<QByteArray> decodedPayloadLine(QByteArrayView text)
{
    qsizetype end = text.size();
    while (const qsizetype breakLength = lineBreakBefore(text, end))
        end -= breakLength;
    const void *lineFeed = end > 0 ? memrchr(text.data(), '\n', size_t(end)) : nullptr;
    const qsizetype start = lineFeed ? static_cast<const char *>(lineFeed) - text.data() + 1 : 0;
    std::optional<QByteArray> payload = decodedBase64(text.sliced(start, end - start));
    if (payload)
        return payload;
    const QByteArrayView exact = lastNonEmptyLine(text);
    if (exact.size() == end - start)
        return std::nullopt;
    return decodedBase64(exact);
}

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

// OpenSSL keeps an error queue and a random generator per thread and frees
// them as the thread ends. The shared pool's threads end when the program
// closes, and waiting for them returns before that last step: it can come
// after OpenSSL's own exit cleanup, which then loses them. A job on a pool
// thread frees them itself when it is done.
struct ThreadStateRelease
{
    ThreadStateRelease() = default;
    ThreadStateRelease(const ThreadStateRelease &) = delete;
    ThreadStateRelease &operator=(const ThreadStateRelease &) = delete;
    ~ThreadStateRelease() { OPENSSL_thread_stop(); }
};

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
    std::optional<QByteArray> payload = decodedPayloadLine(fileText);
    // More than the salt, and after it at least a nonce and a tag.
    if (!payload || payload->size() < headLength + tagLength)
        throw Failure::wrongPassword();
    QByteArray &data = *payload;
    auto *bytes = reinterpret_cast<unsigned char *>(data.data());

    SecretKey key;
    if (!deriveKey(password, bytes, key))
        throw Failure::wrongPassword();
    const CipherContext cipher = makeCipher(false, key, bytes + saltLength);
    if (!cipher)
        throw Failure::wrongPassword();

    // Decrypted in place: the decoded ciphertext becomes the export text.
    const qsizetype length = data.size() - headLength - tagLength;
    unsigned char *text = bytes + headLength;
    std::array<unsigned char, tagLength> tag{};
    std::copy_n(text + length, tagLength, tag.begin());
    bool authentic = true;
    for (qsizetype offset = 0; authentic && offset < length; offset += chunkSize) {
        const int count = static_cast<int>(std::min(chunkSize, length - offset));
        int produced = 0;
        authentic = EVP_DecryptUpdate(cipher.get(), text + offset, &produced, text + offset, count) == 1
                    && produced == count;
    }
    std::array<unsigned char, 16> rest{};
    int produced = 0;
    if (!authentic || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagLength, tag.data()) != 1
        || EVP_DecryptFinal_ex(cipher.get(), rest.data(), &produced) != 1) {
        // Unauthenticated bytes never leave this function.
        wipe(data);
        throw Failure::wrongPassword();
    }
    // Dropping the head only moves where the text begins.
    data.truncate(headLength + length);
    data.remove(0, headLength);
    if (!data.isValidUtf8())
        data = QString::fromUtf8(data).toUtf8();
    return data;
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
        const ThreadStateRelease release;
        return encrypt(exportText, password);
    };
    co_return co_await runOnWorker(std::move(job));
}

QCoro::Task<QByteArray> BackupEncryption::decryptInBackground(QByteArray fileText, QString password)
{
    auto job = [fileText = std::move(fileText), password = std::move(password)] {
        const ThreadStateRelease release;
        return decrypt(fileText, password);
    };
    co_return co_await runOnWorker(std::move(job));
}
