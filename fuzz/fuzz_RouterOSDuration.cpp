// Durations as typed or read: what is accepted writes a text that reads back
// as the same span.
#include "Core/Models/RouterOSDuration.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Checked<RouterOSDuration> parsed = RouterOSDuration::parse(FuzzInput::utf8(data, size));
    if (!parsed.isAccepted())
        return 0;
    const Checked<QString> text = parsed.value().text();
    FUZZ_CHECK(text.isAccepted());
    const Checked<RouterOSDuration> again = RouterOSDuration::parse(text.value());
    FUZZ_CHECK(again.isAccepted());
    FUZZ_CHECK(again.value() == parsed.value());
    return 0;
}
