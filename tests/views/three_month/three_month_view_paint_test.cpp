#include "views/three_month/three_month_texts.h"
#include "views/three_month/three_month_view_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

namespace dz {
namespace {

using testing::Contains;
using testing::Not;

class ThreeMonthViewPaintTest : public ThreeMonthViewFixture {
protected:
    // The texts drawn in the calendars' column, top to bottom.
    std::vector<std::string> CalendarTexts() const
    {
        std::vector<std::string> texts;
        for (const DrawnText& drawn : program.backBuffer->TextLog()) {
            if (drawn.box.left() >= Layout3().panelLeft) texts.push_back(drawn.text.toStdString());
        }
        return texts;
    }

    // Whether the line under a calendar day is drawn.
    bool Underlined(int panel, int row, int column) const
    {
        const ThreeMonthLayout layout = Layout3();
        const QRect box = ThreeMonthDayBox(layout, panel, row, column);
        // A black pixel two in from the day box's left edge, on its last small-line row, counts as
        // the underline.
        return program.backBuffer->PixelAt(box.left() + 2, box.top() + layout.SmallHeight() - 1) == kBlack;
    }
};

TEST_F(ThreeMonthViewPaintTest, HeaderAndTitlesInBothDateStyles)
{
    // Style 1 gives a two-digit year with Japanese unit marks and leaves month and day unpadded.
    // Style 0 gives a four-digit slashed date. Both end with the weekday in brackets.
    EXPECT_EQ(ThreeMonthDateTitle(kDay, 1).toStdString(), "01年 11月 28日(水)");
    EXPECT_EQ(ThreeMonthDateTitle(kDay, 0).toStdString(), "2001/11/28 (水)");
    EXPECT_EQ(ThreeMonthDateTitle(MakePackedDate(2010, 1, 3), 1).toStdString(), "10年 1月 3日(日)");

    PutCursor(MakePackedDate(2001, 11, 1), kDay);
    Paint();
    EXPECT_TRUE(LogHas(QStringLiteral("01年 11月 28日(水)")));
    EXPECT_THAT(CalendarTexts(), Contains("October 2001"));
    EXPECT_THAT(CalendarTexts(), Contains("November 2001"));
    EXPECT_THAT(CalendarTexts(), Contains("December 2001"));

    // With DateFormat 0, both the header and the month titles switch to the numeric style.
    program.settings.DateFormat = 0;
    Paint();
    EXPECT_TRUE(LogHas(QStringLiteral("2001/11/28 (水)")));
    EXPECT_THAT(CalendarTexts(), Contains("2001 / 11"));
}

TEST_F(ThreeMonthViewPaintTest, CalendarsDrawOnlyTheirOwnMonthsDays)
{
    PutCursor(MakePackedDate(2001, 11, 1), kDay);
    Paint();
    const std::vector<std::string> texts = CalendarTexts();
    // October 31, November 30 and December 31 each once: no calendar shows
    // its neighbours' days.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "31"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "30"), 3);
    // Day numbers are padded to two characters, so each month's first day is drawn with a leading
    // space.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " 1"), 3);
}

TEST_F(ThreeMonthViewPaintTest, NoCalendarRepeatsAMonthAtTheEndsOfTheCalendar)
{
    const struct {
        PackedDate anchor;
        const char* title;
        long days;  // day texts of all calendars together
    } cases[] = {
        {MakePackedDate(2077, 12, 15), "December 2077", 30 + 31},
        {MakePackedDate(1951, 1, 15), "January 1951", 31 + 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        PutCursor(c.anchor, c.anchor);
        Paint();
        const std::vector<std::string> texts = CalendarTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.title), 1);
        // A day text has two characters with a digit second, which matches padded single days and
        // two-digit days but not titles.
        const long days = std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[1]));
        });
        EXPECT_EQ(days, c.days);
    }
}

TEST_F(ThreeMonthViewPaintTest, UnderlinesDaysWithRecordsOutsideSecretModeOnly)
{
    ItemRecord secret = DayViewItem(MakePackedDate(2001, 11, 14), "hidden", 1);
    secret.Secret = 1;
    StoreItems({secret});
    PutCursor(MakePackedDate(2001, 11, 1), kDay);
    Paint();
    // 14 November 2001: a Wednesday in the third week row of the middle calendar.
    EXPECT_TRUE(Underlined(1, 2, 3));
    EXPECT_FALSE(Underlined(1, 2, 4));

    // In secret mode, or with the UnderLine setting off, the same day shows no underline.
    program.shell.SecretMode = 1;
    Paint();
    EXPECT_FALSE(Underlined(1, 2, 3));

    program.shell.SecretMode = 0;
    program.settings.UnderLine = 0;
    Paint();
    EXPECT_FALSE(Underlined(1, 2, 3));
}

TEST_F(ThreeMonthViewPaintTest, TheListShowsEveryItemOfTheDay)
{
    // ShowInDay is cleared, yet the list still shows this item, with its 9:00 start, next to the
    // all-day one.
    ItemRecord weekOnly = DayViewItem(kDay, "week only", 2, At(9));
    weekOnly.ShowInDay = 0;
    StoreItems({DayViewItem(kDay, "all day", 1), weekOnly});
    PutCursor(MakePackedDate(2001, 11, 1), kDay);
    program.listView.FirstStep = 2 * 8;
    Paint();
    EXPECT_TRUE(LogHas(QStringLiteral("all day")));
    EXPECT_TRUE(LogHas(QStringLiteral("week only")));
    EXPECT_TRUE(LogHas(QStringLiteral(" 9:00")));
}

TEST_F(ThreeMonthViewPaintTest, TheToDoBoxGoesBelowTheCalendarsWhereItFits)
{
    ItemRecord task = DayViewItem(kDay, "task", 3);
    task.ToDo = 1;
    task.AlarmEnabled = 1;
    StoreItems({task});
    clock.now = {2001, 11, 28, 9, 0, 0};
    program.settings.ToDoHalfDisp = 1;
    PutCursor(MakePackedDate(2001, 11, 1), kDay);
    SetViewHeight(Layout3().LineTop(24) + Layout3().SmallHeight());
    Paint();
    EXPECT_THAT(CalendarTexts(), Not(Contains("* task")));  // no room for a line below the calendars

    SetViewHeight(400);
    Paint();
    EXPECT_THAT(CalendarTexts(), Contains("* task"));

    program.settings.ToDoHalfDisp = 0;
    Paint();
    EXPECT_THAT(CalendarTexts(), Not(Contains("* task")));
}

}  // namespace
}  // namespace dz
