#pragma once

#include "fakes/fake_file_dialogs.h"
#include "fakes/fake_ui.h"
#include "fakes/fault_injecting_file_system.h"
#include "fakes/latin1_code_page.h"
#include "fakes/watched_file_system.h"
#include "platform/posix_file_system.h"
#include "repeat/before_copy.h"
#include "repeat/item_change.h"
#include "repeat/item_occurrences.h"
#include "repeat/repeat_rule.h"
#include "repeat/rule_samples.h"
#include "settings/settings.h"
#include "store/change_runner.h"
#include "store/schedule_store.h"
#include "store/store_bench.h"
#include "store/working_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dz::repeat_test {

enum class Holding { Memory, File };
enum class Thread { Foreground, Background };

// How a change reaches the schedule: the working copy in memory or as a
// file (the FileMode setting), on the calling thread or on a second one
// (the Background setting).
struct ChangeWay {
    Holding holding;
    Thread thread;
};

inline std::string NameOf(ChangeWay way)
{
    return std::string(way.holding == Holding::Memory ? "Memory" : "File") +
           (way.thread == Thread::Foreground ? "Foreground" : "Background");
}

inline void PrintTo(ChangeWay way, std::ostream* out) { *out << NameOf(way); }

inline void PrintTo(Holding holding, std::ostream* out) { *out << (holding == Holding::Memory ? "Memory" : "File"); }

inline const ChangeWay EveryChangeWay[] = {
    {Holding::Memory, Thread::Foreground},
    {Holding::Memory, Thread::Background},
    {Holding::File, Thread::Foreground},
    {Holding::File, Thread::Background},
};

// Passes everything on to a FakeUi, and writes the wait cursor's changes
// into a log that the redraws go to as well, so that tests see their order.
class CursorLoggingUi final : public Ui {
public:
    CursorLoggingUi(FakeUi& inner, std::vector<std::string>& log) : inner_(inner), log_(log) {}

    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                             MessageIcon icon) override
    {
        return inner_.MessageBox(text, caption, buttons, icon);
    }
    void Beep(BeepKind kind) override { inner_.Beep(kind); }
    void SetWaitCursor(bool on) override { log_.push_back(on ? "cursor on" : "cursor off"); }

private:
    FakeUi& inner_;
    std::vector<std::string>& log_;
};

// A new untimed item of `days` consecutive days from `date` on, repeating
// by `rule` when it is present.
inline ItemRecord SeriesItem(std::string_view title, PackedDate date, int days, const RepeatRule& rule = {})
{
    ItemRecord item = store_test::Item(date, title);
    item.ConsecutiveDays = static_cast<std::uint8_t>(days);
    item.RepeatRule = EncodeRepeatRule(rule);
    item.Serial = 0;
    return item;
}

// The same item at a start time.
inline ItemRecord Timed(ItemRecord item, int hour, int minute)
{
    item.HasTime = 1;
    item.StartTime = static_cast<std::uint16_t>(MakePackedTime(hour, minute));
    return item;
}

// The program's store, working copy, runner and settings on a schedule
// plan.adb in a temporary folder, with every seam faked, and the item
// changes working on them as the program's commands call them.
struct ItemChangeBench {
    explicit ItemChangeBench(ChangeWay way)
    {
        settings.FileMode = way.holding == Holding::Memory ? 1 : 0;
        settings.Background = way.thread == Thread::Background ? 1 : 0;
    }

    TempFolder temp;
    PosixFileSystem posix;
    FaultInjectingFileSystem faults{posix};
    WatchedFileSystem files{faults};
    FakeUi boxes;
    // Wait-cursor changes, redraws, and the ends of background runs.
    std::vector<std::string> events;
    CursorLoggingUi ui{boxes, events};
    FakeFileDialogs dialogs;
    Latin1CodePage codePage;
    Settings settings;
    ItemRecord item;
    ScanRecord scan;
    std::u16string folder = store_test::Wide(temp.Path());
    std::u16string name = u"plan.adb";
    ScheduleStore store{{files, ui, dialogs}, BoundRecord(item, codePage), folder, name};
    WorkingCopy working{store, scan};
    ChangeRunner runner{working, ui};
    ItemChangeContext context{store, working, runner, scan, settings, ui, [this] { events.push_back("redraw"); }};

    RelatedPaths Paths() const { return RelatedPathsOf(folder, name); }
    store_test::Bytes Schedule() const { return store_test::FileBytes(Paths().schedule); }

    // Puts the file on disk and opens it as the schedule.
    void OpenSchedule(const store_test::Bytes& file)
    {
        store_test::WriteFile(Paths().schedule, file);
        ASSERT_TRUE(store.OpenStore(Paths().schedule, OpenMode::Open));
    }

    // Makes the nth creation of the file at `path` fail, and nothing else.
    void FailCreation(const std::u16string& path, int nth)
    {
        files.beforeCreate = [this, onDisk = OnDisk(path), nth, seen = 0](const std::string& created) mutable {
            if (created != onDisk || ++seen != nth) return;
            faults.fault = FaultInjectingFileSystem::Fault::FailStep;
            faults.faultStep = faults.steps + 1;
        };
    }

    // Makes `edited` the current item and saves it; a run that went to the
    // background is polled to its end.
    bool Store(const ItemRecord& edited, const BeforeCopy& before, Occurrences occurrences,
               SaveStyle style = SaveStyle::Interactive)
    {
        item = edited;
        const bool done = StoreItemWithOccurrences(context, item, before, occurrences, style);
        PollToTheEnd();
        return done;
    }

    bool Delete(const ItemRecord& selected, Occurrences occurrences)
    {
        item = selected;
        const bool done = DeleteItemOccurrences(context, item, occurrences);
        PollToTheEnd();
        return done;
    }

    // What the window's timer does for a background run: poll until it has
    // ended.
    void PollToTheEnd()
    {
        if (!runner.SaveInProgress) return;
        while (!runner.Poll()) std::this_thread::yield();
        events.push_back("run ended");
    }

    // Every record of the schedule in file order, read by a store of its own.
    std::vector<ItemRecord> Records() const
    {
        PosixFileSystem readingFiles;
        FakeUi readingUi;
        FakeFileDialogs noDialogs;
        ItemRecord read;
        std::u16string readFolder = folder;
        std::u16string readName = name;
        ScheduleStore reader{{readingFiles, readingUi, noDialogs}, BoundRecord(read, codePage), readFolder, readName};
        std::vector<ItemRecord> records;
        if (!reader.OpenStore(Paths().schedule, OpenMode::Open)) {
            ADD_FAILURE() << "the schedule does not open";
            return records;
        }
        reader.SeekKey();
        while (reader.ReadNext()) records.push_back(read);
        return records;
    }

    // "y/m/d title" of every record.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const ItemRecord& record : Records()) lines.push_back(DatesText({record.KeyDate}) + ' ' + record.Title);
        return lines;
    }

    // The KeyDates of the records titled `title`.
    std::string DaysOf(std::string_view title) const
    {
        std::vector<PackedDate> days;
        for (const ItemRecord& record : Records())
            if (std::string_view(record.Title) == title) days.push_back(record.KeyDate);
        return DatesText(days);
    }

    // The record of `day` titled `title`, as a view's selection reads it.
    ItemRecord Selected(PackedDate day, std::string_view title) const
    {
        for (const ItemRecord& record : Records())
            if (record.KeyDate == day && std::string_view(record.Title) == title) return record;
        ADD_FAILURE() << "no record " << title << " on " << DatesText({day});
        return {};
    }
};

}  // namespace dz::repeat_test
