/*
 * Checks LoadSettings and SaveSettings against a fake backend and a fake UI, driven by
 * kSettingsTable. The table gives each setting's name, a number or text member pointer, its stored
 * byte count (0 for text) and its default. Load reads each value. A missing value takes its
 * default and is written, while an unreadable one beeps, shows a read error and keeps its default.
 * Save writes in table order and stops at the first failed write. Both return 1 on success and 0
 * when the key cannot be created or closed; the helpers compare Settings through the table so a
 * failure names the settings that differ.
 */
#include "settings/settings_io.h"

#include "fakes/fake_settings_backend.h"
#include "fakes/fake_ui.h"
#include "settings/settings_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An unknown name throws with that name, so a misspelt case fails at once instead of reading
// another entry.
const SettingEntry& EntryNamed(std::string_view name)
{
    for (const SettingEntry& entry : kSettingsTable)
        if (entry.name == name) return entry;
    throw std::invalid_argument(std::string(name));
}

// Names come back in table order, the same order the backend's writes list is compared against.
std::vector<std::string> TableNames()
{
    std::vector<std::string> names;
    for (const SettingEntry& entry : kSettingsTable) names.emplace_back(entry.name);
    return names;
}

// Names of the settings whose values differ, so that a failure says which.
std::vector<std::string> Differences(const Settings& a, const Settings& b)
{
    std::vector<std::string> names;
    for (const SettingEntry& entry : kSettingsTable) {
        // std::visit calls the lambda with whichever member pointer the entry holds, so one
        // comparison serves both number and text settings.
        const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, entry.member);
        if (!same) names.emplace_back(entry.name);
    }
    return names;
}

std::vector<std::u16string> MessagesShown(const FakeUi& ui)
{
    std::vector<std::u16string> texts;
    // Keeping only the texts lets the order and count of messages be checked in one comparison.
    for (const FakeUi::Box& box : ui.boxes) texts.push_back(box.text);
    return texts;
}

// Table-driven tests build their own store and UI for each case, so no case sees another case's
// values.
class SettingsIoTest : public testing::Test {
protected:
    Settings settings;
    FakeSettingsBackend backend;
    FakeUi ui;
};

TEST(SettingsTableTest, FreshSettingsHoldEveryTableDefault)
{
    const Settings fresh;
    for (const SettingEntry& entry : kSettingsTable) {
        // Number entries are compared with defaultNumber and text entries with defaultText.
        if (const auto* number = std::get_if<NumberMember>(&entry.member))
            EXPECT_EQ(fresh.*(*number), entry.defaultNumber) << entry.name;
        else
            EXPECT_EQ(fresh.*std::get<TextMember>(entry.member), entry.defaultText) << entry.name;
    }
}

TEST(SettingsTableTest, EveryNameAndMemberAppearsOnce)
{
    for (std::size_t i = 0; i < kSettingsTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kSettingsTable.size(); ++j) {
            EXPECT_NE(kSettingsTable[i].name, kSettingsTable[j].name);
            // A member repeated under two names would make both names read and write one field.
            EXPECT_NE(kSettingsTable[i].member, kSettingsTable[j].member)
                << kSettingsTable[i].name << " and " << kSettingsTable[j].name;
        }
    }
}

