#pragma once

#include "input/form_layout.h"

#include <QObject>

#include <cstddef>
#include <optional>

class QKeyEvent;

namespace dz {

class FormEvents;
class InputCommandSink;

// The control a filter watches and whom it tells what happened there.
struct FilterTarget {
    FormEvents& form;
    InputCommandSink& sink;
    std::size_t index;  // the control's place in the form's layout
    int textLimit = 0;  // the most characters a field takes
};

// The key handling every control of the form shares, in place of the
// device's subclass procedures: a focus or a tap makes the control the
// current one, the hardware buttons send Enter, Esc or the full-screen
// toggle, and Alt+letter jumps by mnemonic. Each kind adds its own keys.
class ControlFilter : public QObject {
public:
    ControlFilter(const FilterTarget& target, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // True when the key was used up.
    virtual bool Key(QObject* watched, QKeyEvent& event) = 0;
    virtual void FocusedIn(QObject*) {}

    // Tab (Shift+Tab back), Esc and, unless Enter is a line break, Enter go
    // to the screen; Esc first undoes an edit's last change.
    bool SendCommonKey(QObject* watched, QKeyEvent& event, bool enterBreaksLines);

    FilterTarget target_;
};

// The filter a control of this kind gets, owned by `parent`; none for kinds
// without keys of their own (labels and group boxes).
ControlFilter* MakeControlFilter(const FilterTarget& target, ControlKind kind, QObject* parent);

// The command a hardware button sends from within the form, if any.
std::optional<char16_t> HardwareButtonCommand(const QKeyEvent& event);

}  // namespace dz
