#pragma once

#include "program/entry_request.h"
#include "store/record_key.h"

#include <cstdint>

namespace dz {

// Virtual key codes, as the views' key handlers know them.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int LeftWindows = 91;
inline constexpr int ApplicationKey1 = 193;
inline constexpr int ApplicationKey2 = 194;
inline constexpr int ButtonA = 195;
inline constexpr int ButtonB = 196;
inline constexpr int ApplicationKey3 = 197;
inline constexpr int ButtonC = 198;
inline constexpr int ButtonStart = 199;
}  // namespace vk

// Control characters the views answer.
namespace ch {
inline constexpr char16_t CtrlC = 3;
inline constexpr char16_t Return = 13;
inline constexpr char16_t CtrlV = 22;
inline constexpr char16_t CtrlX = 24;
inline constexpr char16_t CtrlZ = 26;
inline constexpr char16_t Escape = 27;
}  // namespace ch

// The edit commands of the 編集 menu and their keys. On a calendar view they
// act on its selected item or day; on the input screen, on the field that
// has the keyboard.
enum class ViewCommand { Cut, Copy, Paste, Delete, Undo };

// The state of Shift and Ctrl when a key went down.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

// What a view asks of the main window. The window carries these out; a
// headless drawing does nothing for most of them.
class ViewShell {
public:
    virtual ~ViewShell() = default;
    // A menu command, as if the user had chosen it.
    virtual void SendCommand(int id) = 0;
    // Opens the input screen as the request says.
    virtual void OpenInputScreen(const EntryRequest& request) = 0;
    // Draws the current view into the back buffer again and shows it.
    virtual void RedrawView() = 0;
    // Shows the back buffer as it is.
    virtual void Invalidate() = 0;
    virtual void CloseWindow() = 0;
    // As if the user had tapped the tray icon.
    virtual void TapTrayIcon() = 0;
    // After a change of the schedule: registers the next alarm.
    virtual void ScheduleNextAlarm() = 0;
};

// One screen of the main window: a drawn view or the input screen's widgets.
// The main window calls these hooks for whichever screen is current; what a
// screen does on each is its own business, so the window knows no screen's
// rules. Taps come in main-window client coordinates, y counting from the top
// of the command bar.
class View {
public:
    virtual ~View() = default;

    // A view command made this the current screen (or left it current):
    // set up what it shows, e.g. how many week rows of the grid it needs.
    virtual void OnShow() = 0;
    // Another screen takes its place.
    virtual void OnHide() = 0;
    // The view area was resized; ScreenMetrics holds the new size.
    virtual void OnResize() = 0;
    // The date changed (midnight) while this was the current screen.
    virtual void OnDayChanged() = 0;
    // The keyboard focus comes to the window: true when the screen has
    // given it to a widget of its own, false to leave it on the view area.
    virtual bool TakeFocus() = 0;
    // The key of the selected item, for the commands that act on the
    // selection; its serial is 0 where the selection holds no stored item.
    virtual RecordKey SelectionKey() const = 0;

    virtual void Paint() = 0;
    virtual void OnCharacter(char16_t character) = 0;
    virtual void OnKeyDown(int key, KeyModifiers modifiers) = 0;
    virtual void OnTap(int x, int y) = 0;
    virtual void OnDoubleTap(int x, int y) = 0;
    // An edit command; a screen without anything it can act on leaves it.
    virtual void OnCommand(ViewCommand command) = 0;
};

}  // namespace dz
