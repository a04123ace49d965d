/*
 * Tests the render subcommand, which draws a month, day, week, to-do or three-month view of a
 * schedule into a picture file. Most tests render an empty and a busy schedule and compare their
 * pixels. ChangedArea bounds the pixels that differ, so each test checks that an item changes only
 * the part of the view it belongs in. Further tests cover the size and zoom options, one-line
 * failures, usage errors, and that the built tool binary links no Qt library.
 */
#include "tool/render/render_command.h"
#include "calendar/packed_date.h"
#include "store/store_bench.h"
#include "tool/command_output.h"
#include "tool/tool_command.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace store_test;

constexpr PackedDate kNovember20 = MakePackedDate(2001, 11, 20);  // a Tuesday, column 2

// The smallest box holding every pixel in which two pictures differ.
QRect ChangedArea(const QImage& before, const QImage& after)
{
    // Starts as an empty rect, so an empty result means the pictures match. Pixels are read over
    // after's size, so before must be at least as large; every call here renders both at one size.
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

class RenderCommandTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return temp.Path() + name; }

    // A schedule of these items in the temporary folder.
    std::string Schedule(const std::string& name, const std::vector<ItemRecord>& items) const
    {
        const std::string path = PathOf(name);
        WriteFile(Wide(path), ScheduleOf(items));
        return path;
    }

    // Checks that the first argument is "render" and passes the rest on. out is cleared but never
    // written, since RunRenderCommand takes only err.
    int Run(const std::vector<std::string>& arguments)
    {
        out.str("");
        err.str("");
        EXPECT_EQ(arguments.at(0), "render");
        return RunRenderCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), err);
    }

    // Always renders the month view for 2001/11/14, then reads the written file back. size holds
    // extra options such as --width and --height.
    QImage Render(const std::string& schedule, const std::string& picture, const std::vector<std::string>& size = {})
    {
        std::vector<std::string> arguments = {"render", "month", "--date", "2001/11/14", schedule, PathOf(picture)};
        arguments.insert(arguments.end(), size.begin(), size.end());
        EXPECT_EQ(Run(arguments), kToolSuccess) << err.str();
        return QImage(QString::fromStdString(PathOf(picture)));
    }

    TempFolder temp;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RenderCommandTest, DrawsAFreshViewAreaWithGridWeekendTintsAndTheItems)
{
    const std::string empty = Schedule("empty.adb", {});
    const std::string busy =
        Schedule("busy.adb", {Item(kNovember20, "Lunch"), Item(kNovember20, "Dentist", 1, 10 * 64, 2)});

    const QImage plain = Render(empty, "plain.png");
    const QImage drawn = Render(busy, "busy.png");

    // 240 by 273 is the size used when no size option is given.
    ASSERT_EQ(drawn.size(), QSize(240, 273));
    // Twenty pixels above the bottom lies in the last week row, where each column is 34 wide: 7 ×
    // 34 = 238 of the 240 pixels.
    const int bottom = drawn.height() - 20;
    EXPECT_EQ(drawn.pixel(0, bottom), qRgb(0, 0, 0));                    // the left grid line
    EXPECT_EQ(drawn.pixel(7 * 34, bottom), qRgb(0, 0, 0));               // the right one
    EXPECT_EQ(drawn.pixel(2, bottom), qRgb(0xFF, 0x55, 0x50));           // Sunday
    EXPECT_EQ(drawn.pixel(6 * 34 + 2, bottom), qRgb(0x50, 0x55, 0xFF));  // Saturday
    // The items may change only Tuesday's column, from x 2 × 34 + 1 = 69 to 3 × 34 − 1 = 101,
    // inside its grid lines at 68 and 102.
    const QRect changed = ChangedArea(plain, drawn);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GE(changed.left(), 2 * 34 + 1);
    EXPECT_LE(changed.right(), 3 * 34 - 1);
}

