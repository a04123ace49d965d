/*
 * Tests OpenStore in its Open, New and Copy modes. With no path it shows a fake file dialog: an
 * open dialog for Open, a save dialog for New and Copy. The path comes from bench.dialogs.answers,
 * and an empty queue acts as a cancel. Failures are read back from the message boxes that bench.ui
 * records, with text and caption joined by " | ". A rejected open leaves the old schedule open,
 * except that a file with a truncated index leaves nothing open. The fixture opens a two-record
 * schedule under the bench's default name, plan.adb, before each test.
 */
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using namespace store_test;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreOpen : public testing::Test {
protected:
    void SetUp() override { bench.OpenSchedule(schedule); }

    StoreBench bench;
    const Bytes schedule = ScheduleOf({Item(kDay1, "one"), Item(kDay2, "two")});
    // Declared after bench because members initialise in declaration order and this one calls
    // bench.PathOf.
    const std::u16string other = bench.PathOf(u"other.adb");
};

TEST_F(StoreOpen, TheOpenDialogOffersSchedulesAndItsChoiceBecomesTheFolderAndName)
{
    const std::u16string oldFolder = bench.folder;
    // Closing first shows the dialog still starts in the last folder even with nothing open.
    bench.main.CloseStore();
    std::filesystem::create_directory(OnDisk(oldFolder + u"sub"));
    const std::u16string chosen = oldFolder + u"sub/mine.adb";
    WriteFile(chosen, schedule);
    // The next dialog returns this path.
    bench.dialogs.answers.push_back(chosen);

    ASSERT_TRUE(bench.main.OpenStore(std::nullopt, OpenMode::Open));

    ASSERT_EQ(bench.dialogs.shown.size(), 1u);
    // Each shown entry records the dialog kind and the request passed to it.
    const auto& [kind, request] = bench.dialogs.shown[0];
    EXPECT_EQ(kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(request.filterName, u"Duzarodivaz");
    EXPECT_EQ(request.pattern, u"*.adb");
    EXPECT_EQ(request.initialFolder, oldFolder);
    EXPECT_EQ(request.defaultExtension, u"adb");
    EXPECT_TRUE(request.mustExist);
    // The chosen path is split into a folder that keeps its trailing separator and a bare file
    // name.
    EXPECT_EQ(bench.folder, oldFolder + u"sub/");
    EXPECT_EQ(bench.name, u"mine.adb");
    EXPECT_TRUE(bench.main.IsOpen());
}

TEST_F(StoreOpen, NewUsesTheSaveDialogAndOpensTheEmptySchedule)
{
    bench.dialogs.answers.push_back(other);

    ASSERT_TRUE(bench.main.OpenStore(std::nullopt, OpenMode::New));

    ASSERT_EQ(bench.dialogs.shown.size(), 1u);
    EXPECT_EQ(bench.dialogs.shown[0].kind, FakeFileDialogs::Kind::Save);
    EXPECT_FALSE(bench.dialogs.shown[0].request.mustExist);
    EXPECT_EQ(bench.name, u"other.adb");
    // New writes an empty schedule to the chosen path and opens it with an empty index.
    EXPECT_EQ(FileBytes(other), EmptySchedule());
    EXPECT_TRUE(bench.main.WholeIndex()->empty());
}

TEST_F(StoreOpen, CopyWritesTheOpenScheduleElsewhereAndChangesNothingElse)
{
    bench.dialogs.answers.push_back(other);

    ASSERT_TRUE(bench.main.OpenStore(std::nullopt, OpenMode::Copy));

    EXPECT_EQ(bench.dialogs.shown.at(0).kind, FakeFileDialogs::Kind::Save);
    EXPECT_EQ(FileBytes(other), schedule);
    // Copy writes the bytes elsewhere but keeps plan.adb as the open schedule.
    EXPECT_EQ(bench.name, u"plan.adb");
    EXPECT_THAT(bench.AllTitles(), ElementsAre("one", "two"));
}

TEST_F(StoreOpen, CopyWithNoScheduleOpenDoesNothing)
{
    bench.main.CloseStore();
    bench.dialogs.answers.push_back(other);

    // With nothing open, Copy fails before writing any file and shows no message box.
    EXPECT_FALSE(bench.main.OpenStore(std::nullopt, OpenMode::Copy));

    EXPECT_FALSE(FileExists(other));
    EXPECT_THAT(bench.ui.boxes, IsEmpty());
}

TEST_F(StoreOpen, ACancelledDialogChangesNothing)
{
    // No answers are queued, so each of the three dialogs acts as cancelled; all three are shown,
    // yet no box appears and plan.adb stays open.
    for (const OpenMode mode : {OpenMode::Open, OpenMode::Copy, OpenMode::New}) {
        EXPECT_FALSE(bench.main.OpenStore(std::nullopt, mode));
    }
    EXPECT_EQ(bench.dialogs.shown.size(), 3u);
    EXPECT_THAT(bench.ui.boxes, IsEmpty());
    EXPECT_EQ(bench.name, u"plan.adb");
    EXPECT_THAT(bench.AllTitles(), ElementsAre("one", "two"));
}

TEST_F(StoreOpen, AFileThatIsNotAScheduleIsRejectedAndTheOpenOneStaysOpen)
{
    // Five arbitrary bytes that do not form a schedule.
    WriteFile(other, {'H', 'e', 'l', 'l', 'o'});

    EXPECT_FALSE(bench.main.OpenStore(other, OpenMode::Open));

    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(other + u" is not Duzarodivaz File | File Open"));
    EXPECT_EQ(bench.ui.boxes[0].buttons, MessageButtons::Ok);
    EXPECT_THAT(bench.AllTitles(), ElementsAre("one", "two"));
}

