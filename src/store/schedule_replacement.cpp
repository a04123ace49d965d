#include "store/schedule_replacement.h"

#include "platform/file_system.h"
#include "store/file_copy.h"

#include <string>

namespace dz {

namespace {

struct DiskPaths {
    std::string folder;
    std::string schedule;
    std::string previous;
    std::string working;
    std::string scratch;
};

DiskPaths DiskPathsOf(const RelatedPaths& paths)
{
    return {OnDisk(paths.folder), OnDisk(paths.schedule), OnDisk(paths.previous), OnDisk(paths.working),
            OnDisk(paths.scratch)};
}

// Gives the content of `from` the name `to` as well, without touching
// `from`: a hard link where the file system has them, else a copy forced
// to the disk.
bool AddName(FileSystem& files, const std::string& from, const std::string& to)
{
    return files.Remove(to) && (files.Link(from, to) || CopyFile(files, from, to));
}

// Once the last rename is done the change has happened; a failure to make
// it durable cannot be undone, so it is not a failure of the operation.
bool SettleFolder(FileSystem& files, const std::string& folder)
{
    files.SyncFolder(folder);
    return true;
}

}  // namespace

// The schedule S gets the second name X.$$$, which then replaces X.prv, so
// that the old content is already the previous version while S still holds
// it; the working file then replaces S in a single rename. A crash before
// that rename leaves S as it was, one after it the change complete.
bool ReplaceKeepingPrevious(FileSystem& files, const RelatedPaths& related)
{
    const DiskPaths paths = DiskPathsOf(related);
    return AddName(files, paths.schedule, paths.scratch) && files.Rename(paths.scratch, paths.previous) &&
           files.SyncFolder(paths.folder) && files.Rename(paths.working, paths.schedule) &&
           SettleFolder(files, paths.folder);
}

// Where the file system can swap two names in one step that is the whole
// work. Elsewhere both contents first get second names (X.$$$ for the
// previous version, X.tmp for the schedule); the schedule's content then
// replaces X.prv, and only then does the previous content replace S. A
// crash between those two renames leaves S unchanged, with the previous
// version still in X.$$$; S is never without its content or the new one.
bool ExchangeWithPrevious(FileSystem& files, const RelatedPaths& related)
{
    const DiskPaths paths = DiskPathsOf(related);
    if (files.Exchange(paths.schedule, paths.previous)) return SettleFolder(files, paths.folder);
    return AddName(files, paths.previous, paths.scratch) && AddName(files, paths.schedule, paths.working) &&
           files.SyncFolder(paths.folder) && files.Rename(paths.working, paths.previous) &&
           files.SyncFolder(paths.folder) && files.Rename(paths.scratch, paths.schedule) &&
           SettleFolder(files, paths.folder);
}

}  // namespace dz
