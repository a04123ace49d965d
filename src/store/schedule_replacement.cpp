#include "store/schedule_replacement.h"

#include "seams/file_system.h"
#include "store/working_files.h"

#include <optional>
#include <string>

namespace dz {

namespace {

// Once the last rename is done the change has happened; a failure to make
// it durable cannot be undone, so it is not a failure of the operation.
bool SettleFolder(FileSystem& files, const std::string& folder)
{
    files.SyncFolder(folder);
    return true;
}

// Renames `from` over `to`. Where both are already names of one file (a
// crash left the previous version as a second name of the schedule) the
// rename changes nothing, and `from` is removed instead.
bool RenameOver(FileSystem& files, const std::string& from, const std::string& to)
{
    return files.Rename(from, to) && (!files.Exists(from) || files.Remove(from));
}

}  // namespace

// The schedule S gets a second name, which then replaces X.prv, so that the
// old content is already the previous version while S still holds it; the
// working file then replaces S in a single rename. A crash before that
// rename leaves S as it was, one after it the change complete.
bool ReplaceKeepingPrevious(FileSystem& files, const RelatedPaths& paths, const std::string& working)
{
    const std::string folder = OnDisk(paths.folder);
    const std::string schedule = OnDisk(paths.schedule);
    const std::optional<std::string> second = AddWorkingName(files, schedule, paths, WorkingKind::Scratch);
    return second && RenameOver(files, *second, OnDisk(paths.previous)) && files.SyncFolder(folder) &&
           files.Rename(working, schedule) && SettleFolder(files, folder);
}

// Where the file system can swap two names in one step that is the whole
// work. Elsewhere both contents first get second names; the schedule's
// content then replaces X.prv, and only then does the previous content
// replace S. A crash between those two renames leaves S unchanged, with the
// previous version still under its second name; S is never without its
// content or the new one.
bool ExchangeWithPrevious(FileSystem& files, const RelatedPaths& paths)
{
    const std::string folder = OnDisk(paths.folder);
    const std::string schedule = OnDisk(paths.schedule);
    const std::string previous = OnDisk(paths.previous);
    if (files.Exchange(schedule, previous)) return SettleFolder(files, folder);
    const std::optional<std::string> older = AddWorkingName(files, previous, paths, WorkingKind::Scratch);
    if (!older) return false;
    const std::optional<std::string> current = AddWorkingName(files, schedule, paths, WorkingKind::Working);
    return current && files.SyncFolder(folder) && RenameOver(files, *current, previous) && files.SyncFolder(folder) &&
           RenameOver(files, *older, schedule) && SettleFolder(files, folder);
}

}  // namespace dz
