#include "store/working_files.h"

#include "store/file_copy.h"
#include "store/fresh_file.h"

#include <unistd.h>

namespace dz {

namespace {

// Names of this run taken by a file of its own that it has not yet
// renamed: at most a few at any time.
constexpr int kNamesTried = 64;

std::string WorkingPath(const RelatedPaths& paths, WorkingKind kind, int attempt)
{
    const std::string token = std::to_string(getpid()) + "-" + std::to_string(attempt);
    return OnDisk(WorkingPathOf(paths, kind, Utf8ToUtf16(token)));
}

// The first name of this run for which `make` succeeds; a failure under a
// free name is a failure of `make` itself.
template <class Make>
std::optional<std::string> FirstFreeName(FileSystem& files, const RelatedPaths& paths, WorkingKind kind, Make make)
{
    for (int attempt = 0; attempt < kNamesTried; ++attempt) {
        std::string path = WorkingPath(paths, kind, attempt);
        if (make(path)) return path;
        if (!files.Exists(path)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

WorkingFile CreateWorkingFile(FileSystem& files, const RelatedPaths& paths, WorkingKind kind,
                              const std::optional<FileStatus>& like)
{
    WorkingFile made;
    const std::optional<std::string> path = FirstFreeName(files, paths, kind, [&](const std::string& candidate) {
        made.file = CreateNewLike(files, candidate, like);
        return made.file != nullptr;
    });
    made.path = path.value_or(WorkingPath(paths, kind, 0));
    return made;
}

std::optional<std::string> AddWorkingName(FileSystem& files, const std::string& from, const RelatedPaths& paths,
                                          WorkingKind kind)
{
    const std::optional<std::string> linked =
        FirstFreeName(files, paths, kind, [&](const std::string& candidate) { return files.Link(from, candidate); });
    if (linked) return linked;
    const std::optional<FileStatus> original = files.Status(from);
    WorkingFile copy = CreateWorkingFile(files, paths, kind, original);
    if (!copy.file) return std::nullopt;
    const bool copied = CopyContent(files, from, *copy.file);
    copy.file.reset();
    if (copied) return copy.path;
    files.Remove(copy.path);
    return std::nullopt;
}

void RemoveLeftovers(FileSystem& files, const RelatedPaths& paths)
{
    const std::string folder = OnDisk(paths.folder);
    for (const std::string& name : files.FolderNames(folder)) {
        if (IsWorkingFileOf(Utf8ToUtf16(name), paths.name)) files.Remove(folder + name);
    }
}

}  // namespace dz
