#pragma once

#include "calendar/packed_date.h"
#include "settings/settings.h"
#include "sync/schedule_sync.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace dz {

class CodePage;
class FileSystem;

// One sync of the window's, prepared on the main thread and run on a
// second one: everything it needs is copied in.
struct SyncJob {
    std::string schedulePath;  // UTF-8, as the file system takes it
    std::string vdirPath;
    // A vdirsyncer pair synced between two syncs with the folder; empty for none.
    std::u16string pair;
    Settings settings;
    PackedDate today = 0;
    std::string stampUtc;
};

struct SyncOutcome {
    int sent = 0;
    int received = 0;
    int conflicts = 0;
    std::vector<SkippedFile> skipped;
    // Why the sync stopped, for a message box; empty when it did not.
    std::u16string error;
};

// The schedule with the folder; with a pair, then vdirsyncer and the
// schedule with the folder again, so that what the server brought in
// arrives at once. What moved is added up over both. `files` and `codePage`
// must be usable from the job's thread; `stop` ends a vdirsyncer run early.
SyncOutcome RunSyncJob(const SyncJob& job, FileSystem& files, const CodePage& codePage, const std::atomic<bool>& stop);

// "3 件送信, 1 件受信, 衝突 0"
std::u16string MovedLine(const SyncOutcome& outcome);

}  // namespace dz
