#pragma once

#include <functional>

namespace dz {

class Program;
struct ScheduleLayout;

// How a view that shows the day list redraws it after a key: the rows alone
// after a scroll, or only the selection after a move.
struct ListRepaint {
    std::function<void()> scrollOnly;
    std::function<void()> select;
};

// Up and Down move the selection and scroll the list at its edges, Page Up
// and Down scroll the ladder by up to eight steps, Home and End jump to the
// first and last rows. False for any other key, and for the keys that do
// nothing in the list's mode.
bool ListKey(Program& program, const ScheduleLayout& layout, int key, const ListRepaint& repaint);

}  // namespace dz
