// Feeds arbitrary bytes to the reader of an alarm WAV file's length, which
// must never read past them and never report a negative length.
#include "platform/wave_length.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<int> length = dz::WaveLengthMs({data, size});
    if (length && *length < 0) std::abort();
    return 0;
}
