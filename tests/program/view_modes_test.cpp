#include "program/view_modes.h"

#include "program/command_ids.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(NextCalendarView, TheFourCalendarViewsTakeTurnsAndTheOtherScreensStartAgain)
{
    struct Case {
        int from;
        int next;
        int command;
    };
    // The schedule view wraps around to three-month, just as the two non-calendar screens start
    // again there.
    const Case cases[] = {
        {kThreeMonthView, kMonthView, cmd::MonthView},        {kMonthView, kWeekView, cmd::WeekView},
        {kWeekView, kScheduleView, cmd::ScheduleView},        {kScheduleView, kThreeMonthView, cmd::ThreeMonthView},
        {kInputScreen, kThreeMonthView, cmd::ThreeMonthView}, {kToDoView, kThreeMonthView, cmd::ThreeMonthView},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextCalendarView(c.from), c.next) << c.from;
        // Each next view is also checked to have its own command.
        EXPECT_EQ(CommandOfCalendarView(c.next), c.command) << c.from;
    }
}

TEST(ToDoReturnViewFrom, TheInputScreenReturnsBeyondItselfAndTheToDoViewKeepsItsReturn)
{
    struct Case {
        int viewMode;
        int previousView;
        int toDoReturnView;
        int expected;
    };
    const Case cases[] = {
        {kMonthView, kWeekView, kScheduleView, kMonthView},
        {kThreeMonthView, kWeekView, kScheduleView, kThreeMonthView},
        {kInputScreen, kWeekView, kScheduleView, kWeekView},
        {kToDoView, kWeekView, kScheduleView, kScheduleView},
    };
    for (const Case& c : cases) {
        // Apart from the three fields set below, the shell is left at its defaults.
        ShellState shell;
        shell.ViewMode = c.viewMode;
        shell.PreviousView = c.previousView;
        shell.ToDoReturnView = c.toDoReturnView;
        EXPECT_EQ(ToDoReturnViewFrom(shell), c.expected) << c.viewMode;
    }
}

}  // namespace
}  // namespace dz