TEST_F(RenderCommandTest, DrawsTheScheduleViewOfADayWithItsItems)
{
    ItemRecord dentist = Item(kNovember20, "Dentist", 1, 10 * 64, 2);
    dentist.ShowInDay = 1;
    const std::string empty = Schedule("empty.adb", {});
    const std::string busy = Schedule("busy.adb", {dentist});
    std::vector<QImage> pictures;
    for (const std::string& schedule : {empty, busy}) {
        // Both runs write the same file. This works because each QImage loads the file at once,
        // before the next run overwrites it.
        const std::string picture = PathOf("day.png");
        ASSERT_EQ(Run({"render", "day", "--date", "2001/11/20", schedule, picture}), kToolSuccess) << err.str();
        pictures.emplace_back(QString::fromStdString(picture));
    }
    ASSERT_EQ(pictures[1].size(), QSize(240, 273));
    EXPECT_EQ(pictures[1].pixel(0, 100), qRgb(0, 0, 0));  // the frame round the list
    // The item changes the list; below it only the day's underline.
    const QRect changed = ChangedArea(pictures[0], pictures[1]);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_LT(changed.top(), 180);
    // Leaving out the picture path is a usage error.
    EXPECT_EQ(Run({"render", "day", "--date", "2001/11/20", busy}), kToolUsage);
}

TEST_F(RenderCommandTest, DrawsTheWeekViewWithTheItemInItsDaysColumn)
{
    ItemRecord dentist = Item(kNovember20, "Dentist", 1, 10 * 64, 2);
    dentist.ShowInWeek = 1;
    const std::string empty = Schedule("empty.adb", {});
    const std::string busy = Schedule("busy.adb", {dentist});
    std::vector<QImage> pictures;
    for (const std::string& schedule : {empty, busy}) {
        const std::string picture = PathOf("week.png");
        // Selecting Thursday leaves Tuesday's column left of the times.
        ASSERT_EQ(Run({"render", "week", "--date", "2001/11/22", schedule, picture}), kToolSuccess) << err.str();
        pictures.emplace_back(QString::fromStdString(picture));
    }
    ASSERT_EQ(pictures[1].size(), QSize(240, 273));
    EXPECT_EQ(pictures[1].pixel(30, 100), qRgb(0, 0, 0));  // the line between Sunday and Monday
    const QRect changed = ChangedArea(pictures[0], pictures[1]);
    ASSERT_FALSE(changed.isEmpty());
    // Week columns are 30 wide, so Tuesday spans x 61 to 89, between its lines at 60 and 90.
    EXPECT_GE(changed.left(), 2 * 30 + 1);
    EXPECT_LE(changed.right(), 3 * 30 - 1);
    EXPECT_EQ(Run({"render", "week", "--date", "2001/11/22", busy}), kToolUsage);
}

TEST_F(RenderCommandTest, DrawsTheToDoViewCountingFromTheDateGiven)
{
    ItemRecord task = Item(kNovember20, "Report", 1, 10 * 64, 3);
    task.ToDo = 1;
    task.AlarmEnabled = 1;
    const std::string empty = Schedule("empty.adb", {});
    const std::string busy = Schedule("busy.adb", {task});
    // Due on the day drawn, and out of reach a month before it.
    const struct {
        std::string schedule;
        std::string date;
    } runs[] = {{empty, "2001/11/20"}, {busy, "2001/11/20"}, {busy, "2001/10/20"}};
    std::vector<QImage> pictures;
    for (const auto& run : runs) {
        const std::string picture = PathOf("todo.png");
        ASSERT_EQ(Run({"render", "todo", "--date", run.date, run.schedule, picture}), kToolSuccess) << err.str();
        pictures.emplace_back(QString::fromStdString(picture));
    }
    ASSERT_EQ(pictures[1].size(), QSize(240, 273));
    EXPECT_EQ(pictures[1].pixel(0, 100), qRgb(0, 0, 0));  // the frame round the list
    const QRect changed = ChangedArea(pictures[0], pictures[1]);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GT(changed.top(), 11);  // below the header and its line
    // A month earlier the header differs, but no row is drawn.
    EXPECT_LT(ChangedArea(pictures[0], pictures[2]).bottom(), changed.top());
}

TEST_F(RenderCommandTest, DrawsTheThreeMonthViewWithTheDaysItemsBesideTheCalendars)
{
    ItemRecord dentist = Item(kNovember20, "Dentist", 1, 10 * 64, 2);
    const std::string empty = Schedule("empty.adb", {});
    const std::string busy = Schedule("busy.adb", {dentist});
    std::vector<QImage> pictures;
    for (const std::string& schedule : {empty, busy}) {
        const std::string picture = PathOf("three.png");
        ASSERT_EQ(
            Run({"render", "three", "--date", "2001/11/20", schedule, picture, "--width", "320", "--height", "300"}),
            kToolSuccess)
            << err.str();
        pictures.emplace_back(QString::fromStdString(picture));
    }
    ASSERT_EQ(pictures[1].size(), QSize(320, 300));
    EXPECT_EQ(pictures[1].pixel(0, 100), qRgb(0, 0, 0));  // the frame round the list
    const QRect changed = ChangedArea(pictures[0], pictures[1]);
    ASSERT_FALSE(changed.isEmpty());
    // The item in the list, and the day's underline in the middle calendar.
    EXPECT_LT(changed.left(), 100);
    EXPECT_GT(changed.right(), 200);
}

