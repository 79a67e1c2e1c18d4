// One neighbour announcement as it comes off the network.
#include "Core/Networking/MNDP.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<MNDPNeighbor> neighbour = MNDP::parse(FuzzInput::bytes(data, size));
    if (neighbour)
        FUZZ_CHECK(neighbour->macAddress.size() == 17);
    return 0;
}
