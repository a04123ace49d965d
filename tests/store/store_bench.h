#pragma once

#include "fakes/fake_file_dialogs.h"
#include "fakes/fake_ui.h"
#include "fakes/fault_injecting_file_system.h"
#include "fakes/latin1_code_page.h"
#include "fakes/temp_folder.h"
#include "platform/posix_file_system.h"
#include "store/item_record.h"
#include "store/little_endian.h"
#include "store/record_codec.h"
#include "store/record_key.h"
#include "store/record_samples.h"
#include "store/schedule_store.h"
#include "store/schema_block.h"
#include "store/working_copy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace dz::store_test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint16_t kDay1 = 0x677C;  // 2001/11/28
inline constexpr std::uint16_t kDay2 = 0x677D;
inline constexpr std::uint16_t kDay3 = 0x677E;
inline constexpr std::uint16_t kNine = 9 * 64;

inline std::u16string Wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// The working files of a change that this process makes first.
inline std::u16string FirstWorkingPath(const RelatedPaths& paths, WorkingKind kind = WorkingKind::Working)
{
    return WorkingPathOf(paths, kind, Wide(std::to_string(getpid()) + "-0"));
}

inline std::u16string FirstScratchPath(const RelatedPaths& paths)
{
    return FirstWorkingPath(paths, WorkingKind::Scratch);
}

