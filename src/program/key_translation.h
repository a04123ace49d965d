#pragma once

#include "program/view.h"

#include <optional>

class QKeyEvent;

namespace dz {

// A desktop key press as the device would have reported it: a virtual key
// code for the key-down handlers and, where the key types one, a character.
struct TranslatedKey {
    std::optional<int> key;
    std::optional<char16_t> character;
    KeyModifiers modifiers;
};

// The device's hardware buttons sit on function keys: F2 application key 1,
// F3 application key 2, F4 application key 197, F5 action button A, F6 B,
// F7 the third action button, F8 Start.
TranslatedKey TranslateKey(const QKeyEvent& event);

}  // namespace dz
