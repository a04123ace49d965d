#pragma once

#include "program/refresh_commands.h"

class QAction;
class QMenu;
class QToolBar;

namespace dz {

// The command states as the window's toolbar buttons and the sub-menus of
// its "＊" menu show them; buttons and items are found by their command id.
class WindowCommandBar final : public CommandBar {
public:
    WindowCommandBar(QToolBar& toolbar, QMenu& starMenu) : toolbar_(toolbar), starMenu_(starMenu) {}

    void EnableButton(int id, bool enabled) override;
    void EnableMenuItem(int subMenu, int id, bool enabled) override;
    void PressButton(int id, bool pressed) override;
    void CheckMenuItem(int subMenu, int id, bool checked) override;

private:
    QAction* ButtonOf(int id) const;
    QAction* MenuItemOf(int subMenu, int id) const;

    QToolBar& toolbar_;
    QMenu& starMenu_;
};

}  // namespace dz
