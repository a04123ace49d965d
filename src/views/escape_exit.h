#pragma once

#include <cstdint>

namespace dz {

class ViewShell;

// Esc in a view does what the EscapeExit setting chose: 1 closes the main
// window, 2 acts as a tap on the tray icon, any other value nothing.
void ExitByEscape(std::int32_t escapeExit, ViewShell& shell);

}  // namespace dz