inline Bytes FileBytes(const std::u16string& path)
{
    std::ifstream in(OnDisk(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::u16string& path, const Bytes& bytes)
{
    std::ofstream out(OnDisk(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool FileExists(const std::u16string& path) { return std::filesystem::exists(OnDisk(path)); }

inline std::uint32_t Number32At(const Bytes& bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(GetLittleEndian(std::span(bytes).subspan(offset, 4)));
}

// The generation kept in a schedule file's schema block.
inline constexpr std::size_t kGenerationInFile = kHeaderSize + kGenerationAt;

inline std::uint32_t GenerationOf(const Bytes& file) { return Number32At(file, kGenerationInFile); }

inline ItemRecord Item(std::uint16_t date, std::string_view title, std::uint8_t hasTime = 0, std::uint16_t start = 0,
                       std::uint32_t serial = 1)
{
    ItemRecord item;
    record_test::SetText(item.Title, title);
    item.ItemDate = date;
    item.ConsecutiveDays = 1;
    item.ShowInMonth = 1;
    item.HasTime = hasTime;
    item.StartTime = start;
    item.KeyDate = date;
    item.Serial = serial;
    return item;
}

// A schedule file holding `items`, built the plain way: records sorted by
// key, one index entry at the first record of each date.
inline Bytes ScheduleOf(std::vector<ItemRecord> items, std::uint32_t generation = 1)
{
    std::ranges::sort(items, {}, [](const ItemRecord& item) { return KeyOf(item); });
    Bytes area;
    Bytes entries;
    std::size_t count = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0 || items[i].KeyDate != items[i - 1].KeyDate) {
            AppendLittleEndian(entries, items[i].KeyDate, 4);
            AppendLittleEndian(entries, area.size(), 4);
            ++count;
        }
        const Bytes body = EncodeRecord(items[i]);
        AppendLittleEndian(area, body.size(), 2);
        area.insert(area.end(), body.begin(), body.end());
    }
    area.insert(area.end(), {0, 0});
    SchemaBlockValues values;
    values.generation = generation;
    Bytes file = FreshHead(values, static_cast<std::uint32_t>(area.size()));
    file.insert(file.end(), area.begin(), area.end());
    AppendLittleEndian(file, count, 2);
    file.insert(file.end(), entries.begin(), entries.end());
    return file;
}

// A schedule file with the generation bytes cleared, for comparing files
// that differ only in how often they were rewritten.
inline Bytes WithoutGeneration(Bytes file)
{
    std::fill_n(file.begin() + kGenerationInFile, 4, 0);
    return file;
}

inline std::vector<std::u16string> BoxTexts(const FakeUi& ui)
{
    std::vector<std::u16string> texts;
    for (const FakeUi::Box& box : ui.boxes) texts.push_back(box.text + u" | " + box.caption);
    return texts;
}

// A main store and its working copy on a schedule plan.adb in a
// temporary folder, with every seam faked.
struct StoreBench {
    TempFolder temp;
    PosixFileSystem posix;
    FaultInjectingFileSystem files{posix};
    FakeUi ui;
    FakeFileDialogs dialogs;
    Latin1CodePage codePage;
    ItemRecord item;
    ScanRecord scan;
    std::u16string folder = Wide(temp.Path());
    std::u16string name = u"plan.adb";
    ScheduleStore main{{files, ui, dialogs}, BoundRecord(item, codePage), folder, name};
    WorkingCopy working{main, scan};

    std::u16string PathOf(std::u16string_view fileName) const { return folder + std::u16string(fileName); }
    RelatedPaths Paths() const { return RelatedPathsOf(folder, name); }
    Bytes Schedule() const { return FileBytes(Paths().schedule); }
    Bytes Previous() const { return FileBytes(Paths().previous); }

    // Puts the file on disk and opens it as the main store.
    void OpenSchedule(const Bytes& file)
    {
        WriteFile(Paths().schedule, file);
        ASSERT_TRUE(main.OpenStore(Paths().schedule, OpenMode::Open)) << testing::PrintToString(BoxTexts(ui));
    }

    void SeekFrom(const RecordKey& key)
    {
        item.KeyDate = key.keyDate;
        item.HasTime = key.hasTime;
        item.StartTime = key.startTime;
        item.Serial = key.serial;
    }

    void AimScanAt(const RecordKey& key)
    {
        scan.KeyDate = key.keyDate;
        scan.HasTime = key.hasTime;
        scan.StartTime = key.startTime;
        scan.Serial = key.serial;
    }

    bool Insert(const ItemRecord& record)
    {
        main.RecordBuffer() = EncodeRecord(record);
        AimScanAt(KeyOf(record));
        return working.InsertRecord();
    }

    bool Delete(const RecordKey& key)
    {
        AimScanAt(key);
        return working.DeleteRecord();
    }

    // Titles of every record from the first on, in the order read.
    std::vector<std::string> AllTitles()
    {
        std::vector<std::string> titles;
        SeekFrom({});
        main.SeekKey();
        while (main.ReadNext()) titles.emplace_back(item.Title);
        return titles;
    }
};

// The schedule most tests start from, and the item their change adds.
const ItemRecord kKept = Item(kDay1, "kept");
const ItemRecord kAdded = Item(kDay2, "added");
const Bytes kBefore = ScheduleOf({kKept});

// One whole change: a working copy, the item inserted, the commit.
inline bool AddItem(StoreBench& bench, const ItemRecord& record, bool memoryMode = true)
{
    return bench.working.PrepareWorkingCopy(memoryMode) && bench.Insert(record) && bench.working.CommitWorkingCopy();
}

// A second program on the same schedule: its own store and working copy
// over the bench's folder and file system.
struct SecondWriter {
    explicit SecondWriter(StoreBench& bench) : folder(bench.folder), name(bench.name), files(bench.files) {}

    bool Add(const ItemRecord& record)
    {
        if (!main.OpenStore(folder + name, OpenMode::Open) || !working.PrepareWorkingCopy(true)) return false;
        main.RecordBuffer() = EncodeRecord(record);
        const RecordKey key = KeyOf(record);
        scan.KeyDate = key.keyDate;
        scan.HasTime = key.hasTime;
        scan.StartTime = key.startTime;
        scan.Serial = key.serial;
        return working.InsertRecord() && working.CommitWorkingCopy();
    }

    std::u16string folder;
    std::u16string name;
    FaultInjectingFileSystem& files;
    FakeUi ui;
    FakeFileDialogs dialogs;
    Latin1CodePage codePage;
    ItemRecord item;
    ScanRecord scan;
    ScheduleStore main{{files, ui, dialogs}, BoundRecord(item, codePage), folder, name};
    WorkingCopy working{main, scan};
};

}  // namespace dz::store_test
