#pragma once

#include <cstddef>

namespace dz {

// What a time field's keys ask of the form.
enum class TimeEvent {
    StepForward,   // later by HourStep; a start takes its end along
    StepBack,      // earlier by HourStep, likewise
    StartRetyped,  // a fresh start got its first digit: the end is typed anew
    BecameTimed,   // a digit typed into an untimed item: both fields start empty
    Left,          // the keyboard leaves the field: its text becomes a whole time
    TimesToggled,  // the item switches between timed and untimed
};

// The form as its controls' event filters reach it: they say what happened
// to a control, and the form changes its own state.
class FormEvents {
public:
    virtual void ControlFocused(std::size_t index) = 0;
    // Alt and a letter: the control whose caption has that mnemonic.
    virtual void FocusMnemonic(char16_t letter) = 0;
    virtual void TimeFieldChanged(std::size_t field, TimeEvent event) = 0;

protected:
    ~FormEvents() = default;
};

}  // namespace dz
