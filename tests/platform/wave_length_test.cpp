/*
 * Checks WaveLengthMs, which walks the RIFF chunks of a WAVE file and returns the sound's length
 * in milliseconds from the data chunk's size and the format chunk's byte rate. It returns nullopt
 * when the file cannot be read that far. Wave builds the file with an odd-sized chunk ahead of the
 * format chunk, so chunk skipping and padding are covered as well.
 */
#include "platform/wave_length.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace dz {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& bytes, std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

void Put32(Bytes& bytes, std::uint32_t value)
{
    // Writes the value little-endian, lowest byte first, which is how RIFF sizes are stored.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PCM WAVE file of 8 kHz, 8-bit mono (8000 bytes a second) with `data`
// bytes of sound, a chunk before the format chunk and a data size claimed.
Bytes Wave(std::uint32_t claimed, std::uint32_t data, std::uint32_t byteRate = 8000)
{
    Bytes bytes;
    Put(bytes, "RIFF");
    // The RIFF size is left at 0, and the expectations below pass without relying on it.
    Put32(bytes, 0);
    Put(bytes, "WAVE");
    Put(bytes, "LIST");
    Put32(bytes, 3);
    // Three bytes of content plus one pad byte, since RIFF chunks keep even sizes; a reader that
    // ignores the pad lands one byte off the format chunk.
    bytes.insert(bytes.end(), {1, 2, 3, 0});  // odd size, padded
    Put(bytes, "fmt ");
    Put32(bytes, 16);
    bytes.insert(bytes.end(), {1, 0, 1, 0});  // PCM, mono
    Put32(bytes, 8000);
    Put32(bytes, byteRate);
    bytes.insert(bytes.end(), {1, 0, 8, 0});
    Put(bytes, "data");
    Put32(bytes, claimed);
    // The sound is `data` bytes of 0x80, the silent value of 8-bit PCM.
    bytes.insert(bytes.end(), data, 0x80);
    return bytes;
}

TEST(WaveLengthMs, ReadsTheLengthFromTheChunks)
{
    // 4000 bytes at 8000 bytes a second last 0.5 s, which is 500 ms.
    EXPECT_EQ(WaveLengthMs(Wave(4000, 4000)), 500);
    // The claimed size is capped at the 8000 bytes present: 8000 / 8000 s = 1000 ms.
    EXPECT_EQ(WaveLengthMs(Wave(0xFFFFFFFF, 8000)), 1000) << "only what the file holds";
    // A byte rate of 0 gives nullopt instead of a division.
    EXPECT_EQ(WaveLengthMs(Wave(4000, 4000, 0)), std::nullopt);
    // 4000 bytes at 1 byte a second last 4000 s, which is 4,000,000 ms.
    EXPECT_EQ(WaveLengthMs(Wave(4000, 4000, 1)), 4000000);
    // 3,000,000 s is 3,000,000,000 ms, beyond int's 2,147,483,647, so the result is clamped to the
    // maximum.
    EXPECT_EQ(WaveLengthMs(Wave(3000000, 3000000, 1)), std::numeric_limits<int>::max()) << "never negative";

    Bytes noData = Wave(4000, 4000);
    // 4008 bytes are the data chunk's 8-byte header and its 4000 bytes, so no data chunk is left.
    noData.resize(noData.size() - 4008);
    EXPECT_EQ(WaveLengthMs(noData), std::nullopt);
    Bytes notWave = Wave(4000, 4000);
    // Offset 8 is the first letter of the WAVE form type.
    notWave[8] = 'X';
    EXPECT_EQ(WaveLengthMs(notWave), std::nullopt);
    EXPECT_EQ(WaveLengthMs(Bytes{}), std::nullopt);
    const Bytes whole = Wave(4000, 4000);
    // 12 bytes of RIFF header, 12 for the padded LIST chunk, 24 for the format chunk and 8 for the
    // data header make 56.
    constexpr std::size_t kHeadersSize = 56;
    for (std::size_t size = 0; size < kHeadersSize; ++size)
        EXPECT_EQ(WaveLengthMs(std::span(whole).first(size)), std::nullopt) << size;
    // All the headers with no sound bytes give 0 ms, not nullopt.
    EXPECT_EQ(WaveLengthMs(std::span(whole).first(kHeadersSize)), 0);
}

}  // namespace
}  // namespace dz
