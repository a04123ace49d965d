#pragma once

#include "calendar/time_text.h"
#include "input/form_layout.h"
#include "repeat/repeat_rule.h"
#include "store/item_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace dz {

class CodePage;

// What a time field shows for an item without times.
inline constexpr std::u16string_view kNoTimeText = u"None";
// The no-time button's captions: what a press makes of a timed item, and
// of an untimed one.
inline constexpr std::u16string_view kTimesOff = u"指定なし";
inline constexpr std::u16string_view kTimesOn = u"指定あり";

// What one control of the form shows: an edit's or button's text, a check
// box's state.
struct ControlValue {
    std::u16string text;
    bool checked = false;

    bool operator==(const ControlValue&) const = default;
};

// The form as the user sees and changes it, one value per control of the
// layout, with the colour list's row. The memo is the memo field's value,
// or the memo pad's in memo mode.
struct FormState {
    std::vector<ControlValue> values;
    int colourRow = 0;
};

// The form's values for the item. The memo loses its tags, which set the
// item's colour and, when there is an icon tag, its icon.
FormState FormStateOf(const std::vector<FormControl>& layout, ItemRecord& item, const CodePage& codePage,
                      TimeStyle style);

// The rows of the colour list, by colour category.
inline constexpr std::u16string_view kColourRows[] = {u"無し", u"灰色", u"薄青", u"薄赤",
                                                      u"黄色", u"薄緑", u"橙色", u"茶色"};

// The repeat button's caption for a rule.
std::u16string RepeatButtonCaption(const ShortBlob& rule);

// "start - end", or "None" for an item without times.
std::u16string TimeButtonCaption(std::u16string_view start, std::u16string_view end);

// The memo pad's title line: the day (by month name when the settings ask
// for it), the start time of a timed item, the title.
std::u16string MemoTitleLine(const ItemRecord& item, const CodePage& codePage, bool monthNameDate, TimeStyle style);

enum class InputError { None = 0, NoDescription = 1, InvalidTime = 2, InvalidDate = 3 };

// The message an error is reported with, under kInputErrorCaption.
std::u16string_view InputErrorText(InputError error);
inline constexpr std::u16string_view kInputErrorCaption = u"Input Error";

// Reads the form back into the item, in the order of the layout, stopping at
// the first value that is not valid; what was read before it stays in the
// item. The memo gets the icon tag (and the icon is then forgotten) and the
// colour tag of the colour row. The title must hold something other than
// blanks.
InputError ReadFormState(const std::vector<FormControl>& layout, const FormState& form, const CodePage& codePage,
                         TimeStyle style, ItemRecord& item);

// The tidying a valid item gets before it is written: an end before the
// start moves to the start, no days become one day, the key date becomes
// the first date, and the lead time is at most four hours.
void TidyCommittedItem(ItemRecord& item);

// The rule the repeat dialog's values make: none for the kind None.
ShortBlob PackRepeatRule(const RepeatRule& working);

}  // namespace dz
