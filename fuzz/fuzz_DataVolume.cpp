// Byte counts from the router and amounts typed by the user: whatever is
// shown is written back as the same count.
#include "Core/Models/DataVolume.h"
#include "Core/Models/TextParsing.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const DataVolume::Unit unit = data[0] & 1 ? DataVolume::Unit::gb : DataVolume::Unit::mb;
    const QString text = FuzzInput::utf8(data + 1, size - 1);

    const std::optional<DataVolume::Amount> shown = DataVolume::split(text);
    const std::optional<qint64> count = TextParsing::integer(text.trimmed());
    if (shown && count && text == text.trimmed()) {
        const Checked<QString> written = DataVolume::bytes(shown->amount, shown->unit);
        FUZZ_CHECK(written.isAccepted());
        FUZZ_CHECK(written.value() == QString::number(*count));
    }

    const Checked<QString> bytes = DataVolume::bytes(text, unit);
    if (bytes.isAccepted() && !bytes.value().isEmpty()) {
        const std::optional<DataVolume::Amount> again = DataVolume::split(bytes.value());
        FUZZ_CHECK(again);
        const Checked<QString> rewritten = DataVolume::bytes(again->amount, again->unit);
        FUZZ_CHECK(rewritten.isAccepted() && rewritten.value() == bytes.value());
    }
    return 0;
}
