#include "views/month/render_month.h"
#include "views/schedule/render_schedule.h"
#include "views/schedule/schedule_view_fixture.h"
#include "views/three_month/render_three_month.h"
#include "views/todo/render_todo.h"
#include "views/week/render_week.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace dz {
namespace {

constexpr PackedDate kShownDay = MakePackedDate(2001, 11, 20);

using Renderer = std::function<QImage(Program&, PackedDate, int, int)>;

struct RenderedView {
    const char* name;
    Renderer render;
};

const RenderedView kViews[] = {
    {"month", RenderMonthView}, {"day", RenderScheduleView},     {"week", RenderWeekView},
    {"todo", RenderToDoView},   {"three", RenderThreeMonthView},
};

struct Size {
    int width;
    int height;
};

// The pocket screen's view, a desktop window and a full-HD screen, each
// less the command bar.
const Size kSizes[] = {{240, 273}, {1024, 679}, {1920, 1059}};

// The four items of the shown day, as the month cell lists them.
const char* const kBusyDayTitles[] = {"Pay the rent", "Design review", "Lunch with Aiko", "Dentist"};

// One schedule for every view and size: a busy Tuesday, a few items around
// it, and a ToDo item due at 13:00 three days later.
class ViewSizesTest : public ScheduleViewFixture {
protected:
    ViewSizesTest()
    {
        clock.now = {2001, 11, 20, 9, 0, 0};
        program.settings.TimeFormat = 0;
        ItemRecord task = DayViewItem(MakePackedDate(2001, 11, 23), "Quarterly report", 9, At(13));
        task.ToDo = 1;
        task.AlarmEnabled = 1;
        StoreItems({DayViewItem(kShownDay, kBusyDayTitles[0], 1), DayViewItem(kShownDay, kBusyDayTitles[1], 2, At(10)),
                    DayViewItem(kShownDay, kBusyDayTitles[2], 3, At(12), At(13)),
                    DayViewItem(kShownDay, kBusyDayTitles[3], 4, At(15, 30)),
                    DayViewItem(MakePackedDate(2001, 11, 19), "Standup", 5, At(9, 15)),
                    DayViewItem(MakePackedDate(2001, 11, 21), "Concert", 6, At(19)),
                    DayViewItem(MakePackedDate(2001, 11, 24), "Hiking", 7), task});
    }

    // The texts that the picture shows.
    std::vector<DrawnText> Shown(const RenderedView& view, Size size)
    {
        view.render(program, kShownDay, size.width, size.height);
        std::vector<DrawnText> shown;
        for (const DrawnText& drawn : program.backBuffer->TextLog())
            if (!drawn.inked.isEmpty()) shown.push_back(drawn);
        return shown;
    }

    static int CountMatching(const std::vector<DrawnText>& texts, const QRegularExpression& pattern)
    {
        int count = 0;
        for (const DrawnText& drawn : texts) count += pattern.match(drawn.text).hasMatch() ? 1 : 0;
        return count;
    }
};

TEST_F(ViewSizesTest, NoTwoTextsOverlapInAnyViewAtAnySize)
{
    for (const RenderedView& view : kViews) {
        for (const Size size : kSizes) {
            SCOPED_TRACE(testing::Message() << view.name << " " << size.width << " x " << size.height);
            const std::vector<DrawnText> texts = Shown(view, size);
            EXPECT_FALSE(texts.empty());
            for (std::size_t i = 0; i < texts.size(); ++i) {
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(texts[i].inked.intersects(texts[j].inked))
                        << '"' << texts[i].text.toStdString() << "\" at (" << texts[i].inked.x() << ", "
                        << texts[i].inked.y() << ") and \"" << texts[j].text.toStdString() << "\" at ("
                        << texts[j].inked.x() << ", " << texts[j].inked.y() << ")";
                }
            }
        }
    }
}

TEST_F(ViewSizesTest, TheDayLaddersShowMoreHoursInALargerWindow)
{
    const QRegularExpression timeLabel(QStringLiteral("^ ?\\d{1,2}:\\d\\d$"));
    const struct {
        const RenderedView& view;
        Size size;
        int atLeast;
    } cases[] = {
        {kViews[1], {1024, 679}, 12},
        {kViews[1], {1920, 1059}, 12},
        {kViews[2], {1024, 679}, 12},
        {kViews[2], {1920, 1059}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.name << " " << c.size.width);
        EXPECT_GE(CountMatching(Shown(c.view, c.size), timeLabel), c.atLeast);
    }
}

TEST_F(ViewSizesTest, AMonthCellListsMoreItemsInALargerWindow)
{
    const struct {
        Size size;
        int atLeast;
    } cases[] = {{{1024, 679}, 3}, {{1920, 1059}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width);
        int titles = 0;
        for (const DrawnText& drawn : Shown(kViews[0], c.size))
            for (const char* title : kBusyDayTitles) titles += drawn.text.endsWith(QString::fromUtf8(title)) ? 1 : 0;
        EXPECT_GE(titles, c.atLeast);
    }
}

