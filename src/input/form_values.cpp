/*
 * Converts between a stored item and the form's values. FormStateOf turns each layout control into
 * one ControlValue, numbers as decimal text, times and dates as formatted text, and the memo with
 * its tags split off into the item's colour and icon. ReadFormState goes the other way in layout
 * order, parsing and narrowing each value into its slot and stopping at the first bad date or
 * time. The remaining functions build the captions and the memo pad's title line, tidy an item
 * before it is written and pack the repeat dialog's rule.
 */
#include "input/form_values.h"

#include "calendar/date_text.h"
#include "calendar/line_breaks.h"
#include "calendar/text_convert.h"
#include "input/time_steps.h"
#include "repeat/repeat_rule_names.h"
#include "seams/code_page.h"
#include "store/memo_tags.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace dz {
namespace {

// Widens byte by byte, so it only suits ASCII text such as std::to_string and snprintf digits.
std::u16string Widened(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

std::u16string Decimal(long long value) { return Widened(std::to_string(value)); }

// The leading decimal number of a text, as C's atoi reads it: blanks, an
// optional sign, digits. Clamped far below overflow.
long long LeadingNumber(std::u16string_view text)
{
    // Parsing stops at the first non-digit, so "12ab" gives 12, " -7" gives -7, and "", "+" or
    // "abc" give 0.
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Each step is capped at 2^40, so a long run of digits cannot overflow long long.
        value = std::min<long long>(value * 10 + (text[i] - u'0'), 1LL << 40);
    }
    return negative ? -value : value;
}

// Returns the whole text when it is shorter than `most`; callers use it to bound how much of a
// typed value they read.
std::u16string_view Prefix(std::u16string_view text, std::size_t most)
{
    return text.substr(0, std::min(text.size(), most));
}

// The integer values of the record that number and flag controls show.
long long NumberIn(const ItemRecord& item, FieldSlot slot)
{
    // Slots without an integer value, such as Title and Location, read as 0.
    switch (slot) {
    case FieldSlot::AlarmEnabled: return item.AlarmEnabled;
    case FieldSlot::LeadTime: return item.LeadTime;
    case FieldSlot::ConsecutiveDays: return item.ConsecutiveDays;
    case FieldSlot::ShowInMonth: return item.ShowInMonth;
    case FieldSlot::ShowInWeek: return item.ShowInWeek;
    case FieldSlot::ShowInDay: return item.ShowInDay;
    case FieldSlot::Gray: return item.Gray;
    case FieldSlot::ToDo: return item.ToDo;
    case FieldSlot::Secret: return item.Secret;
    case FieldSlot::HasTime: return item.HasTime;
    case FieldSlot::StartTime: return item.StartTime;
    case FieldSlot::EndTime: return item.EndTime;
    case FieldSlot::ItemDate: return item.ItemDate;
    case FieldSlot::KeyDate: return item.KeyDate;
    case FieldSlot::Serial: return item.Serial;
    default: return 0;
    }
}

// Stores the value in the slot's own width, as a C assignment would.
void SetNumber(ItemRecord& item, FieldSlot slot, long long value)
{
    // The casts wrap rather than clamp: 300 typed as LeadTime stores 44 in its uint8_t. Slots not
    // listed are left unchanged.
    switch (slot) {
    case FieldSlot::AlarmEnabled: item.AlarmEnabled = static_cast<std::int32_t>(value); break;
    case FieldSlot::LeadTime: item.LeadTime = static_cast<std::uint8_t>(value); break;
    case FieldSlot::ConsecutiveDays: item.ConsecutiveDays = static_cast<std::uint8_t>(value); break;
    case FieldSlot::ShowInMonth: item.ShowInMonth = static_cast<std::int32_t>(value); break;
    case FieldSlot::ShowInWeek: item.ShowInWeek = static_cast<std::int32_t>(value); break;
    case FieldSlot::ShowInDay: item.ShowInDay = static_cast<std::int32_t>(value); break;
    case FieldSlot::Gray: item.Gray = static_cast<std::int32_t>(value); break;
    case FieldSlot::ToDo: item.ToDo = static_cast<std::int32_t>(value); break;
    case FieldSlot::Secret: item.Secret = static_cast<std::int32_t>(value); break;
    case FieldSlot::HasTime: item.HasTime = static_cast<std::uint8_t>(value); break;
    case FieldSlot::StartTime: item.StartTime = static_cast<std::uint16_t>(value); break;
    case FieldSlot::EndTime: item.EndTime = static_cast<std::uint16_t>(value); break;
    case FieldSlot::ItemDate: item.ItemDate = static_cast<std::uint16_t>(value); break;
    case FieldSlot::KeyDate: item.KeyDate = static_cast<std::uint16_t>(value); break;
    case FieldSlot::Serial: item.Serial = static_cast<std::uint32_t>(value); break;
    default: break;
    }
}

// The short texts of the record: their buffer and its size without the
// terminating zero.
std::pair<char*, std::size_t> TextIn(ItemRecord& item, FieldSlot slot)
{
    // Every other slot returns a null buffer, which ReadFormState and FormStateOf take to mean a
    // numeric slot.
    if (slot == FieldSlot::Title) return {item.Title, kTitleSize};
    if (slot == FieldSlot::Location) return {item.Location, kLocationSize};
    return {nullptr, 0};
}

// Tags take 9 bytes each; the text before them is cut so that both always
// fit, rather than losing the colour of a long memo.
constexpr std::size_t kTagRoom = 2 * kMemoTagLength;

// The body is converted with CR-LF line breaks into at most kMemoSize - kTagRoom + 1 bytes. The
// icon and colour tags are built on empty text and appended, and the result is clipped to
// kMemoSize.
void StoreMemo(ItemRecord& item, std::u16string_view text, int colour, const CodePage& codePage)
{
    char body[kMemoSize + 1];
    const int bodyLength = ToMultiByte(codePage, WithCrLf(text), body, static_cast<int>(kMemoSize - kTagRoom + 1));
    const std::string tags = codePage.ToMultiByte(MemoWithTags({}, item.ItemIcon, colour));
    // A negative length from a failed conversion counts as an empty body, so only the tags are
    // stored.
    std::string memo(body, static_cast<std::size_t>(std::max(bodyLength, 0)));
    memo += tags;
    // The memo is reset before copying, so bytes past the new length do not keep an older, longer
    // memo.
    item.Memo = LongText{};
    item.Memo.length = static_cast<std::uint16_t>(std::min(memo.size(), kMemoSize));
    std::copy_n(memo.begin(), item.Memo.length, item.Memo.bytes);
    item.ItemColor = colour;
    // The icon now lives in the memo's tag, so the field is cleared; FormStateOf restores it from
    // that tag.
    item.ItemIcon = -1;
}

// A colour outside the colour list's rows falls back to row 0, so 9 or -1 both show the first row.
int ColourRowOf(int colour) { return colour >= 0 && colour < static_cast<int>(std::size(kColourRows)) ? colour : 0; }

}  // namespace

