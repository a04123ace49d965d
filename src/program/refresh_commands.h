#pragma once

#include "program/command_state_table.h"

namespace dz {

// The command bar's menu and buttons, as the command states reach them.
class CommandBar {
public:
    virtual ~CommandBar() = default;
    virtual void EnableButton(int id, bool enabled) = 0;
    virtual void EnableMenuItem(int subMenu, int id, bool enabled) = 0;
    virtual void PressButton(int id, bool pressed) = 0;
    virtual void CheckMenuItem(int subMenu, int id, bool checked) = 0;
};

// Sets every command of the table usable or not. A full refresh, after a
// change of view, file, secret mode or command bar, also presses the
// current view's button and marks ひみつ; otherwise only the commands that
// follow the selection are looked at.
void RefreshCommands(bool full, const CommandContext& context, CommandBar& bar);

}  // namespace dz
