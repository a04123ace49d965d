#pragma once

#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "quiet_seams.h"
#include "store/item_record.h"
#include "store/record_key.h"
#include "store/schedule_store.h"
#include "store/working_copy.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dz::bench {

using FileBytes = std::vector<std::uint8_t>;

// Figures from a run in which a step failed would mislead, so a failed step
// ends the program with its name.
inline void Require(bool succeeded, const char* step)
{
    if (!succeeded) throw std::runtime_error(std::string("benchmark step failed: ") + step);
}

// A fresh folder under the temporary folder ($TMPDIR picks the disk the
// benchmarks write to), removed with its files at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dz-bench-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "create a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The schedule plan.adb in a scratch folder, with the program's main store
// and working copy on it, the real file system and the device code page.
struct ScheduleOnDisk {
    ScratchFolder scratch;
    PosixFileSystem files;
    QuietUi ui;
    NoFileDialogs dialogs;
    IconvCodePage codePage;
    ItemRecord item;
    ScanRecord scan;
    std::u16string folder = scratch.Path().u16string() + u'/';
    std::u16string name = u"plan.adb";
    ScheduleStore main{{files, ui, dialogs}, BoundRecord(item, codePage), folder, name};
    WorkingCopy working{main, scan};

    std::filesystem::path SchedulePath() const { return OnDisk(Paths().schedule); }

    // Writes `bytes` as the schedule, replacing what it held, forces them to
    // the disk so that no write-back of the set-up falls into a measurement,
    // and opens the schedule.
    void Open(const FileBytes& bytes)
    {
        const std::string path = OnDisk(Paths().schedule);
        const std::unique_ptr<File> file = files.Remove(path) ? files.CreateNew(path, 0644) : nullptr;
        Require(file && file->Append(bytes.data(), bytes.size()) && file->Sync(), "write the schedule");
        Require(main.OpenStore(Paths().schedule, OpenMode::Open), "open the schedule");
    }

    FileBytes Bytes() const
    {
        std::ifstream in(SchedulePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    RelatedPaths Paths() const { return RelatedPathsOf(folder, name); }

    // Reads from the first record of `day` on.
    void SeekDay(std::uint16_t day)
    {
        item.KeyDate = day;
        item.HasTime = 0;
        item.StartTime = 0;
        item.Serial = 0;
        main.SeekKey();
    }

    // Inserts the main store's record buffer, whose key is `key`, into the
    // prepared working copy.
    void InsertBuffer(const RecordKey& key)
    {
        scan.KeyDate = key.keyDate;
        scan.HasTime = key.hasTime;
        scan.StartTime = key.startTime;
        scan.Serial = key.serial;
        Require(working.InsertRecord(), "insert a record");
    }

    void InsertItem(const ItemRecord& record)
    {
        Require(main.EncodeRecordBuffer(record), "encode a record");
        InsertBuffer(KeyOf(record));
    }
};

}  // namespace dz::bench