// The item is taken non-const because reading the memo's tags overwrites ItemColor and, when an
// icon tag exists, ItemIcon.
FormState FormStateOf(const std::vector<FormControl>& layout, ItemRecord& item, const CodePage& codePage,
                      TimeStyle style)
{
    FormState form;
    form.values.resize(layout.size());
    // The two time texts are kept for the second pass, because the time button may come before the
    // time fields in the layout.
    std::u16string startText;
    std::u16string endText;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const FormControl& control = layout[i];
        ControlValue& value = form.values[i];
        switch (control.kind) {
        case ControlKind::NumberField:
        case ControlKind::TextField:
            // Title and Location come from their code-page buffers; every other text or number
            // field shows its slot's integer in decimal.
            if (control.slot == FieldSlot::Title || control.slot == FieldSlot::Location) {
                value.text = ToWide(codePage, TextIn(item, control.slot).first);
            } else {
                value.text = Decimal(NumberIn(item, control.slot));
            }
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: value.checked = NumberIn(item, control.slot) != 0; break;
        case ControlKind::DateField:
            value.text = FormatDate(static_cast<PackedDate>(NumberIn(item, control.slot)));
            break;
        case ControlKind::TimeField:
            // An untimed item shows "None" in both time fields whatever times it stores.
            value.text = item.HasTime != 0 ? FormatTime(static_cast<PackedTime>(NumberIn(item, control.slot)), style)
                                           : std::u16string(kNoTimeText);
            (control.slot == FieldSlot::StartTime ? startText : endText) = value.text;
            break;
        case ControlKind::MemoField: {
            // The stored length is capped at kMemoSize, so a record claiming more does not read
            // past the buffer.
            const std::u16string memo =
                ToWide(codePage, std::string_view(item.Memo.bytes, std::min<std::size_t>(item.Memo.length, kMemoSize)));
            std::u16string_view shown = memo;
            // TakeMemoTags removes the tags from `shown`. The colour is always taken from them;
            // the icon only when an icon tag is present.
            const MemoTags tags = TakeMemoTags(shown);
            item.ItemColor = tags.color;
            if (tags.icon != -1) item.ItemIcon = tags.icon;
            value.text = shown;
            break;
        }
        case ControlKind::RepeatButton: value.text = RepeatButtonCaption(item.RepeatRule); break;
        case ControlKind::Label:
        case ControlKind::GroupBox:
        case ControlKind::NoTimeButton:
        case ControlKind::IconButton:
        case ControlKind::OkButton:
        // Static controls and buttons show their layout caption.
        case ControlKind::CancelButton: value.text = control.caption; break;
        default: break;
        }
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].kind == ControlKind::TimeButton) form.values[i].text = TimeButtonCaption(startText, endText);
    }
    form.colourRow = ColourRowOf(item.ItemColor);
    return form;
}

