/*
 * Feeds bytes, text and 64-bit numbers into one running hash, xoring each byte in and then
 * multiplying, so both byte order and call order change the result.
 */
#include "sync/content_hash.h"

namespace dz {

void ContentHash::Add(std::span<const std::uint8_t> bytes)
{
    for (const std::uint8_t byte : bytes) {
        value_ ^= byte;
        value_ *= 1099511628211ULL;
    }
}

void ContentHash::Add(std::string_view text)
{
    Add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ContentHash::Add(std::uint64_t value)
{
    std::uint8_t bytes[8];
    // Lowest byte first on every machine: the value 0x0102 adds 02, then 01, then six zero bytes.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    Add(std::span<const std::uint8_t>(bytes));
}

std::uint64_t HashOf(std::string_view text)
{
    ContentHash hash;
    hash.Add(text);
    return hash.Value();
}

}  // namespace dz
