#pragma once

#include "seams/settings_backend.h"

#include <map>
#include <optional>
#include <string>

namespace dz {

class FileSystem;

// The program's settings as the desktop program keeps them (a QSettings
// file in INI form), read without Qt, for the companion tool. It only ever
// reads: writes are accepted and dropped, so that the user's file is left
// as it is. A missing file reads as one without values.
class IniSettingsFile final : public SettingsBackend {
public:
    IniSettingsFile(FileSystem& files, std::string path);

    bool OpenKey() override;
    bool CloseKey() override { return true; }
    StoredKind KindOf(std::string_view name) override;
    bool ReadBinary(std::string_view name, std::vector<std::uint8_t>& bytes) override;
    bool ReadString(std::string_view name, std::u16string& text) override;
    bool WriteBinary(std::string_view, const std::vector<std::uint8_t>&) override { return true; }
    bool WriteString(std::string_view, std::u16string_view) override { return true; }

    // Where the program keeps them: $XDG_CONFIG_HOME, or ~/.config, then
    // Pelrin/Duzarodivaz.ini.
    static std::optional<std::string> UserPath();

private:
    struct Value {
        StoredKind kind = StoredKind::Other;
        std::u16string text;  // for binary values, one byte per character
    };

    FileSystem& files_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace dz
