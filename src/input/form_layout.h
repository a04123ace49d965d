#pragma once

#include "store/field_desc.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace dz {

// The control an input form gives a schema entry, and the fixed controls
// added after them.
enum class ControlKind {
    NumberField,
    CheckBox,
    RadioButton,
    TextField,
    DateField,
    TimeField,
    ChoiceList,
    Label,
    GroupBox,
    MemoField,
    RepeatButton,
    PlainField,
    NoTimeButton,
    TimeButton,
    IconButton,
    OkButton,
    CancelButton,
    ColourList,
    IconDisplay,
};

// A rectangle in form units: x and width in 1/256 of the client width,
// y and height in 1/128 of the view height.
struct FormRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const FormRect&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Where a form rectangle lands in a window whose view area is
// clientWidth × viewHeight and starts `barHeight` pixels from the top.
PixelRect ToPixels(FormRect rect, int clientWidth, int viewHeight, int barHeight);

// Control ids of the fixed controls; schema controls go by their position.
namespace form_id {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int IconDisplay = 1000;
inline constexpr int ColourList = 41000;
inline constexpr int IconButton = 41001;
inline constexpr int TimeButton = 41003;
inline constexpr int NoTimeButton = 41004;
}  // namespace form_id

// The icon display is a fixed 12 × 12 pixels wherever it stands.
inline constexpr int kIconDisplaySize = 12;

// One control of the form, in creation order.
struct FormControl {
    ControlKind kind = ControlKind::PlainField;
    int id = 0;
    FieldSlot slot = FieldSlot::None;  // the record value it shows
    std::u16string_view caption;
    FormRect rect;
    int textLimit = 0;       // edits: the most characters typed; 0 for none
    bool mnemonic = false;   // searched for "&" + letter
    bool focusable = false;  // in the FocusRing
    bool focusSelf = false;  // a mnemonic focuses the control itself
};

// The schema's controls (a check box immediately followed by a label takes
// its caption and rectangle) and then the seven fixed ones.
std::vector<FormControl> BuildFormLayout(Schema schema);

// The memo mode's pad and title line, which belong to no list. The pad ends
// above the OK and ｷｬﾝｾﾙ buttons, which memo mode shows too.
inline constexpr FormRect kMemoPadRect{0, 9, 210, 106};
inline constexpr FormRect kTitleLineRect{0, 0, 220, 9};

// The next (or, backward, the previous) focusable control after `current`,
// wrapping round. With no current control the first focusable one; none
// when `current` cannot take focus or nothing can.
std::optional<std::size_t> NextInFocusRing(const std::vector<FormControl>& controls, std::optional<std::size_t> current,
                                           bool backward);

// The control an Alt+letter reaches: the first mnemonic control whose
// caption holds "&" and the letter (any case); itself when it takes focus
// itself, else the next focusable one after it. None for no match.
std::optional<std::size_t> MnemonicTarget(const std::vector<FormControl>& controls, char16_t letter);

}  // namespace dz
