#pragma once

#include "calendar/packed_date.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dz {

class CodePage;
class FileDialogs;
class FileSystem;
class Ui;
struct Settings;

// A two-way sync of a schedule with a vdir folder (one calendar file per
// item, which vdirsyncer carries to and from a calendar server).
struct SyncRequest {
    std::string schedulePath;  // UTF-8
    std::string vdirPath;
};

// A vdir file that was left alone, and why.
struct SkippedFile {
    std::string name;
    std::string reason;
};

struct SyncResult {
    int sent = 0;       // items written to or removed from the vdir
    int received = 0;   // items stored in or removed from the schedule
    int conflicts = 0;  // items changed on both sides, now kept twice
    std::vector<SkippedFile> skipped;
    // Empty on success; otherwise why the sync stopped. The schedule is then
    // as it was, and the next sync repeats what this one did not finish.
    std::string error;
};

// What a sync reaches. It opens its own store on the schedule, so it may
// run on a thread of its own; messages of the store go to `ui`.
struct SyncServices {
    FileSystem& files;
    Ui& ui;
    FileDialogs& dialogs;
    const CodePage& codePage;
    const Settings& settings;  // the defaults an item from a calendar file gets
    std::string stampUtc;      // DTSTAMP of the files written, "yyyymmddThhmmssZ"
    PackedDate today = 0;      // single occurrences come in up to two years after it
    // The present moment in ns since 1970, as file times count. A folder
    // changed less than a moment before a sync is looked at file by file
    // at the next one too, since its time may not tell changes in the same
    // clock tick apart; 0 always looks at every file.
    std::int64_t nowNs = 0;
    // Told once when the sync waits for another program's change.
    std::function<void()> lockWait;
};

}  // namespace dz