TEST_F(ViewSizesTest, TheThreeMonthViewShowsThreeWholeCalendars)
{
    program.settings.DateFormat = 1;
    for (const Size size : kSizes) {
        SCOPED_TRACE(size.width);
        const std::vector<DrawnText> texts = Shown(kViews[4], size);
        const QRect picture(0, 0, size.width, size.height);
        for (const char* title : {"October 2001", "November 2001", "December 2001"}) {
            const auto found =
                std::find_if(texts.begin(), texts.end(), [&](const DrawnText& drawn) { return drawn.text == title; });
            ASSERT_NE(found, texts.end()) << title;
            EXPECT_TRUE(picture.contains(found->box)) << title;
        }
        // Every day of the three months, inside the picture: October and
        // December have a 31st, November does not.
        for (int day = 1; day <= 31; ++day) {
            const QString number = QString::number(day);
            EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                    [&](const DrawnText& drawn) {
                                        return drawn.text.trimmed() == number && picture.contains(drawn.box);
                                    }),
                      day <= 30 ? 3 : 2)
                << day;
        }
    }
}

// A window wider than the pocket screen spreads the three calendars down its
// whole height.
TEST_F(ViewSizesTest, TheThreeCalendarsReachDownALargerWindow)
{
    for (const Size size : {kSizes[1], kSizes[2]}) {
        SCOPED_TRACE(size.width);
        const std::vector<DrawnText> texts = Shown(kViews[4], size);
        int lowest = 0;
        for (const DrawnText& drawn : texts)
            if (drawn.text.trimmed() == QStringLiteral("31")) lowest = std::max(lowest, drawn.inked.bottom());
        // December's 31st, in the sixth week of the bottom calendar.
        EXPECT_GE(lowest, size.height * 9 / 10);
        EXPECT_LT(lowest, size.height);
    }
}

// Where a larger window has room for the whole day in half hours, the
// three-month view's list shows it so, down to 23:00 in half-hour steps.
TEST_F(ViewSizesTest, TheThreeMonthListShowsTheWholeDayInHalfHoursWhereItFits)
{
    const QRegularExpression timeLabel(QStringLiteral("^ ?\\d{1,2}:\\d\\d$"));
    for (const Size size : {kSizes[1], kSizes[2]}) {
        SCOPED_TRACE(size.width);
        const std::vector<DrawnText> texts = Shown(kViews[4], size);
        EXPECT_GE(CountMatching(texts, timeLabel), 2 * 23);
        EXPECT_EQ(CountMatching(texts, QRegularExpression(QStringLiteral("^ ?0:30$"))), 1);
    }
}

// A full-HD window lists more ToDo items than thirty-two rows could.
TEST_F(ViewSizesTest, TheToDoViewFillsAFullHdWindowWithItems)
{
    std::vector<ItemRecord> tasks;
    for (int i = 0; i < 50; ++i) {
        ItemRecord task = DayViewItem(MakePackedDate(2001, 10, 1 + i % 28), "Task " + std::to_string(i),
                                      static_cast<std::uint32_t>(100 + i));
        task.ToDo = 1;
        tasks.push_back(task);
    }
    StoreItems(tasks);
    // All fifty, a row each.
    EXPECT_EQ(CountMatching(Shown(kViews[3], kSizes[2]), QRegularExpression(QStringLiteral("^Task \\d+$"))), 50);
}

// A window wider than the pocket screen shows the week's whole day in
// half-hour steps where it has room for them, down to the bottom of the view,
// each item beside its own time, and a row for each untimed item.
TEST_F(ViewSizesTest, TheWeekLadderFillsALargerWindowWithTheWholeDay)
{
    const char* const errands[] = {"Book", "Letters", "Tickets"};
    const PackedDate thursday = MakePackedDate(2001, 11, 22);
    StoreItems({DayViewItem(thursday, errands[0], 21), DayViewItem(thursday, errands[1], 22),
                DayViewItem(thursday, errands[2], 23)});
    const QRegularExpression timeLabel(QStringLiteral("^ ?\\d{1,2}:\\d\\d$"));
    const struct {
        const char* title;
        const char* time;
    } items[] = {{"Standup", " 9:15"}, {"Design review", "10:00"}, {"Concert", " 7:00"}};
    for (const Size size : {kSizes[1], kSizes[2]}) {
        SCOPED_TRACE(size.width);
        const std::vector<DrawnText> texts = Shown(kViews[2], size);
        int labels = 0;
        int lowest = 0;
        for (const DrawnText& drawn : texts) {
            if (!timeLabel.match(drawn.text).hasMatch()) continue;
            ++labels;
            lowest = std::max(lowest, drawn.inked.bottom());
        }
        EXPECT_GE(labels, 2 * 23 + 1);  // 0:00, 0:30, … 23:00
        EXPECT_GE(lowest, size.height * 9 / 10);
        for (const char* errand : errands) {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawnText& drawn) {
                return drawn.text == errand;
            })) << errand;
        }
        for (const auto& item : items) {
            SCOPED_TRACE(item.title);
            const auto cell = std::find_if(texts.begin(), texts.end(),
                                           [&](const DrawnText& drawn) { return drawn.text == item.title; });
            ASSERT_NE(cell, texts.end());
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawnText& drawn) {
                return drawn.box.top() == cell->box.top() && drawn.text == item.time;
            }));
        }
    }
}

