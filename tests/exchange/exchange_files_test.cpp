/*
 * Tests WriteNewFile and ReadFileStart against the real POSIX file system in a temporary folder,
 * with a fake UI that collects message boxes. A success must show no box, and each failure shows
 * one box that names the path with its reason and title. Contents and InodeOf read a result back
 * and tell whether a name now points at a different file.
 */
#include "exchange/exchange_files.h"
#include "fakes/fake_ui.h"
#include "fakes/temp_folder.h"
#include "platform/posix_file_system.h"
#include "store/store_bench.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace dz {
namespace {

using store_test::BoxTexts;

using store_test::Wide;

// Reads the whole file as raw bytes, so line ends and code-page bytes are compared exactly.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The inode tells files apart by identity rather than content, so a changed number means the name
// was pointed at a new file.
ino_t InodeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
}

struct ExchangeFiles : testing::Test {
    TempFolder temp;
    PosixFileSystem files;
    FakeUi ui;
    std::string path = temp.Path() + "out.csv";
};

TEST_F(ExchangeFiles, ANewFileReplacesTheOldOneWithAFileOfItsOwnAndLeavesNothingElse)
{
    std::ofstream(path) << "old";
    const ino_t before = InodeOf(path);
    ASSERT_TRUE(WriteNewFile(files, ui, Wide(path), "new bytes", u""));
    EXPECT_EQ(Contents(path), "new bytes");
    // A different inode shows the old file was replaced rather than written over in place. The
    // count of one entry shows that no temporary file stays in the folder.
    EXPECT_NE(InodeOf(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ExchangeFiles, AFileThatCannotBeWrittenIsNamedInAMessage)
{
    const std::string missing = temp.Path() + "no such folder/out.csv";
    // A folder that does not exist makes creation fail before any byte is written.
    EXPECT_FALSE(WriteNewFile(files, ui, Wide(missing), "x", u""));
    EXPECT_EQ(BoxTexts(ui), std::vector<std::u16string>{Wide(missing) + u" Can't Write | File Create"});
}

TEST_F(ExchangeFiles, NeverWritesOverTheFileItMustKeepUnderAnyOfItsNames)
{
    const std::string schedule = temp.Path() + "plan.adb";
    std::ofstream(schedule) << "schedule";
    // The output name is a symbolic link to the schedule, so the check must compare the files
    // themselves and not their names. The write is refused and the schedule keeps its bytes.
    std::filesystem::create_symlink(schedule, path);
    EXPECT_FALSE(WriteNewFile(files, ui, Wide(path), "csv", Wide(schedule)));
    EXPECT_EQ(Contents(schedule), "schedule");
    EXPECT_EQ(BoxTexts(ui), std::vector<std::u16string>{Wide(path) + u" Can't Create | File Create"});
}

TEST_F(ExchangeFiles, ReadsTheStartOfAFileOrTellsWhyItCannot)
{
    std::ofstream(path) << "0123456789";
    // The count caps the bytes returned, and a count past the end gives the whole file with no
    // error.
    EXPECT_EQ(ReadFileStart(files, ui, Wide(path), 4), "0123");
    EXPECT_EQ(ReadFileStart(files, ui, Wide(path), 100), "0123456789");
    EXPECT_TRUE(ui.boxes.empty());

    const std::string missing = temp.Path() + "missing.csv";
    EXPECT_EQ(ReadFileStart(files, ui, Wide(missing), 4), std::nullopt);
    EXPECT_EQ(BoxTexts(ui), std::vector<std::u16string>{Wide(missing) + u" Not Found | File Open"});
}

}  // namespace
}  // namespace dz
