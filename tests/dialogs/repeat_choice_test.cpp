/*
 * Tests the pure logic behind the repeat dialog: which controls each repeat kind enables, the
 * unit, caption and day text shown for a kind, and how AcceptRepeatEntry turns the edit texts of a
 * RepeatEntry into a RepeatRule or the RepeatError for a wrong value. Each error case builds its
 * entry from EntryOf and swaps a single text with With, so a failing case differs from the valid
 * base in one field only.
 */
#include "dialogs/input/repeat_choice.h"

#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using repeat_test::Date;

TEST(RepeatChoice, EachKindEnablesItsControls)
{
    using K = RepeatKind;
    // Among these rows the by-date flag changes the result only for Monthly and Yearly; None
    // enables nothing even with it set.
    EXPECT_EQ(EnabledRepeatControls(K::None, true), (RepeatControls{}));
    EXPECT_EQ(EnabledRepeatControls(K::Daily, true), (RepeatControls{true, false, false, false, false, false}));
    EXPECT_EQ(EnabledRepeatControls(K::Weekly, false), (RepeatControls{true, false, false, false, true, false}));
    EXPECT_EQ(EnabledRepeatControls(K::Monthly, true), (RepeatControls{true, true, true, false, false, false}));
    EXPECT_EQ(EnabledRepeatControls(K::Monthly, false), (RepeatControls{true, true, false, true, true, false}));
    EXPECT_EQ(EnabledRepeatControls(K::Yearly, true), (RepeatControls{true, true, true, false, false, false}));
    EXPECT_EQ(EnabledRepeatControls(K::Yearly, false), (RepeatControls{true, true, false, true, true, true}));
    EXPECT_EQ(RepeatUnit(K::None), u"日間");
    EXPECT_EQ(RepeatUnit(K::Monthly), u"月間");
    EXPECT_EQ(ByDateCaption(K::Yearly), u"日付ごと(&D)");
    EXPECT_EQ(ByDateCaption(K::Monthly), u"毎月日(&B)");
    // Yearly shows the month and day of the year-less date, Monthly only its day: 11/28 gives
    // "11/28" and "28".
    EXPECT_EQ(DayEditText(K::Yearly, repeat_test::YearLess(11, 28)), u"11/28");
    EXPECT_EQ(DayEditText(K::Monthly, repeat_test::YearLess(11, 28)), u"28");
}

// The entry a new item dated 2001/11/20 opens the dialog with.
RepeatEntry EntryOf(RepeatKind kind, bool byDate)
{
    RepeatEntry entry;
    entry.kind = kind;
    entry.byDate = byDate;
    entry.dayText = u"20";
    entry.startText = u"2001/11/20";
    entry.endText = u"2002/11/20";
    entry.intervalText = u"1";
    return entry;
}

// One row of the table below: a label for the trace, the entry, and the expected error, where
// nullopt means the entry is accepted.
struct ErrorCase {
    const char* what;
    RepeatEntry entry;
    std::optional<RepeatError> error;
};

// Copies the entry and replaces the one text field the member pointer names, so each row states
// only what it breaks.
RepeatEntry With(RepeatEntry entry, std::u16string RepeatEntry::*text, std::u16string value)
{
    entry.*text = std::move(value);
    return entry;
}

TEST(RepeatChoice, OkNamesTheFirstWrongValue)
{
    using K = RepeatKind;
    RepeatEntry weeklyWithDay = EntryOf(K::Weekly, false);
    // Tuesday alone is enough weekdays for Weekly; without any weekday the bare weekly entry gives
    // NoDays.
    weeklyWithDay.weekdays = repeat_test::Tuesday;
    const ErrorCase cases[] = {
        {"none still checks its texts", With(EntryOf(K::None, false), &RepeatEntry::dayText, u"x"),
         RepeatError::BadDay},
        {"end of a leap day a year on", With(EntryOf(K::Daily, true), &RepeatEntry::endText, u"2001/2/29"),
         RepeatError::BadEnd},
        {"bad start", With(EntryOf(K::Daily, true), &RepeatEntry::startText, u"2001/11/31"), RepeatError::BadStart},
        {"interval 0", With(EntryOf(K::Daily, true), &RepeatEntry::intervalText, u"0"), RepeatError::BadInterval},
        {"interval not a number", With(EntryOf(K::Daily, true), &RepeatEntry::intervalText, u"x"),
         RepeatError::BadInterval},
        {"weekly without weekday", EntryOf(K::Weekly, false), RepeatError::NoDays},
        {"weekly with weekday", weeklyWithDay, std::nullopt},
        {"daily never lacks days", EntryOf(K::Daily, false), std::nullopt},
        {"monthly by position without week", EntryOf(K::Monthly, false), RepeatError::NoDays},
        {"monthly by date", EntryOf(K::Monthly, true), std::nullopt},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rule per row keeps a rule filled by an earlier accepted row from affecting the
        // next one.
        RepeatRule working;
        EXPECT_EQ(AcceptRepeatEntry(c.entry, working), c.error);
    }
    EXPECT_EQ(RepeatErrorText(RepeatError::NoDays), u"ﾁｪｯｸﾎﾞｯｸｽを指定して下さい。");
}

TEST(RepeatChoice, TheStartBecomesTheFirstOccurrence)
{
    RepeatEntry entry = EntryOf(RepeatKind::Monthly, false);
    entry.weeks = repeat_test::SecondWeek;
    entry.weekdays = repeat_test::Tuesday;
    RepeatRule working;
    ASSERT_EQ(AcceptRepeatEntry(entry, working), std::nullopt);
    // Second week and Tuesday, typed start 2001/11/20: November 2001's Tuesdays are the 6th, 13th,
    // 20th and 27th, so the start moves back to the second one, the 13th.
    EXPECT_EQ(working.start, Date(2001, 11, 13));
    EXPECT_TRUE(working.byPosition);

    entry = EntryOf(RepeatKind::Daily, true);
    entry.intervalText = u"300";
    entry.dayText = u"2001/11/28";
    ASSERT_EQ(AcceptRepeatEntry(entry, working), std::nullopt);
    // Only the low byte is kept: 300 - 256 = 44.
    EXPECT_EQ(working.interval, 300 % 256);
    EXPECT_EQ(working.monthDay, repeat_test::YearLess(11, 28));
    entry.dayText = u"5";
    ASSERT_EQ(AcceptRepeatEntry(entry, working), std::nullopt);
    // A bare day keeps month 11 and changes only the day.
    EXPECT_EQ(working.monthDay, repeat_test::YearLess(11, 5));
}

}  // namespace
}  // namespace dz
