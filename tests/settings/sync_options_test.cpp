/*
 * Checks that SyncOptions round-trip through a fake settings backend with each field stored as
 * text under its own name, and that missing, unparseable or negative values read as the default
 * options.
 */
#include "settings/sync_options.h"

#include "fakes/fake_settings_backend.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(SyncOptionsTest, WrittenOptionsReadBackUnderTheirOwnNames)
{
    FakeSettingsBackend backend;
    // The non-ASCII folder name checks that the text survives as UTF-16 in both directions.
    const SyncOptions options{u"/home/me/.calendars/家", u"personal", true, 30};
    ASSERT_TRUE(WriteSyncOptions(backend, options));
    EXPECT_EQ(ReadSyncOptions(backend), options);
    EXPECT_EQ(backend.values.at("SyncFolder").text, u"/home/me/.calendars/家");
    EXPECT_EQ(backend.values.at("SyncPair").text, u"personal");
    // A true flag is stored as the text "1", and the next test shows that "yes" does not read back
    // as true.
    EXPECT_EQ(backend.values.at("SyncAfterChange").text, u"1");
    EXPECT_EQ(backend.values.at("SyncMinutes").text, u"30");
}

TEST(SyncOptionsTest, MissingOrUnfitValuesReadAsNoAutomaticSync)
{
    struct Case {
        const char* name;
        std::u16string text;
    };
    const Case cases[] = {
        {"SyncAfterChange", u"yes"},
        {"SyncMinutes", u"soon"},
        {"SyncMinutes", u"-5"},
    };
    for (const Case& c : cases) {
        FakeSettingsBackend backend;
        backend.PutString(c.name, c.text);
        EXPECT_EQ(ReadSyncOptions(backend), SyncOptions{}) << c.name;
    }
    FakeSettingsBackend empty;
    EXPECT_EQ(ReadSyncOptions(empty), SyncOptions{});
}

TEST(SyncOptionsTest, MinutesStopAtADay)
{
    FakeSettingsBackend backend;
    backend.PutString("SyncMinutes", u"99999999");
    // 1440 is the number of minutes in a day, so a larger count is clamped to it rather than
    // refused.
    EXPECT_EQ(ReadSyncOptions(backend).everyMinutes, 1440);
}

}  // namespace
}  // namespace dz
