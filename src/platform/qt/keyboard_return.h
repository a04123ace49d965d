#pragma once

class QWidget;

namespace dz {

// After a dialog over `owner` closed: gives the keyboard back to the owner's
// window. Not every window manager does; under twm the next keys would go
// nowhere. Nothing for no owner or a hidden one.
void ReturnKeyboardTo(QWidget* owner);

}  // namespace dz
