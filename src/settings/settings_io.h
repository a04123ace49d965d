#pragma once

#include "seams/settings_backend.h"
#include "seams/ui.h"
#include "settings/settings.h"

#include <string_view>

namespace dz {

// Reads every setting from the backend; a value not stored yet is written
// with the current value (the default text for texts). Errors are shown one
// by one and the loop goes on. Returns 1, or 0 when the key could not be
// opened or closed.
int LoadSettings(Settings& settings, SettingsBackend& backend, Ui& ui);

// Writes every setting; stops at the first failed write. Returns 1 on
// success, 0 after an error.
int SaveSettings(const Settings& settings, SettingsBackend& backend, Ui& ui);

// A beep, then an OK box with the text under the caption "Registry Error".
void RegistryError(Ui& ui, std::u16string_view text);

}  // namespace dz
