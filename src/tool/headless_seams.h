#pragma once

#include "seams/clipboard.h"
#include "seams/settings_backend.h"

#include <optional>
#include <string>

namespace dz {

// The tool works with the default settings and leaves the user's alone.
class NoSettingsBackend final : public SettingsBackend {
public:
    bool OpenKey() override { return false; }
    bool CloseKey() override { return false; }
    StoredKind KindOf(std::string_view) override { return StoredKind::Missing; }
    bool ReadBinary(std::string_view, std::vector<std::uint8_t>&) override { return false; }
    bool ReadString(std::string_view, std::u16string&) override { return false; }
    bool WriteBinary(std::string_view, const std::vector<std::uint8_t>&) override { return false; }
    bool WriteString(std::string_view, std::u16string_view) override { return false; }
};

// Nothing is copied or pasted without a desktop.
class NoClipboard final : public Clipboard {
public:
    void SetText(std::u16string) override {}
    std::optional<std::u16string> GetText() const override { return {}; }
    void Clear() override {}
};

}  // namespace dz
