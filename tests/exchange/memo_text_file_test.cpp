/*
 * Exercises saving a memo pad's text to a file and inserting a file's text back, through a real
 * POSIX file system in a temporary folder. A saved file holds the code-page bytes of the text
 * followed by one zero byte. Both directions stop at a 4096-byte limit without splitting a
 * multibyte character. Failures are reported as message boxes on the fake UI that name the path.
 */
#include "exchange/memo_text_file.h"
#include "fakes/fake_ui.h"
#include "fakes/temp_folder.h"
#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "store/store_bench.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dz {
namespace {

using store_test::BoxTexts;

using store_test::Wide;

struct MemoTextFile : testing::Test {
    std::string Contents() const
    {
        // Reads the file back byte for byte, in binary mode so CR LF pairs arrive unaltered.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Put(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

    TempFolder temp;
    PosixFileSystem files;
    FakeUi ui;
    IconvCodePage codePage;
    // Declared after temp, so the folder exists by the time its path is taken, because members
    // initialise in declaration order.
    std::string path = temp.Path() + "memo.txt";
};

TEST_F(MemoTextFile, SavingThenInsertingGivesThePadItsTextBack)
{
    const std::u16string text = u"買い物\r\nmilk, ｶﾀｶﾅ \"and\" C:\\bread";
    ASSERT_TRUE(SaveMemoText(files, ui, codePage, Wide(path), text, u""));
    // The saved file is the converted text plus one trailing zero byte.
    EXPECT_EQ(Contents(), codePage.ToMultiByte(text) + '\0');
    EXPECT_EQ(ReadMemoText(files, ui, codePage, Wide(path)), text);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MemoTextFile, AnEmptyPadIsSavedAsOneZeroByte)
{
    ASSERT_TRUE(SaveMemoText(files, ui, codePage, Wide(path), u"", u""));
    EXPECT_EQ(Contents(), std::string(1, '\0'));
    EXPECT_EQ(ReadMemoText(files, ui, codePage, Wide(path)), u"");
}

TEST_F(MemoTextFile, SavesAtMost4096BytesOfTextNeverHalfACharacter)
{
    ASSERT_TRUE(SaveMemoText(files, ui, codePage, Wide(path), std::u16string(5000, u'x'), u""));
    // 5000 single-byte characters give 4095 of them plus the zero byte, 4096 bytes in all.
    EXPECT_EQ(Contents(), std::string(4095, 'x') + '\0');

    ASSERT_TRUE(SaveMemoText(files, ui, codePage, Wide(path), std::u16string(3000, u'予'), u""));
    EXPECT_EQ(Contents(), codePage.ToMultiByte(std::u16string(2048, u'予')) + '\0');
}

TEST_F(MemoTextFile, InsertsTheFirst4096BytesOfALongerFileLeavingOutACutCharacter)
{
    Put(std::string(10000, 'y'));
    // Reading takes 4096 bytes with no terminator counted. In the second file the 4096th byte
    // starts a multibyte character, so that character is dropped and only the 4095 z remain.
    EXPECT_EQ(ReadMemoText(files, ui, codePage, Wide(path)), std::u16string(4096, u'y'));

    Put(std::string(4095, 'z') + codePage.ToMultiByte(u"予定"));
    EXPECT_EQ(ReadMemoText(files, ui, codePage, Wide(path)), std::u16string(4095, u'z'));
}

TEST_F(MemoTextFile, NamesTheFileThatCouldNotBeWrittenOrRead)
{
    const std::string missing = temp.Path() + "none/memo.txt";
    EXPECT_FALSE(SaveMemoText(files, ui, codePage, Wide(missing), u"text", u""));
    EXPECT_EQ(ReadMemoText(files, ui, codePage, Wide(missing)), std::nullopt);
    EXPECT_EQ(BoxTexts(ui), (std::vector<std::u16string>{Wide(missing) + u" Can't Write | File Create",
                                                         Wide(missing) + u" Not Found | File Open"}));
}

}  // namespace
}  // namespace dz
