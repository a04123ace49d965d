#pragma once

#include "settings/settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace dz {

using NumberMember = std::int32_t Settings::*;
using TextMember = std::u16string Settings::*;

// Text capacities count the terminating zero of the stored string, as the
// buffers they stand for did, so a text keeps at most capacity - 1 characters.
inline constexpr std::size_t kPathCapacity = 260;
inline constexpr std::size_t kFontNameCapacity = 64;
inline constexpr std::size_t kFindTextCapacity = 256;
// The alarm text is a title (at most 64 characters), " @" and a location (at
// most 32 characters): 98 characters, rounded up with room to spare.
inline constexpr std::size_t kAlarmTextCapacity = 128;

// How one setting is stored: a binary value of byteCount bytes (1, 2 or 4)
// holding the low bytes of an integer member, little-endian, or a text
// (byteCount 0) held in a text member of the given capacity.
struct SettingEntry {
    std::string_view name;
    int byteCount;
    std::variant<NumberMember, TextMember> member;
    std::size_t capacity;
    std::int32_t defaultNumber;
    std::u16string_view defaultText;
};

inline constexpr std::size_t kSettingCount = 77;

// Every setting, in the order in which they are loaded and saved.
extern const std::array<SettingEntry, kSettingCount> kSettingsTable;

}  // namespace dz