std::u16string RepeatButtonCaption(const ShortBlob& rule)
{
    // An empty rule means no repeat, shown as "None".
    if (rule.length == 0) return std::u16string(kNoTimeText);
    return std::u16string(RepeatKindName(DecodeRepeatRule(rule).kind));
}

std::u16string TimeButtonCaption(std::u16string_view start, std::u16string_view end)
{
    // Any start beginning with "None" gives "None"; otherwise "9:00" and "10:00" give "9:00 -
    // 10:00".
    if (start.starts_with(kNoTimeText)) return std::u16string(kNoTimeText);
    std::u16string caption(start);
    caption += u" - ";
    caption += end;
    return caption;
}

std::u16string MemoTitleLine(const ItemRecord& item, const CodePage& codePage, bool monthNameDate, TimeStyle style)
{
    const PackedDate key = item.KeyDate;
    const int month = MonthOf(key);
    char date[48];
    std::u16string line;
    // A month outside 1 to 12 falls back to the numeric form even when month names are asked for.
    if (monthNameDate && month >= 1 && month <= 12) {
        line = MonthNames[static_cast<std::size_t>(month - 1)];
        // %2.2d pads the year's last two digits, so a year ending in 7 prints "07".
        std::snprintf(date, sizeof date, " %d, %2.2d ", DayOf(key), YearOf(key) % 100);
    } else {
        // The numeric form is unpadded year/month/day followed by a blank.
        std::snprintf(date, sizeof date, "%d/%d/%d ", YearOf(key), month, DayOf(key));
    }
    line += Widened(date);
    if (item.HasTime != 0) {
        line += FormatTime(item.StartTime, style);
        line += u" ";
    }
    line += ToWide(codePage, item.Title);
    return line;
}

