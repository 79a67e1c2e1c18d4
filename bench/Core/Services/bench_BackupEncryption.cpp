// Encrypting and decrypting a 20 MB export in the backup format, against its
// two unavoidable parts measured alone on the same machine in the same run:
// the key derivation (PBKDF2-HMAC-SHA256, 600000 rounds) and AES-256-GCM over
// 20 MB: one EVP pass into freshly mapped memory (the honest reference), and
// `openssl speed -evp aes-256-gcm` on its cached 16 KiB blocks beside it.
// Peak memory is the rise of the resident set above what the input already
// takes, read from /proc/self/status after resetting its high-water mark
// (Linux).

#include "Core/Services/BackupEncryption.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

namespace {

constexpr qsizetype exportSize = 20 * 1000 * 1000;
const QString password = QStringLiteral("ein Backup-Passwort");

// RouterOS export lines, a few with non-ASCII comments, cut to 20 MB.
QByteArray makeExport()
{
    QByteArray text;
    text.reserve(exportSize + 200);
    text += "# 2025-03-03 14:05:09 by RouterOS 7.16.2\n# software id = AB12-CD34\n#\n"
            "# model = RB5009UG+S+\n# serial number = HE8091AXY2C\n/ip firewall address-list\n";
    for (int i = 0; text.size() < exportSize; ++i) {
        text += "add address=10." + QByteArray::number(i / 65536 % 256) + '.'
                + QByteArray::number(i / 256 % 256) + '.' + QByteArray::number(i % 256)
                + " list=blocked comment=\"" + (i % 7 == 0 ? "Gerät Küche" : "device")
                + QByteArray::number(i) + "\"\n";
    }
    text.truncate(exportSize);
    return text;
}

const QByteArray &exportText()
{
    static const QByteArray text = makeExport();
    return text;
}

const QByteArray &encryptedFile()
{
    static const QByteArray file = BackupEncryption::encrypt(exportText(), password);
    return file;
}

qint64 statusKilobytes(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stoll(line.substr(key.size() + 1));
    }
    return -1;
}

// Runs `operation` and returns how far the resident set rose above its level
// before, in bytes.
template<typename Operation>
qint64 peakRise(Operation operation)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // resets VmHWM to the current VmRSS
    const qint64 before = statusKilobytes("VmRSS");
    operation();
    return (statusKilobytes("VmHWM") - before) * 1024;
}

struct Figures
{
    double seconds = std::numeric_limits<double>::infinity();
    qint64 peakBytes = 0;
};

Figures keyDerivation, aesGcm, encryption, decryption;

template<typename Operation>
void measure(benchmark::State &state, Figures &figures, Operation operation)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const qint64 rise = peakRise(operation);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        figures.seconds = std::min(figures.seconds, took.count());
        figures.peakBytes = std::max(figures.peakBytes, rise);
    }
    state.counters["peak_rise_MB"] = double(figures.peakBytes) / 1e6;
    state.counters["peak_per_export"] = double(figures.peakBytes) / double(exportSize);
    state.SetBytesProcessed(state.iterations() * exportSize);
}

void BM_KeyDerivationAlone(benchmark::State &state)
{
    const std::array<unsigned char, BackupEncryption::saltLength> salt{};
    const QByteArray secret = password.toUtf8();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::array<unsigned char, BackupEncryption::keyLength> key{};
        PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), salt.data(), int(salt.size()),
                          BackupEncryption::iterations, EVP_sha256(), int(key.size()), key.data());
        benchmark::DoNotOptimize(key);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        keyDerivation.seconds = std::min(keyDerivation.seconds, took.count());
    }
}

// AES-256-GCM over the export in one pass, into a buffer of its size.
void BM_OpenSSLAes256Gcm20MB(benchmark::State &state)
{
    const std::array<unsigned char, 32> key{};
    const std::array<unsigned char, 12> nonce{};
    const QByteArray &text = exportText();
    measure(state, aesGcm, [&] {
        QByteArray sealed(text.size(), Qt::Uninitialized);
        EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
        int length = 0;
        EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), nonce.data());
        EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(sealed.data()), &length,
                          reinterpret_cast<const unsigned char *>(text.constData()), int(text.size()));
        std::array<unsigned char, 16> tag{};
        EVP_EncryptFinal_ex(context, tag.data(), &length);
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, 16, tag.data());
        EVP_CIPHER_CTX_free(context);
        benchmark::DoNotOptimize(sealed.data());
    });
}

