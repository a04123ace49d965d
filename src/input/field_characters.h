#pragma once

#include <string>

namespace dz {

// What an edit field does with one typed character.
struct FieldCharacter {
    enum class Action {
        Type,    // insert `typed`
        Drop,    // swallow the character
        Step,    // change the value by `step` units
        PassOn,  // leave it to the edit's standard handling
    };
    Action action = Action::Drop;
    std::u16string typed;
    int step = 0;

    bool operator==(const FieldCharacter&) const = default;
};

// Full-width digits and Latin letters as their ASCII forms; others unchanged.
char16_t HalfWidth(char16_t character);

// A number field: digits; "+" or ";" one up, "-" one down.
FieldCharacter NumberFieldCharacter(char16_t character);

// The form's date field: digits and "/"; ";" one day later, "+" a week
// later, "-" one day earlier, "=" a week earlier.
FieldCharacter FormDateFieldCharacter(char16_t character);

// The repeat dialog's date fields: digits and "/"; "+" or ";" one day
// later, "-" one day earlier.
FieldCharacter DialogDateFieldCharacter(char16_t character);

// The repeat dialog's day and interval fields: digits; "+" or ";" one up,
// "-" one down.
FieldCharacter DayFieldCharacter(char16_t character);

// What a time field does with a character, given whether it is fresh (just
// focused, its text about to be replaced) and whether it shows "None".
struct TimeCharacter {
    FieldCharacter field;
    bool emptiesEnd = false;  // a new start time is begun: the end field is emptied
    bool makesTimed = false;  // the item gets times again
    bool clearsFresh = false;
    bool leaves = false;  // Tab or Enter: the field is checked and left

    bool operator==(const TimeCharacter&) const = default;
};
TimeCharacter TimeFieldCharacter(char16_t character, bool fresh, bool showsNone);

}  // namespace dz