TEST_F(SettingsIoTest, FirstStartWritesEveryValueInTableOrderWithItsDefault)
{
    // The backend starts empty, so every value is missing.
    EXPECT_EQ(LoadSettings(settings, backend, ui), 1);

    EXPECT_THAT(ui.boxes, IsEmpty());
    // Each missing value is written back with its default, in table order.
    EXPECT_EQ(backend.writes, TableNames());
    EXPECT_THAT(Differences(settings, Settings{}), IsEmpty());
    // The key is closed again after loading.
    EXPECT_FALSE(backend.isOpen);

    for (const SettingEntry& entry : kSettingsTable) {
        const FakeSettingsBackend::Value& stored = backend.values.at(std::string(entry.name));
        // A byte count of 0 marks a text entry, stored as String; every other entry is Binary with
        // exactly byteCount bytes.
        if (entry.byteCount == 0) {
            EXPECT_EQ(stored.kind, StoredKind::String) << entry.name;
            EXPECT_EQ(stored.text, entry.defaultText) << entry.name;
        } else {
            EXPECT_EQ(stored.kind, StoredKind::Binary) << entry.name;
            EXPECT_EQ(stored.bytes.size(), static_cast<std::size_t>(entry.byteCount)) << entry.name;
        }
    }
    // Numbers are stored low byte first: 0xE0 + 0x01 × 256 = 480.
    EXPECT_THAT(backend.values.at("WinWidth").bytes, ElementsAre(0xE0, 0x01));
    EXPECT_THAT(backend.values.at("DefFinalTime").bytes, ElementsAre(23));
    EXPECT_THAT(backend.values.at("DefDuration").bytes, ElementsAre(64, 0));
    EXPECT_THAT(backend.values.at("TextColor").bytes, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(backend.values.at("SmallFontName").text, u" Auto");
}

TEST_F(SettingsIoTest, LaterStartReadsStoredValuesWithoutWriting)
{
    // These five values are read, not written, which leaves kSettingCount - 5 writes.
    backend.PutBinary("LoopCount", {7});
    // Low byte first, {0x2C, 0x01} reads as 0x012C = 300, and {0x40, 0x80, 0xFF, 0x00} reads as
    // 0x00FF8040.
    backend.PutBinary("ToDoRange", {0x2C, 0x01});
    backend.PutBinary("BackColor", {0x40, 0x80, 0xFF, 0x00});
    backend.PutString("AppFileName", u"予定.adb");
    backend.PutString("BigFontName", u"IPAGothic");

    EXPECT_EQ(LoadSettings(settings, backend, ui), 1);

    EXPECT_THAT(ui.boxes, IsEmpty());
    EXPECT_EQ(backend.writes.size(), kSettingCount - 5);
    // Differences lists names in table order, so this also pins down the order of these five in
    // the table.
    EXPECT_THAT(Differences(settings, Settings{}),
                ElementsAre("LoopCount", "BackColor", "ToDoRange", "AppFileName", "BigFontName"));
    EXPECT_EQ(settings.LoopCount, 7);
    EXPECT_EQ(settings.ToDoRange, 300);
    EXPECT_EQ(settings.BackColor, 0x00FF8040);
    EXPECT_EQ(settings.AppFileName, u"予定.adb");
    EXPECT_EQ(settings.BigFontName, u"IPAGothic");
}

TEST_F(SettingsIoTest, UnreadableValueIsOneReadErrorAndKeepsItsDefault)
{
    // Each case spoils one value with the wrong kind, too many bytes or a failing read. Each gives
    // one plain beep and one Ok box, keeps the default, and leaves the spoiled value unwritten.
    struct Case {
        const char* what;
        const char* name;
        std::function<void(FakeSettingsBackend&)> store;
    };
    // clang-format off
    const Case cases[] = {
        {"text where a number belongs", "LoopCount", [](auto& b) { b.PutString("LoopCount", u"7"); }},
        {"bytes where a text belongs", "FindText", [](auto& b) { b.PutBinary("FindText", {0x41, 0}); }},
        {"a value of another kind", "WinWidth", [](auto& b) { b.PutOther("WinWidth"); }},
        {"more than four bytes", "TextColor", [](auto& b) { b.PutBinary("TextColor", {1, 2, 3, 4, 5}); }},
        {"a failing binary read", "ToDoRange",
         [](auto& b) {
             b.PutBinary("ToDoRange", {99, 0});
             // The value exists, so load tries to read it instead of writing a default, and that
             // read fails.
             b.failingReads.insert("ToDoRange");
         }},
        {"a failing text read", "MidFontName",
         [](auto& b) {
             b.PutString("MidFontName", u"Serif");
             b.failingReads.insert("MidFontName");
         }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings loaded;
        FakeSettingsBackend store;
        FakeUi shown;
        c.store(store);

        EXPECT_EQ(LoadSettings(loaded, store, shown), 1);

        EXPECT_THAT(shown.beeps, ElementsAre(BeepKind::Plain));
        ASSERT_EQ(shown.boxes.size(), 1u);
        EXPECT_EQ(shown.boxes[0].text, u"Registry read error");
        EXPECT_EQ(shown.boxes[0].caption, u"Registry Error");
        EXPECT_EQ(shown.boxes[0].buttons, MessageButtons::Ok);
        EXPECT_THAT(Differences(loaded, Settings{}), IsEmpty());
        EXPECT_EQ(store.writes.size(), kSettingCount - 1) << "the bad value is left as it is";
    }
}

// The stored bytes fill the low end of a zeroed int32. {0xFF} gives 255, four 0xFF bytes give -1,
// and no bytes give 0.
TEST_F(SettingsIoTest, StoredBytesFillTheLowEndOfAZeroedInteger)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {"TextColor", {0xFF}, 255},
        {"AlarmDate", {0xFF, 0xFF}, 65535},
        {"LoopCount", {0x2C, 0x01, 0x00, 0x00}, 300},
        {"GrayColor", {0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {"WinTop", {}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings loaded;
        FakeSettingsBackend store;
        FakeUi shown;
        store.PutBinary(c.name, c.bytes);

        EXPECT_EQ(LoadSettings(loaded, store, shown), 1);

        EXPECT_THAT(shown.boxes, IsEmpty());
        // The entry's member pointer selects the field this case stored.
        EXPECT_EQ(loaded.*std::get<NumberMember>(EntryNamed(c.name).member), c.expected);
    }
}

TEST_F(SettingsIoTest, ValuesKeepOnlyTheirByteCountThroughSaveAndLoad)
{
    // Save keeps only the entry's byte count of low bytes. LoopCount 300 (0x12C) keeps 0x2C = 44,
    // and WinWidth 70000 (0x11170) keeps 0x1170 = 4464. AlarmTime -1 keeps 0xFFFF and loads back
    // as 65535.
    struct Case {
        const char* name;
        std::int32_t saved;
        std::int32_t loaded;
    };
    // clang-format off
    const Case cases[] = {
        {"ToDoRange", 300, 300},     {"LoopCount", 300, 44},
        {"WinWidth", 70000, 4464},   {"AlarmTime", -1, 65535},
        {"LineColor", 0x00C08040, 0x00C08040},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NumberMember member = std::get<NumberMember>(EntryNamed(c.name).member);
        Settings changed;
        changed.*member = c.saved;
        FakeSettingsBackend store;
        FakeUi shown;
        // Saving into an empty store first means the load finds every value present.
        ASSERT_EQ(SaveSettings(changed, store, shown), 1);

        Settings loaded;
        EXPECT_EQ(LoadSettings(loaded, store, shown), 1);

        EXPECT_THAT(shown.boxes, IsEmpty());
        EXPECT_EQ(loaded.*member, c.loaded);
    }
}

// The changes cover numbers of several widths, a colour, a duration and texts with non-ASCII
// characters.
TEST_F(SettingsIoTest, ChangedValuesOfEveryKindSurviveSaveAndLoad)
{
    Settings changed;
    changed.WinHight = 600;
    changed.MenuMode = 1;
    changed.DefStartTime = 6;
    changed.TextColor = 0x00123456;
    changed.DefDuration = 2 * 64 + 30;
    changed.ExecuteName = u"/usr/bin/duzarodivaz";
    changed.AppFileDir = u"/home/user/予定/";
    changed.SmallFontName = u"IPAGothic";
    changed.AlarmText = u"会議 @本社";
    changed.FindText = u"ﾃｽﾄ";

    EXPECT_EQ(SaveSettings(changed, backend, ui), 1);
    // Save writes every entry, in table order.
    EXPECT_EQ(backend.writes, TableNames());
    EXPECT_EQ(LoadSettings(settings, backend, ui), 1);

    EXPECT_THAT(ui.boxes, IsEmpty());
    EXPECT_THAT(Differences(settings, changed), IsEmpty());
}

TEST_F(SettingsIoTest, StoredTextsAreCutToTheirCapacity)
{
    // Over-long texts are cut to 255, 63, 259 and 127 code units. A text of exactly 259 is kept
    // whole. Anything after an embedded NUL is dropped.
    struct Case {
        const char* name;
        std::u16string stored;
        std::u16string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"FindText", std::u16string(300, u'x'), std::u16string(255, u'x')},
        {"BigFontName", std::u16string(100, u'f'), std::u16string(63, u'f')},
        {"AppFileDir", std::u16string(259, u'd'), std::u16string(259, u'd')},
        {"WaveFileName", std::u16string(260, u'w'), std::u16string(259, u'w')},
        {"AlarmText", std::u16string(200, u'予'), std::u16string(127, u'予')},
        {"ExecuteName", std::u16string(u"/bin/a\0junk", 11), u"/bin/a"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings loaded;
        FakeSettingsBackend store;
        FakeUi shown;
        store.PutString(c.name, c.stored);

        EXPECT_EQ(LoadSettings(loaded, store, shown), 1);

        EXPECT_THAT(shown.boxes, IsEmpty());
        EXPECT_EQ(loaded.*std::get<TextMember>(EntryNamed(c.name).member), c.expected);
    }
}

TEST_F(SettingsIoTest, MissingTextTakesTheDefaultTextBeforeItIsWritten)
{
    // A missing text replaces whatever the field held with its default, and that default is then
    // written.
    settings.MidFontName = u"Serif";

    EXPECT_EQ(LoadSettings(settings, backend, ui), 1);

    EXPECT_EQ(settings.MidFontName, u" Auto");
    EXPECT_EQ(backend.values.at("MidFontName").text, u" Auto");
}

TEST_F(SettingsIoTest, FailuresShowTheirErrorAndReturnTheirResult)
{
    // A create failure stops before any write. A close failure comes after all kSettingCount
    // writes. On load each failed write shows an error but the result stays 1, while save returns
    // 0 at its first failed write. Each box comes with one beep.
    struct Case {
        const char* what;
        bool save;
        std::function<void(FakeSettingsBackend&)> breakStore;
        int result;
        std::vector<std::u16string> texts;
        std::size_t writes;
    };
    // clang-format off
    const Case cases[] = {
        {"load, key cannot be created", false, [](auto& b) { b.openFails = true; }, 0,
         {u"Registry create error"}, 0},
        {"save, key cannot be created", true, [](auto& b) { b.openFails = true; }, 0,
         {u"Registry create error"}, 0},
        {"load, key cannot be closed", false, [](auto& b) { b.closeFails = true; }, 0,
         {u"Registry close error"}, kSettingCount},
        {"save, key cannot be closed", true, [](auto& b) { b.closeFails = true; }, 0,
         {u"Registry close error"}, kSettingCount},
        {"load, two values cannot be written", false,
         [](auto& b) { b.failingWrites = {"WinTop", "FindText"}; }, 1,
         {u"Registry write error", u"Registry write error"}, kSettingCount},
        {"save stops at the first value it cannot write", true,
         [](auto& b) { b.failingWrites = {"ToDoRange", "FindText"}; }, 0,
         {u"Registry write error"}, 63},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings values;
        FakeSettingsBackend store;
        FakeUi shown;
        c.breakStore(store);

        // Both functions take the same arguments, so one table covers load and save.
        const int result = c.save ? SaveSettings(values, store, shown) : LoadSettings(values, store, shown);

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(MessagesShown(shown), c.texts);
        EXPECT_EQ(shown.beeps.size(), c.texts.size());
        for (const FakeUi::Box& box : shown.boxes) EXPECT_EQ(box.caption, u"Registry Error");
        EXPECT_EQ(store.writes.size(), c.writes);
        // Whatever fails, the key is not left open.
        EXPECT_FALSE(store.isOpen);
    }
}

// Load goes past the bad WinWidth, which keeps its default 480, reads the remaining values, and
// then returns 0 for the close failure while keeping what it read.
TEST_F(SettingsIoTest, LoadGoesOnAfterAnErrorAndCloseErrorKeepsWhatWasRead)
{
    backend.PutString("WinWidth", u"wide");
    backend.PutBinary("FindNote", {0});
    backend.PutString("FindText", u"前回");
    backend.closeFails = true;

    EXPECT_EQ(LoadSettings(settings, backend, ui), 0);

    EXPECT_EQ(MessagesShown(ui), (std::vector<std::u16string>{u"Registry read error", u"Registry close error"}));
    EXPECT_EQ(settings.WinWidth, 480);
    EXPECT_EQ(settings.FindNote, 0);
    EXPECT_EQ(settings.FindText, u"前回");
}

}  // namespace
}  // namespace dz
