// A backup file as the program reads it: the encrypted format's framing and
// the export's model line and key checks. The first byte chooses the
// decryption, which derives a key (slow) once the framing is right.
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/BackupService.h"
#include "FuzzInput.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray file = FuzzInput::bytes(data + 1, size - 1);
    if (data[0] == 'D') {
        try {
            const QByteArray plain = BackupEncryption::decrypt(file, QStringLiteral("kestrune-fuzz"));
            FUZZ_CHECK(plain.isValidUtf8());
        } catch (const BackupEncryption::Failure &) {
        }
        return 0;
    }
    const bool encrypted = BackupEncryption::isEncrypted(file);
    if (const std::optional<QByteArrayView> line = BackupEncryption::modelLine(file))
        FUZZ_CHECK(!line->contains('\n'));
    if (!encrypted) {
        const QString text = QString::fromUtf8(file);
        BackupService::modelOfExport(text);
        BackupService::lacksWirelessKey(text);
    }
    return 0;
}
