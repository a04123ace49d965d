/*
 * Tests FindItem on a schedule opened in a StoreBench. SetUp stores eight items, among them one
 * shown only by the week view, one marked secret and two on the calendar's last days, then parks
 * the grid cursor far away. Each search goes through the fixture's Find, which puts the text and
 * fields into Settings and hands FindItem the bench's stores, code page, fake UI and the grid. A
 * hit is checked by the item loaded into bench.item, the returned key, the cursor moved to its day
 * and no message box.
 */
#include "find/find_item.h"

#include "settings/settings.h"
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace store_test;
using testing::ElementsAre;

constexpr std::uint16_t kLastDay = MakePackedDate(2077, 12, 31);
constexpr std::uint16_t kDayBeforeLast = MakePackedDate(2077, 12, 30);
// Ten times 64, in the same form as kStartOfDay.
constexpr std::uint16_t kTen = 10 * 64;
constexpr std::uint16_t kStartOfDay = 8 * 64;  // DefStartTime:00

struct Shown {
    int month = 1;
    int week = 1;
    int day = 1;
};

// Builds an item through the bench's Item, then sets its memo and its month, week and day view
// flags; the default memo holds only a colour tag.
ItemRecord Stored(std::uint16_t date, std::string_view title, std::uint8_t hasTime, std::uint16_t start,
                  std::uint32_t serial, Shown shown = {}, std::string_view memo = "<col#000>")
{
    ItemRecord item = Item(date, title, hasTime, start, serial);
    record_test::SetMemo(item.Memo, memo);
    item.ShowInMonth = shown.month;
    item.ShowInWeek = shown.week;
    item.ShowInDay = shown.day;
    return item;
}

constexpr FindPlace FromScheduleView(RecordKey selection)
{
    // The selection is the key a Next search starts after; items are filtered as the day view
    // shows them.
    return {selection, false, FindFilter::Day, ShownRows::Six};
}

constexpr FindPlace FromMonthView(std::uint16_t cursorDate)
{
    // The key is the cursor's day at kStartOfDay with serial 0; under the Month filter the cases
    // expect Next to start on the following day.
    return {{cursorDate, 1, kStartOfDay, 0}, true, FindFilter::Month, ShownRows::Five};
}

// Serial 0 belongs to no stored item, so this key selects no row.
constexpr RecordKey kNoSelection{kDay1, 0, 0, 0};

class FindItemTest : public testing::Test {
protected:
    void SetUp() override
    {
        ItemRecord secret = Stored(kDay3, "secret dentist", 1, kTen, 6);
        secret.Secret = 1;
        bench.OpenSchedule(ScheduleOf({
            Stored(kDay1, "Lunch", 0, 0, 7),
            Stored(kDay1, "Dentist appointment", 1, kNine, 2),
            Stored(kDay1, "Project meeting", 1, 13 * 64, 3, {}, "agenda<col#002>"),
            Stored(kDay2, "DENTIST again", 0, 0, 4),
            Stored(kDay3, "hidden", 1, kStartOfDay, 5, {0, 1, 0}),
            secret,
            Stored(kDayBeforeLast, "Year end", 0, 0, 8),
            Stored(kLastDay, "Last day", 0, 0, 9),
        }));
        // Boxes shown while opening are cleared, so each test sees only those of its search.
        bench.ui.boxes.clear();
        // The cursor starts on a date far from every item, so a cursor on an item's day shows the
        // search moved it.
        grid.SetGridPackedDate(kAway, ShownRows::Five);
    }

    std::optional<RecordKey> Find(FindMode mode, const FindPlace& place, std::u16string_view text,
                                  FindFields fields = {true, true, true})
    {
        settings.FindText = text;
        settings.FindTitle = fields.title;
        settings.FindLocation = fields.location;
        settings.FindNote = fields.memo;
        // Every field is written each call, since the same settings object is reused across the
        // table's cases.
        return FindItem(mode, place, settings, {bench.main, bench.item, bench.codePage, bench.ui, grid});
    }

    static constexpr std::uint16_t kAway = MakePackedDate(1990, 5, 5);
    StoreBench bench;
    Settings settings;
    CalendarGrid grid;
};

struct FindCase {
    const char* why;
    FindMode mode;
    FindPlace place;
    const char16_t* text;
    FindFields fields;
    const char* found;  // the title found; null when nothing is
};

