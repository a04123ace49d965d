/*
 * Finds toolbar buttons and star-menu items by the command id held in each action's data, then
 * sets their enabled or checked state. An id or sub-menu that is not there is passed over without
 * error. Sub-menus are chosen by their position among the star menu's top-level actions.
 */
#include "app/window_command_bar.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace dz {
namespace {

QAction* ActionOf(const QList<QAction*>& actions, int id)
{
    for (QAction* action : actions) {
        // A separator's empty data reads as 0 and would otherwise match id 0; the first matching
        // action wins.
        if (!action->isSeparator() && action->data().toInt() == id) return action;
    }
    return nullptr;
}

// A button or item that shows a state also stays in it when clicked: the
// next refresh sets it from the program's state.
void ShowState(QAction* action, bool on)
{
    if (action == nullptr) return;
    action->setCheckable(true);
    action->setChecked(on);
}

}  // namespace

QAction* WindowCommandBar::ButtonOf(int id) const { return ActionOf(toolbar_.actions(), id); }

QAction* WindowCommandBar::MenuItemOf(int subMenu, int id) const
{
    const QList<QAction*> top = starMenu_.actions();
    // Positions count every top-level action, separators included; a position whose action has no
    // sub-menu yields nothing.
    if (subMenu < 0 || subMenu >= top.size() || top[subMenu]->menu() == nullptr) return nullptr;
    return ActionOf(top[subMenu]->menu()->actions(), id);
}

void WindowCommandBar::EnableButton(int id, bool enabled)
{
    if (QAction* button = ButtonOf(id)) button->setEnabled(enabled);
}

void WindowCommandBar::EnableMenuItem(int subMenu, int id, bool enabled)
{
    if (QAction* item = MenuItemOf(subMenu, id)) item->setEnabled(enabled);
}

void WindowCommandBar::PressButton(int id, bool pressed) { ShowState(ButtonOf(id), pressed); }

void WindowCommandBar::CheckMenuItem(int subMenu, int id, bool checked) { ShowState(MenuItemOf(subMenu, id), checked); }

}  // namespace dz
