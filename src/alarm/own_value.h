#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

class SettingsBackend;

// Values the alarms keep beside the settings table, each read and written
// on its own and at once, so that a program started by a wake-up keeps
// them even if it never closes in order.

// The stored text; nothing when it is missing, of another kind or unreadable.
std::optional<std::u16string> ReadOwnValue(SettingsBackend& backend, std::string_view name);
bool WriteOwnValue(SettingsBackend& backend, std::string_view name, std::u16string_view text);

}  // namespace dz
