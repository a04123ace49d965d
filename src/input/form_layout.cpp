/*
 * Turns a schema into the input form's ordered list of controls and places them on screen.
 * BuildFormLayout gives each schema entry a control kind, merges a check box with the label after
 * it, and appends seven fixed controls. The focus ring and the mnemonic lookup walk that list by
 * index. FitForm sizes the form against the window and its scroll bars, and the frame-based
 * ToPixels uses that frame to move or stretch rectangles around the memo's bottom line.
 */
#include "input/form_layout.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// Schema types with no case here become plain fields.
ControlKind KindOf(FieldType type)
{
    switch (type) {
    case FieldType::SmallNumber: return ControlKind::NumberField;
    case FieldType::FlagA: return ControlKind::CheckBox;
    case FieldType::FlagB: return ControlKind::RadioButton;
    case FieldType::Number16:
    case FieldType::Number32:
    case FieldType::ShortText: return ControlKind::TextField;
    case FieldType::Date: return ControlKind::DateField;
    case FieldType::Time: return ControlKind::TimeField;
    case FieldType::Choice: return ControlKind::ChoiceList;
    case FieldType::Label: return ControlKind::Label;
    case FieldType::GroupBox: return ControlKind::GroupBox;
    case FieldType::LongText: return ControlKind::MemoField;
    case FieldType::ShortBlob: return ControlKind::RepeatButton;
    default: return ControlKind::PlainField;
    }
}

bool IsEdit(ControlKind kind)
{
    switch (kind) {
    case ControlKind::NumberField:
    case ControlKind::TextField:
    case ControlKind::DateField:
    case ControlKind::TimeField:
    case ControlKind::MemoField: return true;
    default: return false;
    }
}

bool IsCheck(ControlKind kind) { return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton; }

bool IsCaptionOnly(ControlKind kind) { return kind == ControlKind::Label || kind == ControlKind::GroupBox; }

constexpr std::uint32_t kLastFormType = 18;
// The y units of the whole view height.
constexpr int kFormUnitsDown = 128;

FormControl Fixed(ControlKind kind, int id, FormRect rect, std::u16string_view caption)
{
    // Fixed controls are all mnemonic, focusable and focus themselves, with no field slot and no
    // text limit.
    return {kind, id, FieldSlot::None, caption, rect, 0, true, true, true};
}

char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool HasMnemonic(std::u16string_view caption, char16_t letter)
{
    // Stopping one short of the end ignores a trailing "&"; only ASCII letters are folded to lower
    // case.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && Lower(caption[i + 1]) == Lower(letter)) return true;
    }
    return false;
}

}  // namespace

PixelRect ToPixels(FormRect rect, int clientWidth, int viewHeight, int barHeight)
{
    // The shifts divide by 256 and 128, dropping fractions: with clientWidth 240, x 128 lands at
    // pixel 120; with viewHeight 300, y 64 lands 150 pixels below the bar.
    return {(clientWidth * rect.x) >> 8, barHeight + ((viewHeight * rect.y) >> 7), (clientWidth * rect.width) >> 8,
            (viewHeight * rect.height) >> 7};
}

FormView FitForm(int clientWidth, int viewHeight, int barHeight, double textGrowth, int stretchLine,
                 int scrollBarExtent)
{
    const int neededWidth = static_cast<int>(std::lround(kPocketFormWidth * textGrowth));
    const int neededHeight = static_cast<int>(std::lround(kPocketFormHeight * textGrowth));
    bool scrollsDown = neededHeight > viewHeight;
    bool scrollsAcross = neededWidth > clientWidth;
    // A scroll bar takes room from the other side, which may then overflow
    // too.
    scrollsAcross = scrollsAcross || (scrollsDown && neededWidth > clientWidth - scrollBarExtent);
    // Reassessed after the across test, since a bar along the bottom can push the rows past the
    // shortened height.
    scrollsDown = scrollsDown || (scrollsAcross && neededHeight > viewHeight - scrollBarExtent);
    // For a form needing 300 × 400 in 310 × 380 with 16-pixel bars: 400 > 380 scrolls down, then
    // 300 > 294 scrolls across, showing 294 × 364.
    FormView view;
    view.seenWidth = std::max(0, clientWidth - (scrollsDown ? scrollBarExtent : 0));
    view.seenHeight = std::max(0, viewHeight - (scrollsAcross ? scrollBarExtent : 0));
    view.width = std::max(view.seenWidth, neededWidth);
    view.height = std::max(view.seenHeight, neededHeight);
    // The stretch is the height beyond what the rows need, so it is zero whenever the form scrolls
    // down; x units divide the whole form width.
    view.frame = {view.width, neededHeight, view.height - neededHeight, stretchLine, barHeight};
    return view;
}

