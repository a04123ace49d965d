#pragma once

#include "fakes/fake_clipboard.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_file_dialogs.h"
#include "fakes/fake_settings_backend.h"
#include "fakes/fake_ui.h"
#include "fakes/latin1_code_page.h"
#include "fakes/temp_folder.h"
#include "platform/posix_file_system.h"
#include "qt/test_application.h"
#include "store/record_samples.h"
#include "views/month/month_layout.h"
#include "views/month/month_view.h"
#include "views/month/render_month.h"
#include "views/program.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// Everything the month view asked of the main window.
class RecordingShell final : public ViewShell {
public:
    void SendCommand(int id) override
    {
        commands.push_back(id);
        if (onCommand) onCommand(id);
    }
    void OpenInputScreen(const EntryRequest& request) override { entries.push_back(request); }
    void RedrawView() override { ++redraws; }
    void Invalidate() override { ++invalidations; }
    void CloseWindow() override { ++closes; }
    void TapTrayIcon() override { ++trayTaps; }
    void ScheduleNextAlarm() override { ++alarmsScheduled; }

    // What the window does with a command besides recording it.
    std::function<void(int id)> onCommand;
    // The first characters the entry requests carried, in order.
    std::u16string TypedCharacters() const
    {
        std::u16string typed;
        for (const EntryRequest& entry : entries)
            if (entry.firstCharacter) typed.push_back(*entry.firstCharacter);
        return typed;
    }

    std::vector<int> commands;
    std::vector<EntryRequest> entries;
    int redraws = 0;
    int invalidations = 0;
    int closes = 0;
    int trayTaps = 0;
    int alarmsScheduled = 0;
};

// One write asked of the store-item function, with the item as it stood.
struct StoreCall {
    bool all = false;
    bool flag = false;
    ItemRecord item;
};

// An item of the month view's tests: one day, shown in the month view,
// untimed unless a start time is given. The colour and the icon go into
// the memo's tags, as the input screen writes them.
inline ItemRecord MonthItem(PackedDate date, std::string_view title, int hasTime = 0, PackedTime start = 0,
                            std::uint32_t serial = 1)
{
    ItemRecord item;
    record_test::SetText(item.Title, title);
    item.ItemDate = date;
    item.KeyDate = date;
    item.ConsecutiveDays = 1;
    item.ShowInMonth = 1;
    item.HasTime = static_cast<std::uint8_t>(hasTime);
    item.StartTime = static_cast<std::uint16_t>(start);
    item.Serial = serial;
    return item;
}

inline ItemRecord Colored(ItemRecord item, int color)
{
    const std::string tag = "<col#00" + std::to_string(color) + ">";
    record_test::SetMemo(item.Memo, tag);
    return item;
}

inline ItemRecord WithIcon(ItemRecord item, int icon)
{
    const std::string tags = "<icn#00" + std::to_string(icon) + "><col#000>";
    record_test::SetMemo(item.Memo, tags);
    return item;
}

inline constexpr PackedDate November(int day) { return MakePackedDate(2001, 11, day); }

// A month view over a fresh schedule in a temporary folder, drawn into the
// back buffer of a freshly opened main window, on November 2001 with the
// cursor on the 1st. The clock stands on a day far from the month shown, so
// that no cell is today unless a test says so.
class MonthViewFixture : public testing::Test {
protected:
    static constexpr int kWidth = kFreshClientWidth;
    static constexpr int kHeight = kFreshViewHeight;  // three item lines per cell
    static constexpr int kCommandBar = kCommandBarHeight;

    MonthViewFixture()
    {
        clock.now = {1999, 6, 15, 9, 0, 0};
        const std::u16string dir = std::filesystem::path(folder.Path()).u16string();
        program.settings.AppFileDir = dir;
        program.settings.AppFileName = u"plan.adb";
        EXPECT_TRUE(program.store.OpenStore(dir + u"plan.adb", OpenMode::New));
        program.shell.ViewMode = kMonthView;
        program.kit.CreateSystemFont();
        program.kit.LoadIconBitmaps();
        SetViewHeight(kHeight);
        program.grid.SetGridDate(2001, 11, 1, ShownRows::Five);
    }

