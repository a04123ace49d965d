#pragma once

#include <cstdint>

namespace dz {

// Which screen the main window shows.
enum ViewModeValue : int {
    kThreeMonthView = 0,
    kMonthView = 1,
    kWeekView = 2,
    kScheduleView = 3,
    kInputScreen = 4,
    kToDoView = 5,
};

// The main window's own state, under the names the rest of the program uses.
struct ShellState {
    int ViewMode = kThreeMonthView;
    int PreviousView = kThreeMonthView;
    int ToDoReturnView = kThreeMonthView;
    int SecretMode = 0;
    int TaskbarHidden = 1;
    int JokeTitle = 0;
    int TimerTicks = 0;
    int RememberedDay = 0;
};

}  // namespace dz
