#include "app/main_window.h"
#include "views/month/month_view_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace dz {
namespace {

// The current item belongs to the input screen while it is shown: nothing
// the main window does of its own accord may read the store into it.
class CurrentItemTest : public MonthViewFixture {
protected:
    CurrentItemTest()
    {
        StoreItems({MonthItem(Today(), "stored")});
        window.SetView(kMonthView, std::make_unique<MonthView>(program, window, [](bool, bool) { return true; }));
        window.show();
    }

    static PackedDate Today() { return MakePackedDate(1999, 6, 15); }

    // The item as the input screen would hold it while the user types.
    void TypeIntoTheCurrentItem()
    {
        program.item = MonthItem(MakePackedDate(2001, 11, 2), "typed", 1, MakePackedTime(7, 30), 0);
    }

    bool CurrentItemIsTheTypedOne() const { return std::strcmp(program.item.Title, "typed") == 0; }

    // A background save that ends at once without changing anything; the
    // window's timer sees its end and redraws.
    void EndABackgroundSave()
    {
        program.settings.Background = 1;
        program.runner.StartInBackground([](const std::atomic<bool>&) { return false; }, 1);
        while (program.runner.SaveInProgress) window.OnTimerTick();
    }

    MainWindow window{program};
};

TEST_F(CurrentItemTest, TheEndOfABackgroundSaveRedrawsACalendarViewByReadingIntoTheItem)
{
    ASSERT_EQ(program.shell.ViewMode, kMonthView);
    TypeIntoTheCurrentItem();

    EndABackgroundSave();

    EXPECT_FALSE(CurrentItemIsTheTypedOne());
}

TEST_F(CurrentItemTest, NeitherTheEndOfABackgroundSaveNorANewDayReadsIntoItOnTheInputScreen)
{
    program.shell.ViewMode = kInputScreen;
    TypeIntoTheCurrentItem();

    EndABackgroundSave();
    clock.now.day = 16;
    for (int tick = 0; tick < 102; ++tick) window.OnTimerTick();

    EXPECT_TRUE(CurrentItemIsTheTypedOne());
    EXPECT_EQ(program.item.KeyDate, MakePackedDate(2001, 11, 2));
}

}  // namespace
}  // namespace dz
