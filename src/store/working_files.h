#pragma once

#include "seams/file_system.h"
#include "store/store_paths.h"

#include <memory>
#include <optional>
#include <string>

namespace dz {

// The files a change writes beside a schedule before a rename puts them in
// place. Each run names them after its process, and every one is made new
// (a name another run holds is passed over), so two programs changing
// schedules in one folder never write into each other's files.

struct WorkingFile {
    std::unique_ptr<File> file;  // nothing when it could not be made
    std::string path;
};

// A new, empty working file of this run, with the permissions of `like` as
// CreateNewLike gives them.
WorkingFile CreateWorkingFile(FileSystem& files, const RelatedPaths& paths, WorkingKind kind,
                              const std::optional<FileStatus>& like);

// A second name of this run's working names for the file `from`: a hard
// link where the file system has them, else a copy forced to the disk.
std::optional<std::string> AddWorkingName(FileSystem& files, const std::string& from, const RelatedPaths& paths,
                                          WorkingKind kind);

// Removes the working files that ended changes of the schedule left behind
// (a crash, a failed run): only while its lock is held, when no other
// change of it can be going.
void RemoveLeftovers(FileSystem& files, const RelatedPaths& paths);

}  // namespace dz
