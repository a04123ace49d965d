/*
 * Checks IniSettingsFile against files written in QSettings' INI form. An @ByteArray(...) value is
 * read as binary with its backslash escapes undone, and other values are read as text with quotes
 * and escapes undone. A list value counts as another kind, and a key in any section but [General]
 * counts as missing. The fixture writes the file into a temporary folder before the object under
 * test opens it. Two further tests run LoadSettings through the file: one checks the values read
 * and that the file bytes stay the same, the other that a missing file gives the defaults with no
 * message box.
 */
#include "platform/ini_settings_file.h"
#include "fakes/fake_ui.h"
#include "fakes/temp_folder.h"
#include "platform/posix_file_system.h"
#include "settings/settings_io.h"
#include "store/store_bench.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dz {
namespace {

// Values as QSettings 6 writes them into its INI file.
constexpr const char* kQtWritten =
    "[General]\n"
    "AppFileDir=/home/user/\xE4\xBA\x88\xE5\xAE\x9A/\n"
    "At=@@ByteArray(x)\n"
    "Empty=\n"
    "Hexish=\\x1\\x61\\x62\\x63\n"
    "Mixed=@ByteArray(\\x1\\x61\\x7f\\x80\\xff\\x39)\n"
    "Odd=\"\xE4\xBC\x9A\xE8\xAD\xB0 @\xE6\x9C\xAC\xE7\xA4\xBE, x\"\n"
    "Semi=\"a=b;c\\\\d \\\"q\\\"\"\n"
    "Spaces=\" Auto\"\n"
    "Tab=x\\ty\\n\n"
    "TextColor=@ByteArray(\\0\\0\\0\\0)\n"
    "WinWidth=@ByteArray(\\xe0\\x1\\0\\0)\n"
    "List=a, b\n"
    "[Other]\n"
    "Hidden=1\n";

struct IniSettings : testing::Test {
    // Binary mode writes the text byte for byte, with no newline translation.
    void Write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

    TempFolder temp;
    PosixFileSystem files;
    // Members are built in declaration order, so temp and files exist before path and ini use
    // them.
    std::string path = temp.Path() + "Duzarodivaz.ini";
    IniSettingsFile ini{files, path};
};

TEST_F(IniSettings, ReadsTheValuesQtWritesBinaryAndText)
{
    Write(kQtWritten);
    // The key must be opened before any value can be read.
    ASSERT_TRUE(ini.OpenKey());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ini.ReadBinary("WinWidth", bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xE0, 0x01, 0, 0}));
    ASSERT_TRUE(ini.ReadBinary("TextColor", bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 0}));
    ASSERT_TRUE(ini.ReadBinary("Mixed", bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 'a', 0x7F, 0x80, 0xFF, '9'}));

    // A doubled @ makes At plain text, and Hexish without the @ByteArray wrapper is text even
    // though its escapes are still undone.
    const std::vector<std::pair<std::string, std::u16string>> texts{
        {"AppFileDir", u"/home/user/予定/"},
        {"At", u"@ByteArray(x)"},
        {"Empty", u""},
        {"Hexish",
         u"\x01"
         u"abc"},
        {"Odd", u"会議 @本社, x"},
        {"Semi", u"a=b;c\\d \"q\""},
        {"Spaces", u" Auto"},
        {"Tab", u"x\ty\n"},
    };
    for (const auto& [name, expected] : texts) {
        std::u16string text;
        EXPECT_EQ(ini.KindOf(name), StoredKind::String) << name;
        EXPECT_TRUE(ini.ReadString(name, text)) << name;
        EXPECT_EQ(text, expected) << name;
    }
    // The comma-separated List is a kind that is neither text nor binary, and Hidden in [Other]
    // counts as missing, just like a key that is not in the file.
    EXPECT_EQ(ini.KindOf("List"), StoredKind::Other);
    EXPECT_EQ(ini.KindOf("Hidden"), StoredKind::Missing);
    EXPECT_EQ(ini.KindOf("LoopCount"), StoredKind::Missing);
}

TEST_F(IniSettings, LoadsTheProgramsSettingsAndLeavesTheFileAsItWas)
{
    Write(
        "[General]\nTimeFormat=@ByteArray(\\x1\\0\\0\\0)\nDefStartTime=@ByteArray(\\n\\0\\0\\0)\n"
        "AppFileDir=/data/\n");
    Settings settings;
    FakeUi ui;
    // A result of 1 means the load succeeded.
    ASSERT_EQ(LoadSettings(settings, ini, ui), 1);
    EXPECT_EQ(settings.TimeFormat, 1);
    EXPECT_EQ(settings.DefStartTime, 10);
    EXPECT_EQ(settings.AppFileDir, u"/data/");
    // LoopCount is not in the file, so it keeps its default.
    EXPECT_EQ(settings.LoopCount, Settings().LoopCount);
    EXPECT_TRUE(ui.boxes.empty());
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "[General]\nTimeFormat=@ByteArray(\\x1\\0\\0\\0)\nDefStartTime=@ByteArray(\\n\\0\\0\\0)\n"
              "AppFileDir=/data/\n");
}

TEST_F(IniSettings, AMissingFileGivesTheDefaults)
{
    Settings settings;
    FakeUi ui;
    // With no file written, loading still succeeds and gives exactly the defaults.
    ASSERT_EQ(LoadSettings(settings, ini, ui), 1);
    EXPECT_EQ(settings, Settings());
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace dz
