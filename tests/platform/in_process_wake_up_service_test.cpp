/*
 * Checks InProcessWakeUpService against a fake clock. After Register, each Poll compares the clock
 * with the registered minute and calls the callback once that minute has come, then drops the
 * registration. Clear drops the registration without a call.
 */
#include "platform/qt/in_process_wake_up_service.h"
#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(InProcessWakeUpService, CallsOnceWhenTheRegisteredMinuteHasCome)
{
    FakeClock clock;
    clock.now = {2001, 11, 28, 23, 58, 30};
    int due = 0;
    InProcessWakeUpService service(clock, [&] { ++due; });
    service.Poll();
    EXPECT_EQ(due, 0);

    // The registered minute falls just after midnight on the next day, so reaching it depends on
    // the date as well as the time.
    ASSERT_TRUE(service.Register(u"/opt/duzarodivaz", {2001, 11, 29, 0, 3, 0}));
    service.Poll();
    EXPECT_EQ(due, 0);
    clock.now = {2001, 11, 29, 0, 2, 59};
    service.Poll();
    EXPECT_EQ(due, 0);
    clock.now = {2001, 11, 29, 0, 3, 0};
    service.Poll();
    EXPECT_EQ(due, 1);
    // Firing clears the registration, so the next Poll calls nothing.
    EXPECT_FALSE(service.Registered());
    service.Poll();
    EXPECT_EQ(due, 1);

    // A minute passed while the machine slept still rings; a cleared one does not.
    ASSERT_TRUE(service.Register(u"/opt/duzarodivaz", {2001, 11, 29, 0, 10, 0}));
    clock.now = {2001, 11, 29, 7, 0, 0};
    service.Poll();
    // Seven hours late, the first Poll still fires exactly once.
    EXPECT_EQ(due, 2);
    ASSERT_TRUE(service.Register(u"/opt/duzarodivaz", {2001, 11, 29, 8, 0, 0}));
    service.Clear(u"/opt/duzarodivaz");
    clock.now = {2001, 11, 29, 9, 0, 0};
    service.Poll();
    EXPECT_EQ(due, 2);
}

}  // namespace
}  // namespace dz
