/*
 * Tests the QSettings backend against an INI file in a temporary folder. Binary and string values
 * written through one backend come back with their exact bytes and characters through a fresh one.
 * KindOf sorts hand-written entries into kinds. Open and close report file-system failures. The
 * settings loader creates every table entry on a first start and reads saved changes back. Most
 * tests write, let the backend close or go out of scope, then read with a new backend or a raw
 * QSettings, so what is checked is what reached the file.
 */
#include "platform/qt/qsettings_backend.h"

#include "fakes/fake_ui.h"
#include "fakes/temp_folder.h"
#include "settings/settings_io.h"
#include "settings/settings_table.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QSettingsBackendTest : public testing::Test {
protected:
    // Writes the INI text directly, without QSettings, so a test controls the exact escapes the
    // backend has to parse.
    void WriteRawFile(const QByteArray& text)
    {
        QFile file(iniFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    TempFolder folder;
    // Members are initialised in declaration order, so folder exists before its path is taken
    // here.
    QString iniFile = QString::fromStdString(folder.PathOf("Duzarodivaz.ini"));
};

TEST_F(QSettingsBackendTest, BinaryValuesKeepTheirBytesAndTextsTheirCharacters)
{
    // The values cover empty data, zero bytes, high bytes and characters the INI format must
    // escape, such as newline, backslash, slash and equals. The texts cover a leading space,
    // Japanese and half-width kana, and a text shaped like the @ByteArray marker; each must
    // survive escaping unchanged.
    const std::vector<std::vector<std::uint8_t>> binaries = {
        {}, {0x2C}, {0xE0, 0x01}, {0x00, 0x00}, {0x40, 0x80, 0xFF, 0x00}, {0x0A, 0x5C, 0x2F, 0x3D}};
    const std::vector<std::u16string> texts = {
        u"", u" Auto", u"/home/user/予定/", u"会議 @本社, ﾃｽﾄ", u"@ByteArray(x)", u"a=b;c\\d"};
    {
        QSettingsBackend backend(iniFile);
        ASSERT_TRUE(backend.OpenKey());
        for (std::size_t i = 0; i < binaries.size(); ++i)
            ASSERT_TRUE(backend.WriteBinary("Binary" + std::to_string(i), binaries[i]));
        for (std::size_t i = 0; i < texts.size(); ++i)
            ASSERT_TRUE(backend.WriteString("Text" + std::to_string(i), texts[i]));
        ASSERT_TRUE(backend.CloseKey());
    }

    QSettingsBackend backend(iniFile);
    ASSERT_TRUE(backend.OpenKey());
    for (std::size_t i = 0; i < binaries.size(); ++i) {
        const std::string name = "Binary" + std::to_string(i);
        // The buffer starts non-empty, so reading the empty value must really clear it rather than
        // leave old content behind.
        std::vector<std::uint8_t> bytes{0xAA};
        EXPECT_EQ(backend.KindOf(name), StoredKind::Binary) << name;
        EXPECT_TRUE(backend.ReadBinary(name, bytes)) << name;
        EXPECT_EQ(bytes, binaries[i]) << name;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string name = "Text" + std::to_string(i);
        // Likewise the text starts as "old", so an empty stored text must replace it.
        std::u16string text = u"old";
        EXPECT_EQ(backend.KindOf(name), StoredKind::String) << name;
        EXPECT_TRUE(backend.ReadString(name, text)) << name;
        EXPECT_EQ(text, texts[i]) << name;
    }
    EXPECT_TRUE(backend.CloseKey());
}

TEST_F(QSettingsBackendTest, KindOfTellsWhatAHandWrittenFileHolds)
{
    // @ByteArray marks binary. A plain number and a \x-escaped text are strings. A comma makes
    // QSettings read a list, and @Variant gives another type, so both of those count as Other.
    WriteRawFile(
        "[General]\n"
        "WinWidth=@ByteArray(\\xe0\\x1)\n"
        "LoopCount=3\n"
        "FindText=\\x4e88\\x5b9a\n"
        "AppFileName=a, b\n"
        "BigFontSize=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x10)\n");
    QSettingsBackend backend(iniFile);
    ASSERT_TRUE(backend.OpenKey());

    EXPECT_EQ(backend.KindOf("WinWidth"), StoredKind::Binary);
    EXPECT_EQ(backend.KindOf("LoopCount"), StoredKind::String);
    EXPECT_EQ(backend.KindOf("FindText"), StoredKind::String);
    EXPECT_EQ(backend.KindOf("AppFileName"), StoredKind::Other);
    EXPECT_EQ(backend.KindOf("BigFontSize"), StoredKind::Other);
    EXPECT_EQ(backend.KindOf("WinHight"), StoredKind::Missing);
    // Lookup is case-sensitive: LoopCount exists but loopcount does not.
    EXPECT_EQ(backend.KindOf("loopcount"), StoredKind::Missing);

    std::vector<std::uint8_t> bytes;
    std::u16string text;
    EXPECT_TRUE(backend.ReadBinary("WinWidth", bytes));
    EXPECT_THAT(bytes, ElementsAre(0xE0, 0x01));
    EXPECT_TRUE(backend.ReadString("FindText", text));
    EXPECT_EQ(text, u"予定");
    // A read of the wrong kind fails instead of converting the value.
    EXPECT_FALSE(backend.ReadBinary("LoopCount", bytes));
    EXPECT_FALSE(backend.ReadString("WinWidth", text));
    EXPECT_FALSE(backend.ReadString("WinHight", text));
}

TEST_F(QSettingsBackendTest, FileThatCannotBeCreatedFailsToOpen)
{
    // A plain file sits where the folder of the backend's path should be, so the INI file can
    // never be created.
    WriteRawFile("not a folder");
    QSettingsBackend backend(QDir(iniFile).filePath(QStringLiteral("Duzarodivaz.ini")));

    EXPECT_FALSE(backend.OpenKey());
    EXPECT_FALSE(backend.WriteString("FindText", u"x"));
}

TEST_F(QSettingsBackendTest, FileThatCannotBeWrittenFailsToClose)
{
    // OpenKey and WriteString succeed before the folder is swapped for a file, and only CloseKey
    // reports the failure, so the file is written when the key is closed.
    const QString inner = QString::fromStdString(folder.PathOf("Pelrin"));
    QSettingsBackend backend(QDir(inner).filePath(QStringLiteral("Duzarodivaz.ini")));
    ASSERT_TRUE(backend.OpenKey());
    ASSERT_TRUE(backend.WriteString("FindText", u"x"));
    ASSERT_TRUE(QDir(inner).removeRecursively());
    QFile blocker(inner);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(backend.CloseKey());
}

TEST_F(QSettingsBackendTest, FirstStartCreatesEveryValueAndLaterStartsReadThemBack)
{
    FakeUi ui;
    Settings first;
    {
        QSettingsBackend backend(iniFile);
        // A first load against an absent file returns 1 and writes each table entry with its
        // default.
        ASSERT_EQ(LoadSettings(first, backend, ui), 1);
    }
    QSettings written(iniFile, QSettings::IniFormat);
    QStringList expectedKeys;
    // The file must hold exactly the names of kSettingsTable; sorting both lists makes the
    // comparison independent of order.
    for (const SettingEntry& entry : kSettingsTable)
        expectedKeys << QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
    QStringList keys = written.allKeys();
    keys.sort();
    expectedKeys.sort();
    EXPECT_EQ(keys, expectedKeys);
    // Numeric defaults are stored as byte arrays whose length depends on the entry: two bytes for
    // WinWidth, four for TextColor.
    EXPECT_EQ(written.value(QStringLiteral("WinWidth")).toByteArray(), QByteArray("\xE0\x01", 2));
    EXPECT_EQ(written.value(QStringLiteral("TextColor")).toByteArray(), QByteArray(4, '\0'));
    EXPECT_EQ(written.value(QStringLiteral("MidFontName")).toString(), QStringLiteral(" Auto"));

    Settings changed = first;
    // 70000 does not fit WinWidth's two stored bytes. It comes back as 4464, which is 70000 minus
    // 65536, so only the low 16 bits survive.
    changed.WinWidth = 70000;
    changed.ToDoRange = 300;
    changed.BackColor = 0x00FF8040;
    changed.AppFileDir = u"/home/user/予定/";
    changed.AlarmText = u"会議 @本社";
    {
        QSettingsBackend backend(iniFile);
        ASSERT_EQ(SaveSettings(changed, backend, ui), 1);
    }
    Settings second;
    {
        QSettingsBackend backend(iniFile);
        ASSERT_EQ(LoadSettings(second, backend, ui), 1);
    }

    EXPECT_THAT(ui.boxes, IsEmpty());
    changed.WinWidth = 4464;
    // Every other changed field, the Japanese texts included, must come back equal, and no message
    // box may have been shown.
    EXPECT_TRUE(second == changed);
    EXPECT_EQ(second.AppFileDir, u"/home/user/予定/");
}

TEST_F(QSettingsBackendTest, HandWrittenNumberInTheFileIsAReadError)
{
    // A number typed by hand is stored as a string, not the binary LoopCount needs. Loading still
    // returns 1 but shows one read-error box, and LoopCount stays 3 rather than 7.
    WriteRawFile("[General]\nLoopCount=7\n");
    FakeUi ui;
    Settings settings;
    QSettingsBackend backend(iniFile);

    EXPECT_EQ(LoadSettings(settings, backend, ui), 1);

    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Registry read error");
    EXPECT_EQ(settings.LoopCount, 3);
}

}  // namespace
}  // namespace dz
