#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace dz {

// A 64-bit FNV-1a hash, to tell whether an item or a file changed; not for
// anything an adversary chooses to collide.
class ContentHash {
public:
    void Add(std::span<const std::uint8_t> bytes);
    void Add(std::string_view text);
    void Add(std::uint64_t value);
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ULL;
};

std::uint64_t HashOf(std::string_view text);

}  // namespace dz
