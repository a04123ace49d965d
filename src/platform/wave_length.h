#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace dz {

// How long a RIFF WAVE file plays, in milliseconds, from its format and
// data chunks; nothing for anything else. A data chunk that claims more
// than the file holds counts only what is there.
std::optional<int> WaveLengthMs(std::span<const std::uint8_t> file);

}  // namespace dz
