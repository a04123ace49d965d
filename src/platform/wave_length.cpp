/*
 * Walks the chunks of a RIFF WAVE image to find how long it plays. The byte rate comes from a
 * format chunk met before the data chunk, and the data chunk's present bytes are divided by that
 * rate.
 */
#include "platform/wave_length.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace dz {

namespace {

constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kByteRateAt = 8;  // inside the format chunk

std::uint32_t Number32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Little-endian; the top byte is widened first so that shifting it by 24 cannot overflow int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag)
{
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::optional<int> WaveLengthMs(std::span<const std::uint8_t> file)
{
    if (file.size() < kRiffHeaderSize || !HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE")) return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = kRiffHeaderSize;
    while (file.size() - at >= kChunkHeaderSize) {
        const std::uint64_t size = Number32(file, at + 4);
        const std::size_t body = at + kChunkHeaderSize;
        const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(size, file.size() - body));
        if (HasTag(file, at, "fmt ") && present >= kByteRateAt + 4) byteRate = Number32(file, body + kByteRateAt);
        if (HasTag(file, at, "data")) {
            // A data chunk that comes before any usable format chunk gives no length.
            if (byteRate == 0) return std::nullopt;
            // For example, 88200 data bytes at 44100 bytes a second give 2000 ms; the product is
            // 64-bit, so it cannot overflow.
            const std::uint64_t length = std::uint64_t{present} * 1000 / byteRate;
            return static_cast<int>(std::min<std::uint64_t>(length, std::numeric_limits<int>::max()));
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = body + size + (size & 1);
        // A chunk that runs past the end stops the walk, so no later data chunk is looked for.
        if (next > file.size()) break;
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

}  // namespace dz
