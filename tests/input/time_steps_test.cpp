/*
 * Checks the time arithmetic of the input form. It covers stepping a time forward or back by some
 * minutes, completing an empty end from a start and a duration, and capping a new item's end at
 * the final hour. Times run past 24:00 up to 31:00, and no function here returns anything later.
 */
#include "input/time_steps.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

struct StepCase {
    PackedTime from;
    int step;
    PackedTime forward;
    PackedTime back;
};

TEST(TimeSteps, StepForwardCarriesAndHoldsAtTheLatestTime)
{
    // 30:50 forward by 15 would be 31:05, so it is held at 31:00, and going back borrows the hour
    // to give 30:35.
    const StepCase cases[] = {
        {MakePackedTime(30, 50), 15, MakePackedTime(31, 0), MakePackedTime(30, 35)},
        {MakePackedTime(9, 50), 15, MakePackedTime(10, 5), MakePackedTime(9, 35)},
        {MakePackedTime(9, 10), 15, MakePackedTime(9, 25), MakePackedTime(8, 55)},
        {MakePackedTime(0, 10), 15, MakePackedTime(0, 25), MakePackedTime(0, 10)},
        {MakePackedTime(0, 15), 15, MakePackedTime(0, 30), MakePackedTime(0, 0)},
        {MakePackedTime(31, 0), 15, MakePackedTime(31, 0), MakePackedTime(30, 45)},
        {MakePackedTime(9, 50), 60, MakePackedTime(10, 50), MakePackedTime(8, 50)},
        {MakePackedTime(9, 50), 90, MakePackedTime(11, 20), MakePackedTime(8, 20)},
    };
    // A 90-minute step carries across hours: 9:50 goes forward to 11:20 and back to 8:20.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.step);
        EXPECT_EQ(StepTimeForward(c.from, c.step), c.forward);
        EXPECT_EQ(StepTimeBack(c.from, c.step), c.back);
    }
}

TEST(TimeSteps, AnEmptyEndFollowsTheStartByTheDurationUpToTheLatestTime)
{
    const PackedTime hour = MakePackedTime(1, 0);
    EXPECT_EQ(CompletedEndTime(MakePackedTime(9, 0), hour), MakePackedTime(10, 0));
    EXPECT_EQ(CompletedEndTime(MakePackedTime(23, 45), hour), MakePackedTime(24, 45));
    // 30:30 plus an hour is held at 31:00, and a start already at 31:00 leaves no room, so no end
    // is given.
    EXPECT_EQ(CompletedEndTime(MakePackedTime(30, 30), hour), MakePackedTime(31, 0));
    EXPECT_EQ(CompletedEndTime(MakePackedTime(31, 0), hour), std::nullopt);
}

TEST(TimeSteps, ANewItemEndsNoLaterThanTheFinalHour)
{
    const PackedTime hour = MakePackedTime(1, 0);
    // 16:30 plus an hour would be 17:30, past the final hour 17, so the end is 17:00.
    EXPECT_EQ(NewItemEndTime(MakePackedTime(16, 30), hour, 17), MakePackedTime(17, 0));
    EXPECT_EQ(NewItemEndTime(MakePackedTime(9, 45), hour, 17), MakePackedTime(10, 45));
    EXPECT_EQ(NewItemEndTime(MakePackedTime(8, 0), MakePackedTime(0, 30), 23), MakePackedTime(8, 30));
}

}  // namespace
}  // namespace dz
