/*
 * Each call opens the settings key, does one read or write and closes the key again, so every
 * value reaches the backend at once.
 */
#include "alarm/own_value.h"

#include "seams/settings_backend.h"

namespace dz {

std::optional<std::u16string> ReadOwnValue(SettingsBackend& backend, std::string_view name)
{
    if (!backend.OpenKey()) return std::nullopt;
    std::u16string text;
    // A value of another kind is never read as text, and the key is closed whatever the read gave.
    const bool read = backend.KindOf(name) == StoredKind::String && backend.ReadString(name, text);
    backend.CloseKey();
    if (!read) return std::nullopt;
    return text;
}

bool WriteOwnValue(SettingsBackend& backend, std::string_view name, std::u16string_view text)
{
    if (!backend.OpenKey()) return false;
    const bool written = backend.WriteString(name, text);
    return backend.CloseKey() && written;
}

}  // namespace dz
