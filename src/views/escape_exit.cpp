/*
 * Carries out the Esc action chosen by the EscapeExit setting through the view shell.
 */
#include "views/escape_exit.h"

#include "program/view.h"

namespace dz {

namespace {

// These are the only setting values that act.
constexpr std::int32_t kEscapeCloses = 1;
constexpr std::int32_t kEscapeTapsTrayIcon = 2;

}  // namespace

void ExitByEscape(std::int32_t escapeExit, ViewShell& shell)
{
    if (escapeExit == kEscapeCloses)
        shell.CloseWindow();
    else if (escapeExit == kEscapeTapsTrayIcon)
        shell.TapTrayIcon();
}

}  // namespace dz
