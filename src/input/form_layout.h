#pragma once

#include "store/field_desc.h"
#include "views/render_surface.h"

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

// The pocket screen's view area, a fresh window's, is this wide and this
// tall; its form's rows were drawn for its text.
inline constexpr int kPocketFormWidth = kFreshClientWidth;
inline constexpr int kPocketFormHeight = kFreshViewHeight;

// How the form stands in a view area: the width its x units divide, the
// height its y units divide, and the pixels the memo grows by, moving every
// control below it down, so that the rows keep the height their text needs
// and the memo takes what is left.
struct FormFrame {
    int clientWidth = 0;
    int rowsHeight = 0;
    int stretch = 0;
    int stretchLine = 0;  // in y units: controls from here down move
    int barHeight = 0;

    bool operator==(const FormFrame&) const = default;
};

// The form in a view area, and the part of it the area shows.
struct FormView {
    FormFrame frame;
    int width = 0;  // the whole form
    int height = 0;
    int seenWidth = 0;  // what the area shows of it, beside its scroll bars
    int seenHeight = 0;

    bool ScrollsDown() const { return height > seenHeight; }
    bool ScrollsAcross() const { return width > seenWidth; }
    bool operator==(const FormView&) const = default;
};

// The form in a view area of clientWidth × viewHeight, whose controls' text
// is textGrowth times as tall as the pocket screen's. The form is never
// smaller than the pocket form grown with its text, so that every control
// holds its text; an area smaller than that shows part of it, with a scroll
// bar scrollBarExtent pixels thick along each side the form overflows. In a
// larger area the form reaches across the area and the memo, which ends at
// stretchLine, takes the height left.
FormView FitForm(int clientWidth, int viewHeight, int barHeight, double textGrowth, int stretchLine,
                 int scrollBarExtent);

// Where a form rectangle lands in the frame. A rectangle reaching the
// stretch line grows, one below it moves.
PixelRect ToPixels(FormRect rect, const FormFrame& frame);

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

// The icon display is 12 × 12 pixels at the pocket size, wherever it
// stands.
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

// Where the memo field ends, in y units: what lies below it moves down as
// the memo grows. The form's bottom when it has no memo.
int MemoBottom(const std::vector<FormControl>& controls);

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