TEST_F(RenderCommandTest, TakesTheSizeGiven)
{
    const std::string schedule = Schedule("plan.adb", {Item(kNovember20, "Lunch")});

    EXPECT_EQ(Render(schedule, "wide.png", {"--width", "480", "--height", "600"}).size(), QSize(480, 600));
    // Given only --height, the picture keeps its default width of 240.
    EXPECT_EQ(Render(schedule, "narrow.png", {"--height", "200"}).size(), QSize(240, 200));
}

// The rows that are black across the seven columns: the title's line and
// the six lines around the five week rows.
std::vector<int> FullWidthLines(const QImage& picture)
{
    std::vector<int> lines;
    // Rounds the width down to a multiple of seven so that pixels past the last column are
    // ignored: at 1024 wide, right is 1022. A row counts only if every pixel before right is
    // black.
    const int right = 7 * (picture.width() / 7);
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < right && picture.pixel(x, y) == qRgb(0, 0, 0)) ++x;
        if (x == right) lines.push_back(y);
    }
    return lines;
}

TEST_F(RenderCommandTest, AllFiveWeekRowsFitFromThePocketSizeToAFullHdScreen)
{
    const std::string schedule = Schedule("plan.adb", {Item(kNovember20, "Lunch")});
    for (const QSize size : {QSize(240, 273), QSize(480, 546), QSize(1024, 700), QSize(1920, 1050)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const QImage picture =
            Render(schedule, "sized.png",
                   {"--width", std::to_string(size.width()), "--height", std::to_string(size.height())});
        const std::vector<int> lines = FullWidthLines(picture);
        // Seven lines: the title's line and the six around the five week rows.
        ASSERT_EQ(lines.size(), 7u);
        const int bottom = lines.back();
        EXPECT_LT(bottom, picture.height());

        // The last day number's box: its left edge rises from the bottom
        // line inside the last cell.
        const int cellWidth = picture.width() / 7;
        bool boxEdge = false;
        // Searches the last cell, starting two pixels past its left edge, for a column that is
        // black in all eight rows just above the bottom line.
        for (int x = 6 * cellWidth + 2; x < 7 * cellWidth && !boxEdge; ++x) {
            boxEdge = true;
            for (int y = bottom - 8; y < bottom && boxEdge; ++y) boxEdge = picture.pixel(x, y) == qRgb(0, 0, 0);
        }
        EXPECT_TRUE(boxEdge);
    }
}

// The height of the drawn text above the title's line.
int TitleTextHeight(const QImage& picture)
{
    // at(0) throws if the picture has no full-width line.
    const int titleLine = FullWidthLines(picture).at(0);
    QRect drawn;
    for (int y = 0; y < titleLine; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(0, 0, 0)) drawn |= QRect(x, y, 1, 1);
    return drawn.height();
}

// Beyond the pocket width the fonts follow the zoom; on the pocket screen
// the device's sizes hold whatever it is.
TEST_F(RenderCommandTest, DrawsAtTheZoomGivenBeyondThePocketWidth)
{
    const std::string schedule = Schedule("plan.adb", {Item(kNovember20, "Lunch")});
    const std::vector<std::string> desktop = {"--width", "1024", "--height", "700"};
    const auto zoomed = [&](const std::vector<std::string>& size, const char* percent) {
        std::vector<std::string> options = size;
        options.insert(options.end(), {"--zoom", percent});
        return Render(schedule, std::string("zoom") + percent + ".png", options);
    };
    const QImage plain = Render(schedule, "plain.png", desktop);
    const QImage doubled = zoomed(desktop, "200");
    ASSERT_EQ(doubled.size(), QSize(1024, 700));
    // A zoom of 100 percent matches no zoom, pixel for pixel.
    EXPECT_EQ(zoomed(desktop, "100"), plain);
    const int plainHeight = TitleTextHeight(plain);
    // Doubling the zoom doubles the title text height within 4 pixels either way; for example, a
    // plain height of 14 allows 24 to 32.
    EXPECT_GE(TitleTextHeight(doubled), 2 * plainHeight - 4) << plainHeight;
    EXPECT_LE(TitleTextHeight(doubled), 2 * plainHeight + 4) << plainHeight;
    EXPECT_LT(TitleTextHeight(zoomed(desktop, "50")), plainHeight);
    // At the pocket size the zoom has no effect: 200 percent gives the default picture.
    EXPECT_EQ(zoomed({}, "200"), Render(schedule, "pocket.png"));
}

TEST_F(RenderCommandTest, AScheduleThatDoesNotOpenFailsWithOneLine)
{
    EXPECT_EQ(Run({"render", "month", "--date", "2001/11/14", PathOf("missing.adb"), PathOf("out.png")}), kToolFailure);
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(RenderCommandTest, APictureThatCannotBeWrittenIsNamedWithTheReason)
{
    const std::string schedule = Schedule("plan.adb", {Item(kNovember20, "Lunch")});
    const std::string picture = PathOf("no such folder/month.png");
    EXPECT_EQ(Run({"render", "month", "--date", "2001/11/14", schedule, picture}), kToolFailure);
    const std::string said = err.str();
    // rfind at position 0 returns 0 only when the message starts with the path and the fixed
    // 36-character phrase. The size check then requires at least five more characters of reason.
    EXPECT_EQ(said.rfind(picture + ": the picture could not be written: ", 0), 0u) << said;
    EXPECT_GT(said.size(), picture.size() + 40) << said;
}

TEST_F(RenderCommandTest, ABadDateIsNamedBeforeTheUsage)
{
    EXPECT_EQ(Run({"render", "month", "--date", "2001/13/14", PathOf("plan.adb"), PathOf("out.png")}), kToolUsage);
    // The bad date is named first, quoted exactly as it was given.
    EXPECT_EQ(err.str().rfind("--date: \"2001/13/14\" is not a date", 0), 0u) << err.str();
}

TEST_F(RenderCommandTest, AnIncompleteOrWrongCommandLineIsAUsageError)
{
    const std::string schedule = PathOf("plan.adb");
    const std::string picture = PathOf("out.png");
    // A missing --date, an unknown view, a date without a year, a missing picture, an extra
    // argument, a zero width, a height that is not a number, an unknown option, and options
    // missing their values. A zoom of 49, 401 or 1.5 is also rejected, while 50 and 200 are
    // accepted above.
    const std::vector<std::vector<std::string>> commandLines = {
        {"render", "month", schedule, picture},
        {"render", "year", "--date", "2001/11/14", schedule, picture},
        {"render", "month", "--date", "11/14", schedule, picture},
        {"render", "month", "--date", "2001/11/14", schedule},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "extra"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--width", "0"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--height", "12x"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--depth", "8"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--width"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--zoom", "49"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--zoom", "401"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--zoom", "1.5"},
        {"render", "month", "--date", "2001/11/14", schedule, picture, "--zoom"},
    };
    // The reason alone, in one line: the tool adds its usage line.
    for (const std::vector<std::string>& arguments : commandLines) {
        EXPECT_EQ(Run(arguments), kToolUsage) << testing::PrintToString(arguments);
        const std::string said = err.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.find("usage"), std::string::npos) << said;
    }
}

TEST_F(RenderCommandTest, TheToolHandsPicturesToItsCompanionAndLinksNoQt)
{
    const std::string schedule = Schedule("plan.adb", {Item(kNovember20, "Lunch")});
    const std::string picture = PathOf("month.png");

    // Runs the built tool binary through the shell, with stderr merged into the output, to test
    // the whole program rather than RunRenderCommand alone.
    const auto [said, status] = tool_test::CommandOutput(
        std::string(DZ_TOOL_PATH) + " render month --date 2001/11/14 '" + schedule + "' '" + picture + "' 2>&1");
    EXPECT_EQ(status, kToolSuccess) << said;
    EXPECT_EQ(QImage(QString::fromStdString(picture)).size(), QSize(240, 273));

    // The binary must list libc among its shared libraries and no libQt, even though the run above
    // still produced a 240 by 273 picture.
    const auto [libraries, lddStatus] = tool_test::CommandOutput("ldd " + std::string(DZ_TOOL_PATH));
    ASSERT_EQ(lddStatus, 0);
    EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libQt"), std::string::npos) << libraries;
}

}  // namespace
}  // namespace dz
