#pragma once

#include "calendar/packed_date.h"
#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "seams/no_file_dialogs.h"
#include "store/item_record.h"
#include "store/schedule_store.h"
#include "tool/headless_ui.h"
#include "tool/tool_command.h"

#include <functional>
#include <ostream>
#include <string>

namespace dz {

// A schedule store with everything it needs to run without a screen.
struct HeadlessStore {
    PosixFileSystem files;
    HeadlessUi ui;
    NoFileDialogs dialogs;
    IconvCodePage codePage;
    ItemRecord item;
    std::u16string folder;
    std::u16string name;
    ScheduleStore store{StoreServices{files, ui, dialogs}, BoundRecord(item, codePage), folder, name};

    std::string Failure(const char* fallback) const { return ui.FailureReason(fallback); }

    // Opens the schedule at `path` under its own folder and name, which the
    // files kept beside it (its previous version, the working copy) follow.
    // A failure's reason goes to `err`, and so does a note when a change
    // waits for another program's.
    bool Open(const std::string& path, std::ostream& err);

    // Reads every record from `from` on, in key order, handing each to
    // `visit` until it returns false; with `wanted`, only the records it
    // takes are decoded and handed on. False when reading failed.
    bool ReadFrom(PackedDate from, const std::function<bool(const ItemRecord&)>& visit,
                  const StoredRecordFilter& wanted = {});

    // Opens the schedule at `path` (UTF-8) and reads it as ReadFrom does.
    // kToolSuccess, or kToolFailure after one line on `err` saying why.
    int ReadFile(const std::string& path, PackedDate from, const std::function<bool(const ItemRecord&)>& visit,
                 std::ostream& err, const StoredRecordFilter& wanted = {});
};

}  // namespace dz