void BM_Encrypt20MB(benchmark::State &state)
{
    const QByteArray &text = exportText();
    measure(state, encryption, [&] {
        const QByteArray file = BackupEncryption::encrypt(text, password);
        benchmark::DoNotOptimize(file.constData());
    });
}

void BM_Decrypt20MB(benchmark::State &state)
{
    const QByteArray &file = encryptedFile();
    measure(state, decryption, [&] {
        const QByteArray text = BackupEncryption::decrypt(file, password);
        if (text.size() != exportSize)
            state.SkipWithError("round trip lost bytes");
        benchmark::DoNotOptimize(text.constData());
    });
}

BENCHMARK(BM_KeyDerivationAlone)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenSSLAes256Gcm20MB)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Encrypt20MB)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decrypt20MB)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// `openssl speed -evp aes-256-gcm` for 16 KiB blocks, in bytes per second, or
// 0 when the tool is missing.
double opensslSpeed()
{
    FILE *pipe = popen("openssl speed -evp aes-256-gcm -bytes 16384 -seconds 2 2>/dev/null", "r");
    if (!pipe)
        return 0;
    std::array<char, 512> buffer{};
    std::string last;
    while (fgets(buffer.data(), int(buffer.size()), pipe))
        last = buffer.data();
    pclose(pipe);
    std::printf("openssl speed: %s", last.c_str());
    const std::size_t value = last.find_last_of(" \t", last.find_last_not_of(" \tk\n")) + 1;
    return value == 0 ? 0 : std::stod(last.substr(value)) * 1000.0; // the figures are in 1000 bytes/s
}

void printComparison(double speedBytesPerSecond)
{
    const auto ms = [](double seconds) { return seconds * 1000.0; };
    const double aesBySpeed = speedBytesPerSecond > 0 ? double(exportSize) / speedBytesPerSecond : 0;
    std::printf("\nexport size                       %8.1f MB\n", double(exportSize) / 1e6);
    std::printf("key derivation alone              %8.1f ms\n", ms(keyDerivation.seconds));
    std::printf("AES-256-GCM 20 MB (EVP, one pass) %8.1f ms\n", ms(aesGcm.seconds));
    std::printf("AES-256-GCM 20 MB (openssl speed) %8.1f ms\n", ms(aesBySpeed));
    const double floor = keyDerivation.seconds + aesGcm.seconds;
    const double cachedFloor = keyDerivation.seconds + aesBySpeed;
    std::printf("reference = derivation + AES (EVP, one pass into fresh memory) %8.1f ms\n", ms(floor));
    std::printf("reference = derivation + AES (openssl speed, cached blocks)    %8.1f ms\n", ms(cachedFloor));
    std::printf("encrypt, total                    %8.1f ms   peak rise %6.1f MB = %.2fx export\n",
                ms(encryption.seconds), double(encryption.peakBytes) / 1e6,
                double(encryption.peakBytes) / double(exportSize));
    std::printf("decrypt, total                    %8.1f ms   peak rise %6.1f MB = %.2fx export\n",
                ms(decryption.seconds), double(decryption.peakBytes) / 1e6,
                double(decryption.peakBytes) / double(exportSize));
    std::printf("ratio encrypt / reference: %.2fx (fresh memory), %.2fx (openssl speed)\n",
                encryption.seconds / floor, cachedFloor > 0 ? encryption.seconds / cachedFloor : 0);
    std::printf("ratio decrypt / reference: %.2fx (fresh memory), %.2fx (openssl speed)\n",
                decryption.seconds / floor, cachedFloor > 0 ? decryption.seconds / cachedFloor : 0);
    std::printf("decrypt beyond the reference (Base64, line search, copies): %.1f ms\n",
                ms(decryption.seconds - floor));
    std::printf("resident with the inputs loaded   %8.1f MB (export, encrypted file, libraries)\n",
                double(statusKilobytes("VmRSS")) / 1e3);
}

} // namespace

int main(int argc, char **argv)
{
    // Every large buffer from its own mapping, returned when freed: without
    // this glibc keeps freed buffers and the next operation's peak hides in them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Inputs are made before any measurement.
    exportText();
    encryptedFile();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison(opensslSpeed());
    return 0;
}