    // A new back buffer of that size, as a resize makes it.
    void SetViewSize(int width, int height)
    {
        program.screen = {width, height, kCommandBar};
        program.backBuffer.emplace(width, height);
        program.backBuffer->KeepTextLog(true);
        program.kit.CreateFonts(*program.backBuffer, width);
    }
    void SetViewHeight(int height) { SetViewSize(kWidth, height); }

    // One committed change that inserts the items.
    void StoreItems(const std::vector<ItemRecord>& items)
    {
        ASSERT_TRUE(program.working.PrepareWorkingCopy(true));
        for (const ItemRecord& item : items) {
            ASSERT_TRUE(program.store.EncodeRecordBuffer(item));
            program.scan.KeyDate = item.KeyDate;
            program.scan.HasTime = item.HasTime;
            program.scan.StartTime = item.StartTime;
            program.scan.Serial = item.Serial;
            ASSERT_TRUE(program.working.InsertRecord());
        }
        ASSERT_TRUE(program.working.CommitWorkingCopy());
    }

    void PutCursorOn(int year, int month, int day) { program.grid.SetGridDate(year, month, day, ShownRows::Five); }

    Surface& Buffer() { return *program.backBuffer; }
    MonthLayout Layout() const { return MonthLayoutOf(program.screen, program.kit); }
    QRect Cell(int row, int column) const { return MonthCellBox(Layout(), row, column); }

    // The anchor grid's cell of a date, as (row, column).
    GridCursor CellOf(PackedDate date) const
    {
        for (int k = 0; k < GridCellCount; ++k) {
            const GridCell& cell = program.grid.Grid(AnchorSlot)[static_cast<std::size_t>(k)];
            if (MakePackedDate(cell.year, cell.month, cell.day) == date) return {k % GridColumns, k / GridColumns};
        }
        ADD_FAILURE() << "no cell for " << date;
        return {};
    }

    // A pixel near the cell's bottom-left corner, where neither item lines,
    // the day number nor today's frame reach.
    ColorRef CellColor(PackedDate date)
    {
        const GridCursor at = CellOf(date);
        const QRect box = Cell(at.row, at.column);
        return Buffer().PixelAt(box.left() + 1, box.bottom() - 1);
    }

    // The texts drawn in a day cell, day number left out.
    std::vector<std::string> CellLines(PackedDate date)
    {
        const GridCursor at = CellOf(date);
        const QRect box = Cell(at.row, at.column);
        const int dayNumberLeft = DayNumberBoxOf(Layout(), at.row, at.column).left;
        std::vector<std::string> lines;
        for (const DrawnText& drawn : Buffer().TextLog()) {
            if (box.contains(drawn.box.topLeft()) && drawn.box.left() != dayNumberLeft)
                lines.push_back(drawn.text.toStdString());
        }
        return lines;
    }

    bool LogHas(const QString& text) const
    {
        for (const DrawnText& drawn : program.backBuffer->TextLog()) {
            if (drawn.text == text) return true;
        }
        return false;
    }

    QApplication& application = TestApplication();
    TempFolder folder;
    FakeClock clock;
    FakeUi ui;
    FakeSettingsBackend settingsBackend;
    Latin1CodePage codePage;
    PosixFileSystem files;
    FakeFileDialogs dialogs;
    FakeClipboard clipboard;
    Program program{{clock, ui, settingsBackend, codePage, files, dialogs, clipboard}};
    RecordingShell shell;
    std::vector<StoreCall> storeCalls;
    MonthView view{program, shell, [this](bool all, bool flag) {
                       storeCalls.push_back({all, flag, program.item});
                       return true;
                   }};
};

}  // namespace dz
