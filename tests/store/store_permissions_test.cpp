/*
 * Checks that saving, undoing and copying keep the schedule's permission bits on the files that
 * take its place. Three permission sets are combined with memory or file mode and with or without
 * hard-link support. After a commit and then an undo by swap, both the schedule and its previous
 * version must have exactly the schedule's bits. A copy onto an existing file that is open to
 * everyone must end up with the schedule's private bits.
 */
#include "store/store_bench.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

namespace dz {
namespace {

using namespace store_test;
using Perms = std::filesystem::perms;

// std::filesystem::status follows symbolic links, so this reads the bits of the file a path leads
// to.
Perms PermissionsOf(const std::u16string& path) { return std::filesystem::status(OnDisk(path)).permissions(); }

void SetPermissions(const std::u16string& path, Perms permissions)
{
    // With replace, the bits become exactly this set rather than being added to the current ones.
    std::filesystem::permissions(OnDisk(path), permissions, std::filesystem::perm_options::replace);
}

struct AccessCase {
    const char* name;
    bool memoryMode;
    bool links;  // whether the file system has hard links (without them the previous version is a copy)
};

const AccessCase kCases[] = {
    {"in memory", true, true},
    {"as a file", false, true},
    {"in memory, without links", true, false},
    {"as a file, without links", false, false},
};

// A schedule kept private (secret items, memos) must not become readable by
// others through a save, an undo or a copy; nor a shared one lose its bits.
TEST(StorePermissions, SavesAndUndoKeepTheSchedulesPermissions)
{
    for (const Perms permissions :
         {Perms::owner_read | Perms::owner_write, Perms::owner_read | Perms::owner_write | Perms::group_read,
          Perms::owner_read | Perms::owner_write | Perms::group_all | Perms::others_read}) {
        for (const AccessCase& c : kCases) {
            // Prints the bits in octal; owner read and write, for example, shows as 600.
            SCOPED_TRACE(testing::Message() << c.name << ", mode " << std::oct << static_cast<int>(permissions));
            StoreBench bench;
            // Links and name exchange are switched off together, so the no-links cases take the
            // path where the previous version is a copy.
            bench.files.linksUnsupported = !c.links;
            bench.files.exchangeUnsupported = !c.links;
            bench.OpenSchedule(kBefore);
            // Set after OpenSchedule has written the file, so the chosen bits are the schedule's
            // bits.
            SetPermissions(bench.Paths().schedule, permissions);

            ASSERT_TRUE(bench.working.PrepareWorkingCopy(c.memoryMode));
            ASSERT_TRUE(bench.Insert(Item(kDay2, "added")));
            ASSERT_TRUE(bench.working.CommitWorkingCopy());
            EXPECT_EQ(PermissionsOf(bench.Paths().schedule), permissions);
            // The previous file holds the old schedule and must carry the same bits.
            EXPECT_EQ(PermissionsOf(bench.Paths().previous), permissions);

            ASSERT_TRUE(bench.main.SwapWithPrevious());
            EXPECT_EQ(PermissionsOf(bench.Paths().schedule), permissions);
            EXPECT_EQ(PermissionsOf(bench.Paths().previous), permissions);
        }
    }
}

TEST(StorePermissions, ACopyIsAsPrivateAsTheSchedule)
{
    StoreBench bench;
    bench.OpenSchedule(kBefore);
    SetPermissions(bench.Paths().schedule, Perms::owner_read | Perms::owner_write);
    const std::u16string copy = bench.PathOf(u"copy.adb");
    // The target already exists with every bit set; the copy must not keep those bits.
    WriteFile(copy, {});
    SetPermissions(copy, Perms::all);

    ASSERT_TRUE(bench.main.OpenStore(copy, OpenMode::Copy));

    EXPECT_EQ(FileBytes(copy), kBefore);
    EXPECT_EQ(PermissionsOf(copy), Perms::owner_read | Perms::owner_write);
}

}  // namespace
}  // namespace dz
