#pragma once

#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "seams/no_file_dialogs.h"
#include "settings/settings.h"
#include "sync/sync_request.h"
#include "tool/headless_ui.h"
#include "tool/tool_command.h"

namespace dz {

// A sync of FILE with DIR as the tool runs it: on the real files, with the
// user's settings, telling on `err` when it waits for another program.
class ToolSync {
public:
    // `arguments` are FILE and DIR.
    ToolSync(const ToolArguments& arguments, std::ostream& err);
    ToolSync(const ToolSync&) = delete;
    ToolSync& operator=(const ToolSync&) = delete;

    const SyncRequest& Request() const { return request_; }
    SyncServices& Services() { return services_; }

    // Prints what the sync did, or why it stopped; the command's status.
    int Report(const SyncResult& result, std::ostream& out, std::ostream& err) const;

private:
    PosixFileSystem files_;
    HeadlessUi ui_;
    NoFileDialogs dialogs_;
    IconvCodePage codePage_;
    Settings settings_;
    SyncRequest request_;
    SyncServices services_;
};

}  // namespace dz