TEST_F(FindItemTest, FindsTheFirstMatchingItemTheViewShowsFromWhereTheSearchStarts)
{
    constexpr FindFields kAll{true, true, true};
    constexpr FindFields kTitle{true, false, false};
    constexpr FindFields kMemo{false, false, true};
    constexpr FindPlace kEverywhere{kNoSelection, false, FindFilter::None, ShownRows::Five};
    // From {kDay1, 1, kNine, 2} Next skips the selected Dentist appointment, Project meeting has
    // no dentist, so DENTIST again on kDay2 is found; from {kDay1, 1, kNine, 0} the search starts
    // before serial 2 at the same time and finds Dentist appointment itself.
    const FindCase cases[] = {
        {"from the start in key order", FindMode::FromStart, kEverywhere, u"dentist", kAll, "Dentist appointment"},
        {"capitals are found by small letters", FindMode::FromStart, kEverywhere, u"again", kTitle, "DENTIST again"},
        {"a word of the memo", FindMode::FromStart, kEverywhere, u"AGENDA", kMemo, "Project meeting"},
        {"a memo word is not a title word", FindMode::FromStart, kEverywhere, u"agenda", kTitle, nullptr},
        {"the next after the selected item, never the item itself", FindMode::Next,
         FromScheduleView({kDay1, 1, kNine, 2}), u"dentist", kAll, "DENTIST again"},
        {"an empty selected row starts at its own time", FindMode::Next, FromScheduleView({kDay1, 1, kNine, 0}),
         u"dentist", kAll, "Dentist appointment"},
        {"検索 ignores the selection", FindMode::FromStart, FromScheduleView({kDay1, 1, kNine, 2}), u"dentist", kAll,
         "Dentist appointment"},
        {"the month view's next starts on the following day, untimed items first", FindMode::Next, FromMonthView(kDay1),
         u"dentist", kAll, "DENTIST again"},
        {"the month view never finds what it does not show", FindMode::FromStart, FromMonthView(kDay1), u"hidden", kAll,
         nullptr},
        {"the schedule view neither", FindMode::FromStart, FromScheduleView(kNoSelection), u"hidden", kAll, nullptr},
        {"the week view shows it",
         FindMode::FromStart,
         {kNoSelection, false, FindFilter::Week, ShownRows::Five},
         u"hidden",
         kAll,
         "hidden"},
        {"the secret flag is not looked at", FindMode::Next, FromScheduleView({kDay3, 0, 0, 0}), u"dentist", kAll,
         "secret dentist"},
        {"from the calendar's last day but one", FindMode::Next, FromMonthView(kDayBeforeLast), u"day", kAll,
         "Last day"},
        {"nothing follows the calendar's last day", FindMode::Next, FromMonthView(kLastDay), u"day", kAll, nullptr},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Reset per case, since the previous case may have moved the cursor or shown a box.
        grid.SetGridPackedDate(kAway, ShownRows::Five);
        bench.ui.boxes.clear();
        const std::optional<RecordKey> key = Find(c.mode, c.place, c.text, c.fields);
        // An ASSERT here ends the whole test, not just this case, at the first wrong found-or-not
        // answer.
        ASSERT_EQ(key.has_value(), c.found != nullptr);
        if (!key) continue;
        EXPECT_STREQ(bench.item.Title, c.found);
        // The returned key must be that of the item loaded into bench.item.
        EXPECT_EQ(*key, KeyOf(bench.item));
        EXPECT_EQ(grid.CursorDate(), bench.item.KeyDate);
        EXPECT_TRUE(bench.ui.boxes.empty());
    }
}

TEST_F(FindItemTest, SearchingForWhatIsNotThereSaysSoAndLeavesTheCursor)
{
    // Project meeting is selected; a failed search is expected to leave both the cursor and this
    // key as they were.
    const RecordKey selection{kDay1, 1, 13 * 64, 3};
    EXPECT_EQ(Find(FindMode::FromStart, FromScheduleView(selection), u"dentistry"), std::nullopt);
    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(u"見つかりませんでした。 | Find"));
    EXPECT_EQ(bench.ui.boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(grid.CursorDate(), kAway);
    EXPECT_EQ(KeyOf(bench.item), selection);
}

TEST_F(FindItemTest, AFoundItemKeepsItsLettersAsStored)
{
    // The text is given in small letters, yet the title is expected with its capitals.
    ASSERT_TRUE(Find(FindMode::FromStart, FromScheduleView(kNoSelection), u"again"));
    EXPECT_STREQ(bench.item.Title, "DENTIST again");
}

TEST(FindItemDamagedTest, AStoreThatFailsWhileSearchingReportsOnlyItsOwnFailure)
{
    StoreBench bench;
    // Only b would match the search below, so without the damage the search would find it.
    Bytes file = ScheduleOf({Item(kDay1, "a"), Item(kDay3, "b")});
    const std::uint32_t dataOffset = Number32At(file, kDataOffsetAt);
    PutLittleEndian(std::span(file).subspan(dataOffset, 2), 0x7FFF);  // a record running past the area
    bench.OpenSchedule(file);
    Settings settings;
    settings.FindText = u"b";
    CalendarGrid grid;
    const FindPlace place{kNoSelection, false, FindFilter::None, ShownRows::Five};
    EXPECT_EQ(FindItem(FindMode::FromStart, place, settings, {bench.main, bench.item, bench.codePage, bench.ui, grid}),
              std::nullopt);
    // Only the read-failure box is expected, with no not-found box after it, though the search
    // found nothing.
    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(u"Cash File Can't Read | File Read"));
}

}  // namespace
}  // namespace dz
