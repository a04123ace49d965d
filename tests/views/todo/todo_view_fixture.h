#pragma once

#include "calendar/date_text.h"
#include "calendar/unicode_text.h"
#include "repeat/item_occurrences.h"
#include "views/row_lines.h"
#include "views/schedule/schedule_view_fixture.h"
#include "views/todo/todo_layout.h"
#include "views/todo/todo_view.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace dz {

// The ToDo view over the schedule view's fresh schedule and window, on
// Wednesday 28 November 2001, which is also today. Marking done writes to
// the store as the program does, in the foreground.
class ToDoViewFixture : public ScheduleViewFixture {
protected:
    ToDoViewFixture()
    {
        clock.now = {2001, 11, 28, 9, 0, 0};
        program.shell.ViewMode = kToDoView;
        program.settings.Background = 0;
    }

    static PackedDate DaysFromToday(int days)
    {
        PackedDate date = kDay;
        for (; days > 0; --days) NextDay(date);
        for (; days < 0; ++days) PreviousDay(date);
        return date;
    }

    // A ToDo item due `dueIn` days from today with its alarm on, so that
    // no lead days hold it back; untimed unless a start is given.
    static ItemRecord Task(std::string_view title, std::uint32_t serial, int dueIn, PackedTime start = -1)
    {
        ItemRecord item = DayViewItem(DaysFromToday(dueIn), title, serial, start);
        item.ToDo = 1;
        item.AlarmEnabled = 1;
        return item;
    }

    ToDoLayout ListLayout() const { return ToDoLayoutOf(program); }

    void Paint()
    {
        Buffer().ClearTextLog();
        todo.Paint();
    }

    // The texts of each list row, left to right, joined by "|".
    std::vector<std::string> Rows() const
    {
        const ToDoLayout layout = ListLayout();
        RowTexts rows;
        for (const DrawnText& drawn : program.backBuffer->TextLog()) {
            if (drawn.box.top() < layout.RowTop(0)) continue;
            rows[(drawn.box.top() - layout.RowTop(0)) / layout.bigHeight][drawn.box.left()] = drawn.text.toStdString();
        }
        return JoinedRows(rows);
    }

    // The row whose title column shows inverted; -1 for none.
    int InvertedRow() const
    {
        const ToDoLayout layout = ListLayout();
        int found = -1;
        for (int row = 0; row < layout.rows; ++row) {
            const QRect band = ToDoRowBand(layout, row);
            if (program.backBuffer->PixelAt(band.right() - 1, band.bottom()) == kBlack) {
                if (found >= 0) return -2;
                found = row;
            }
        }
        return found;
    }

    // Every stored record in key order: "date title", with " ToDo" for a
    // ToDo record and " alarm" for one with its alarm on.
    std::vector<std::string> StoredRecords()
    {
        std::vector<std::string> lines;
        ItemRecord& item = program.item;
        item = ItemRecord{};
        program.store.SeekKey();
        while (program.store.ReadNext()) {
            std::string line = Utf16ToUtf8(FormatDate(item.KeyDate)) + " " +
                               std::string(item.Title, strnlen(item.Title, sizeof item.Title));
            if (item.ToDo) line += " ToDo";
            if (item.AlarmEnabled) line += " alarm";
            lines.push_back(line);
        }
        return lines;
    }

    ItemChangeContext Changes()
    {
        return {program.store,
                program.working,
                program.runner,
                program.scan,
                program.settings,
                ui,
                [this] { shell.RedrawView(); }};
    }

    bool shift = false;
    ToDoView todo{program, shell, RecordStores(),
                  [this](const BeforeCopy& before) {
                      return StoreItemWithOccurrences(Changes(), program.item, before, Occurrences::ThisRecord,
                                                      SaveStyle::Interactive);
                  },
                  [this] { return shift; }};
};

}  // namespace dz
