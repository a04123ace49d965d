#pragma once

#include <span>
#include <string_view>

namespace dz {

// One line of a menu: a command, or a separator when command is 0.
struct MenuEntry {
    std::u16string_view text;
    int command = 0;
    bool grayed = false;
};

struct SubMenu {
    std::u16string_view title;
    std::span<const MenuEntry> entries;
};

// The "＊" menu of the command bar: five sub-menus, then 終了 after a
// separator. Sub-menu order matters: the command states address them by
// position.
std::span<const SubMenu> CommandBarSubMenus();
MenuEntry CommandBarExitEntry();
std::u16string_view CommandBarMenuTitle();

// A key chord of the accelerator table and the command it sends.
struct Accelerator {
    std::string_view keys;  // in Qt's portable key-sequence text
    int command;
};
std::span<const Accelerator> AcceleratorTable();
// The first accelerator of a command, shown beside it in the menu; empty
// for a command without one.
std::string_view ShortcutOf(int command);

// A toolbar slot: a gap when command is 0, else a button showing image
// `image` of the toolbar strip.
struct ToolbarSlot {
    int image = -1;
    int command = 0;
    std::u16string_view tooltip;
};
std::span<const ToolbarSlot> ToolbarLayout();

}  // namespace dz
