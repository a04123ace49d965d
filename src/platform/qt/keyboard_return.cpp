/*
 * Reactivates the owner's top-level window unless the owner is null or hidden.
 */
#include "platform/qt/keyboard_return.h"

#include <QWidget>

namespace dz {

void ReturnKeyboardTo(QWidget* owner)
{
    if (owner != nullptr && owner->isVisible()) owner->window()->activateWindow();
}

}  // namespace dz