// The schedule view's two calendars below its list share the width and take
// the height there is; with ToDoDayDisp the ToDo box takes the right one's
// place.
TEST_F(ViewSizesTest, TheScheduleViewsCalendarsSpreadOverTheRoomBelowTheList)
{
    program.settings.DateFormat = 1;
    for (const Size size : {kSizes[1], kSizes[2]}) {
        SCOPED_TRACE(size.width);
        const std::vector<DrawnText> texts = Shown(kViews[1], size);
        const auto drawn = [&](const QString& text, int fromX) {
            const auto found = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& shown) {
                return shown.text.trimmed() == text && shown.inked.left() >= fromX;
            });
            EXPECT_NE(found, texts.end()) << text.toStdString();
            return found == texts.end() ? QRect() : found->inked;
        };
        const QRect november = drawn(QStringLiteral("November 2001"), 0);
        const QRect december = drawn(QStringLiteral("December 2001"), 0);
        EXPECT_LT(november.right(), size.width / 2);
        EXPECT_GE(december.left(), size.width / 2);
        // Saturday 29 December in the right calendar's last column, Monday
        // 31 December in its sixth week, at the bottom of the view.
        EXPECT_GE(drawn(QStringLiteral("29"), size.width / 2).left(), size.width * 3 / 4);
        const QRect lastWeek = drawn(QStringLiteral("31"), size.width / 2);
        EXPECT_GE(lastWeek.top(), november.bottom() + (size.height - november.bottom()) * 3 / 4);
        EXPECT_LT(lastWeek.bottom(), size.height);

        program.settings.ToDoDayDisp = 1;
        const std::vector<DrawnText> withToDo = Shown(kViews[1], size);
        program.settings.ToDoDayDisp = 0;
        const auto task = std::find_if(withToDo.begin(), withToDo.end(), [](const DrawnText& shown) {
            return shown.text.contains(QStringLiteral("Quarterly report"));
        });
        ASSERT_NE(task, withToDo.end());
        EXPECT_GE(task->inked.left(), size.width / 2);
        EXPECT_LE(task->inked.bottom(), november.bottom() + 2 * program.kit.BigHeight());
    }
}

// A title beside an icon starts right of it however large the icon is
// drawn: in a zoomed desktop window the title of an item with an icon
// starts an icon's width and more right of one without, in the same column.
TEST_F(ViewSizesTest, ATitleStartsRightOfItsIconAtAnyZoom)
{
    constexpr PackedDate kIconDay = MakePackedDate(2001, 11, 27);
    StoreItems({DayViewItem(kIconDay, "Plain", 11, At(9)), WithIcon(DayViewItem(kIconDay, "Iconed", 12, At(11)), 3)});
    for (const int zoom : {100, 200}) {
        program.kit.SetFontScale(FontScale{1.0, zoom});
        for (const RenderedView& view : {kViews[1], kViews[2]}) {
            SCOPED_TRACE(testing::Message() << view.name << " at " << zoom << "%");
            view.render(program, kIconDay, 1024, 679);
            const std::vector<DrawnText>& texts = program.backBuffer->TextLog();
            const auto titled = [&](const char* title) {
                return std::find_if(texts.begin(), texts.end(),
                                    [&](const DrawnText& drawn) { return drawn.text.endsWith(title); });
            };
            const auto plain = titled("Plain");
            const auto iconed = titled("Iconed");
            ASSERT_NE(plain, texts.end());
            ASSERT_NE(iconed, texts.end());
            EXPECT_GT(iconed->box.left() - plain->box.left(), program.kit.IconSize());
        }
    }
}

TEST_F(ViewSizesTest, TheToDoViewShowsTheWholeDueTime)
{
    const struct {
        int timeFormat;
        const char* time;
    } cases[] = {{0, " 1:00p"}, {1, "13:00"}};
    for (const auto& c : cases) {
        program.settings.TimeFormat = c.timeFormat;
        for (const Size size : kSizes) {
            SCOPED_TRACE(testing::Message() << c.time << " " << size.width);
            const std::vector<DrawnText> texts = Shown(kViews[3], size);
            const auto found =
                std::find_if(texts.begin(), texts.end(), [&](const DrawnText& drawn) { return drawn.text == c.time; });
            ASSERT_NE(found, texts.end());
            // Whole: its box holds all of it.
            EXPECT_GE(found->box.width(), program.kit.TextWidth(KitFont::Big, found->text));
        }
    }
}

}  // namespace
}  // namespace dz