PixelRect ToPixels(FormRect rect, const FormFrame& frame)
{
    PixelRect pixels = ToPixels(rect, frame.clientWidth, frame.rowsHeight, frame.barHeight);
    if (rect.y >= frame.stretchLine)
        pixels.top += frame.stretch;
    else if (rect.y + rect.height >= frame.stretchLine)
        pixels.height += frame.stretch;
    return pixels;
}

std::vector<FormControl> BuildFormLayout(Schema schema)
{
    std::vector<FormControl> controls;
    // An End entry or the schema's end stops the walk; width-zero entries are skipped.
    for (std::size_t i = 0; i < schema.size() && schema[i].type != FieldType::End; ++i) {
        const FieldDesc& entry = schema[i];
        if (entry.width == 0 || static_cast<std::uint32_t>(entry.type) > kLastFormType) continue;
        FormControl control;
        control.kind = KindOf(entry.type);
        // Ids count the kept controls, so they follow the position in the result, not in the
        // schema.
        control.id = static_cast<int>(controls.size());
        control.slot = entry.slot;
        control.caption = entry.caption;
        control.rect = {entry.x, entry.y, entry.width, entry.height};
        // The label is consumed by advancing i, so it never becomes a control of its own.
        if (IsCheck(control.kind) && i + 1 < schema.size() && schema[i + 1].type == FieldType::Label) {
            const FieldDesc& label = schema[++i];
            control.caption = label.caption;
            control.rect = {label.x, label.y, label.width, label.height};
        }
        if (IsEdit(control.kind)) control.textLimit = static_cast<int>(entry.size);
        control.mnemonic = IsCheck(control.kind) || IsCaptionOnly(control.kind);
        control.focusable = !IsCaptionOnly(control.kind);
        control.focusSelf = IsCheck(control.kind);
        controls.push_back(control);
    }
    controls.push_back(Fixed(ControlKind::NoTimeButton, form_id::NoTimeButton, {4, 116, 74, 10}, u"指定なし"));
    controls.push_back(Fixed(ControlKind::TimeButton, form_id::TimeButton, {100, 15, 150, 9}, u"8:00 - 9:00"));
    controls.push_back(Fixed(ControlKind::IconButton, form_id::IconButton, {200, 39, 50, 9}, u"ｱｲｺﾝ"));
    controls.push_back(Fixed(ControlKind::OkButton, form_id::Ok, {130, 116, 60, 10}, u"OK"));
    controls.push_back(Fixed(ControlKind::CancelButton, form_id::Cancel, {190, 116, 60, 10}, u"ｷｬﾝｾﾙ"));
    controls.push_back(Fixed(ControlKind::ColourList, form_id::ColourList, {200, 27, 50, 58}, {}));
    controls.push_back(Fixed(ControlKind::IconDisplay, form_id::IconDisplay, {176, 40, 0, 0}, {}));
    return controls;
}

int MemoBottom(const std::vector<FormControl>& controls)
{
    // The first memo field decides; a form without one returns the full 128 y units.
    for (const FormControl& control : controls)
        if (control.kind == ControlKind::MemoField) return control.rect.y + control.rect.height;
    return kFormUnitsDown;
}

std::optional<std::size_t> NextInFocusRing(const std::vector<FormControl>& controls, std::optional<std::size_t> current,
                                           bool backward)
{
    const std::size_t count = controls.size();
    if (!current) {
        for (std::size_t i = 0; i < count; ++i) {
            if (controls[i].focusable) return i;
        }
        return std::nullopt;
    }
    if (*current >= count || !controls[*current].focusable) return std::nullopt;
    // Steps run up to count, so the last lands back on current: a lone focusable control is its
    // own next.
    for (std::size_t step = 1; step <= count; ++step) {
        // Adding count before subtracting keeps the unsigned index from wrapping; with 5 controls,
        // current 0 backward gives 4.
        const std::size_t i = backward ? (*current + count - step) % count : (*current + step) % count;
        if (controls[i].focusable) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> MnemonicTarget(const std::vector<FormControl>& controls, char16_t letter)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Only the first caption holding the mnemonic is tried; a later match is never reached.
        if (!controls[i].mnemonic || !HasMnemonic(controls[i].caption, letter)) continue;
        if (controls[i].focusSelf) return i;
        const std::size_t count = controls.size();
        // Stopping before count steps never returns to the matched control, so with a label
        // "&Name" at 3 and an edit at 4, Alt+N gives 4.
        for (std::size_t step = 1; step < count; ++step) {
            if (controls[(i + step) % count].focusable) return (i + step) % count;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace dz