TEST_F(StoreOpen, AFileCutShortInItsIndexIsRejected)
{
    // Dropping the last 3 bytes cuts into the index at the end of the file.
    WriteFile(other, Bytes(schedule.begin(), schedule.end() - 3));

    EXPECT_FALSE(bench.main.OpenStore(other, OpenMode::Open));

    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(other + u" contains Invalid Data | File Open"));
    // Unlike the not-a-schedule case, this failure leaves no store open.
    EXPECT_FALSE(bench.main.IsOpen());
}

TEST_F(StoreOpen, AFileThatCannotBeCreatedIsReported)
{
    // The folder "missing" does not exist, so the file cannot be created.
    const std::u16string unreachable = bench.PathOf(u"missing/new.adb");

    EXPECT_FALSE(bench.main.OpenStore(unreachable, OpenMode::New));

    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(unreachable + u" Can't Create | File Create"));
    EXPECT_THAT(bench.AllTitles(), ElementsAre("one", "two"));
}

TEST_F(StoreOpen, OpeningIsTriedFiveTimesTwoHundredMillisecondsApart)
{
    // failingOpens makes that many opens fail, and each failure records a 200 ms sleep. For
    // example, 3 failures give three sleeps and then a successful open, while 5 failures give five
    // sleeps, a false result and a "Not Found" box.
    for (int failures = 0; failures <= 5; ++failures) {
        SCOPED_TRACE(failures);
        // The bench is shared across iterations, so the recorded boxes and sleeps are reset each
        // time.
        bench.ui.boxes.clear();
        bench.files.sleeps.clear();
        bench.files.failingOpens = failures;

        const bool opened = bench.main.OpenStore(bench.Paths().schedule, OpenMode::Open);

        EXPECT_EQ(opened, failures < 5);
        EXPECT_EQ(bench.files.sleeps, std::vector<int>(failures, 200));
        if (opened) {
            EXPECT_THAT(bench.ui.boxes, IsEmpty());
        } else {
            EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(bench.Paths().schedule + u" Not Found | File Open"));
        }
    }
}

}  // namespace
}  // namespace dz
