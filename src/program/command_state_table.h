#pragma once

#include "program/command_ids.h"

#include <array>
#include <cstdint>

namespace dz {

// What decides whether a command can act now.
struct CommandContext {
    bool storeOpen = false;  // a schedule is named in the settings
    int viewMode = 0;
    bool memoMode = false;  // the input screen was entered for a memo
    // The record number of the current view's selection; 0 when the
    // selected row or cell is empty. Views that select days have none.
    std::uint32_t selectedSerial = 0;
    // The serial of the item a background save is rewriting; 0 when none.
    std::uint32_t busySerial = 0;
    bool copyBufferSet = false;  // an item has been copied in a view
    bool secretMode = false;     // ひみつ: only secret items are shown
};

// Flags of a row.
inline constexpr std::uint32_t kSubMenuMask = 3;          // 0 ﾌｧｲﾙ, 1 編集, 2 閲覧, 3 移動
inline constexpr std::uint32_t kToolbarButton = 8;        // also a button of the command bar
inline constexpr std::uint32_t kSelectionDependent = 16;  // refreshed when the selection changes

struct CommandStateRow {
    std::uint32_t flags;
    int id;
    bool (*usable)(const CommandContext& context);
};

inline constexpr std::size_t kCommandStateRows = 29;

// Every command whose state follows the program's state, in the order they
// are refreshed. Commands not listed are always usable, or grayed for good.
const std::array<CommandStateRow, kCommandStateRows>& CommandStateTable();

// The view command of each view, by view number; its button shows which
// view is current.
inline constexpr std::array<int, 6> kViewCommands{cmd::ThreeMonthView, cmd::MonthView, cmd::WeekView,
                                                  cmd::ScheduleView,   cmd::Input,     cmd::ToDoView};

}  // namespace dz