std::u16string_view InputErrorText(InputError error)
{
    switch (error) {
    case InputError::NoDescription: return u"No Description";
    case InputError::InvalidTime: return u"Invalid Time";
    case InputError::InvalidDate: return u"Invalid Date";
    default: return {};
    }
}

// Time fields each set HasTime, so when both are present the one later in the layout decides it. A
// bad date or time returns at once, leaving later controls unread.
InputError ReadFormState(const std::vector<FormControl>& layout, const FormState& form, const CodePage& codePage,
                         TimeStyle style, ItemRecord& item)
{
    constexpr std::size_t kNumberChars = 16;
    constexpr std::size_t kDateChars = 12;
    constexpr std::size_t kTimeChars = 8;
    constexpr std::size_t kTextChars = 256;
    for (std::size_t i = 0; i < layout.size() && i < form.values.size(); ++i) {
        const FormControl& control = layout[i];
        const ControlValue& value = form.values[i];
        switch (control.kind) {
        case ControlKind::NumberField:
        case ControlKind::TextField:
            if (auto [buffer, size] = TextIn(item, control.slot); buffer != nullptr) {
                // The buffer gets size + 1 bytes of room, its text size plus the terminator, and
                // at most 256 characters of the value are converted.
                ToMultiByte(codePage, Prefix(value.text, kTextChars), buffer, static_cast<int>(size + 1));
            } else {
                // Only the first 16 characters are read and the leading number is narrowed into
                // the slot, so "abc" stores 0.
                SetNumber(item, control.slot, LeadingNumber(Prefix(value.text, kNumberChars)));
            }
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: SetNumber(item, control.slot, value.checked ? 1 : 0); break;
        case ControlKind::DateField: {
            const std::optional<PackedDate> date = ParseDate(Prefix(value.text, kDateChars));
            // A date is rejected when it fails to parse, is below 512 or has month 0; nothing is
            // stored for it.
            if (!date || *date < 512 || MonthOf(*date) == 0) return InputError::InvalidDate;
            SetNumber(item, control.slot, *date);
            break;
        }
        case ControlKind::TimeField: {
            const std::u16string_view text = Prefix(value.text, kTimeChars);
            // "None" marks the item untimed and leaves the stored time as it was.
            if (text == kNoTimeText) {
                item.HasTime = 0;
                break;
            }
            item.HasTime = 1;
            const std::optional<PackedTime> time = ParseTime(text, style);
            // HasTime is already 1 when a time fails here, so the item is left marked timed along
            // with the error.
            if (!time || *time > kLatestTime) return InputError::InvalidTime;
            SetNumber(item, control.slot, *time);
            break;
        }
        case ControlKind::MemoField:
            // The colour row is clamped again, so an out-of-range row from the form stores colour
            // 0.
            StoreMemo(item, Prefix(value.text, kMemoSize), ColourRowOf(form.colourRow), codePage);
            break;
        default: break;
        }
    }
    const std::string_view title(item.Title);
    // Only ' ' counts as blank, and this runs after every field is read, so the title typed into
    // the form is the one checked.
    if (title.find_first_not_of(' ') == std::string_view::npos) return InputError::NoDescription;
    return InputError::None;
}

void TidyCommittedItem(ItemRecord& item)
{
    constexpr std::uint8_t kLongestLead = 240;
    // An end before its start is raised to it: start 10, end 8 gives end 10.
    if (item.EndTime < item.StartTime) item.EndTime = item.StartTime;
    if (item.ConsecutiveDays == 0) item.ConsecutiveDays = 1;
    item.KeyDate = item.ItemDate;
    item.LeadTime = std::min(item.LeadTime, kLongestLead);
}

ShortBlob PackRepeatRule(const RepeatRule& working)
{
    // The kind None packs to an empty blob, which RepeatButtonCaption shows as "None".
    if (working.kind == RepeatKind::None) return ShortBlob{};
    RepeatRule rule = working;
    rule.present = true;
    return EncodeRepeatRule(rule);
}

}  // namespace dz
