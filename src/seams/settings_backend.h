#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// What a stored value is, as far as the settings table cares.
enum class StoredKind { Missing, Binary, String, Other };

// A persistent store of named values under the program's key: binary values
// keep their byte count, strings stay strings. Every call reports success so
// that the settings code can show the matching error box.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual bool OpenKey() = 0;
    virtual bool CloseKey() = 0;
    virtual StoredKind KindOf(std::string_view name) = 0;
    virtual bool ReadBinary(std::string_view name, std::vector<std::uint8_t>& bytes) = 0;
    virtual bool ReadString(std::string_view name, std::u16string& text) = 0;
    virtual bool WriteBinary(std::string_view name, const std::vector<std::uint8_t>& bytes) = 0;
    virtual bool WriteString(std::string_view name, std::u16string_view text) = 0;
};

}  // namespace dz
