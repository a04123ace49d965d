/*
 * Checks that ProgramFileOf keeps a stored program path only while it names an existing executable
 * regular file, and otherwise returns the running program's path. The cases cover a valid
 * installed file, an empty path, a missing file, a file without execute bits and a folder.
 */
#include "app/program_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace dz {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFileTest, TheStoredProgramFileStandsOnlyWhileItIsAnExecutableFile)
{
    // The process id in the folder name keeps concurrent runs apart.
    const fs::path folder = fs::temp_directory_path() / ("dz-program-file-" + std::to_string(::getpid()));
    fs::create_directories(folder / "old");
    for (const char* name : {"old/duzarodivaz", "old/notes.txt"}) std::ofstream(folder / name) << "#!/bin/sh\n";
    // owner_all gives the script its execute bit, while notes.txt gets read and write only.
    fs::permissions(folder / "old/duzarodivaz", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder / "old/notes.txt", fs::perms::owner_read | fs::perms::owner_write);
    const std::u16string running = u"/opt/new/duzarodivaz";

    struct Case {
        std::u16string stored;
        std::u16string expected;
    };
    const std::u16string installed = (folder / "old/duzarodivaz").u16string();
    const Case cases[] = {
        {installed, installed},
        {u"", running},
        {(folder / "moved/duzarodivaz").u16string(), running},  // no longer there
        {(folder / "old/notes.txt").u16string(), running},      // not executable
        {(folder / "old").u16string(), running},                // a folder
    };
    for (const Case& c : cases) {
        // The stored path is printed with a failure so the failing case can be told apart.
        EXPECT_EQ(ProgramFileOf(c.stored, running), c.expected) << fs::path(c.stored).string();
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dz
