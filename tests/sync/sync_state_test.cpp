/*
 * Tests the text form of SyncState. SyncStateText writes it, and ReadSyncState and the piecewise
 * SyncStateReader read it back whole or refuse it. IsTextOf tells whether a text is exactly that
 * state's. A sample state with awkward characters, a moved member and a unit without members
 * drives most checks, and ItemFingerprint's Likeness is checked on its own.
 */
#include "sync/sync_state.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

SyncState SampleState()
{
    SyncState state;
    SyncUnit unit;
    // Tab, percent sign and newline in the uid and the file name must survive the text form
    // without breaking its tab-separated lines.
    unit.uid = "a\tb%c\nd@example";
    unit.file = "weird name\t.ics";
    unit.stamp = {123, 1'700'000'000'123'456'789, 42};
    unit.fileHash = 0xfedcba9876543210ULL;
    SyncMember series;
    series.serial = 7;
    series.itemDate = 12345;
    series.content = 0x0123456789abcdefULL;
    series.fingerprint = {1, 2, 3, 12345, 0x10000u | 540, 4};
    // The moved member copies the series and differs only in serial and its replaced day and
    // minutes, so the two M lines differ in few fields.
    SyncMember moved = series;
    moved.serial = 9;
    moved.replacedDay = 12350;
    moved.replacedMinutes = 540;
    unit.members = {series, moved};
    // A second unit with an empty stamp, a zero hash and no members covers the all-default case.
    state.units = {unit, SyncUnit{"plain", "plain.ics", {}, 0, {}}};
    return state;
}

TEST(SyncStateTest, ReadsBackWhatItWrote)
{
    const SyncState state = SampleState();
    const std::optional<SyncState> read = ReadSyncState(SyncStateText(state));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->units, state.units);
}

TEST(SyncStateTest, RefusesTextThatIsNoWholeState)
{
    const std::string text = SyncStateText(SampleState());
    // Each is refused: empty text, foreign text, the text less its last byte, the text cut at its
    // first M line and given a one-field M line, and an M line with no unit line before it.
    const std::vector<std::string> damaged = {std::string(), "something else\n", text.substr(0, text.size() - 1),
                                              text.substr(0, text.find("\nM\t") + 1) + "M\t1\n",
                                              "duzarodivaz sync state 1\nM\t1\t2\t3\t4\t5\t6\t7\t8\t9\t-\t-\n"};
    for (const std::string& broken : damaged) EXPECT_FALSE(ReadSyncState(broken)) << broken;
}

TEST(SyncStateTest, TellsItsOwnTextFromAnyOther)
{
    const SyncState state = SampleState();
    const std::string text = SyncStateText(state);
    EXPECT_TRUE(IsTextOf(state, text));
    std::string changed = text;
    // find lands on the newline before the series line, so offset 3 is the serial's digit, and 7
    // becomes 8.
    changed[changed.find("\nM\t7") + 3] = '8';
    const std::vector<std::string> others = {std::string(), text.substr(0, text.size() - 1), text + "U\tx\n", changed,
                                             SyncStateText(SyncState{{1, 2, 3}, state.units})};
    for (const std::string& other : others) EXPECT_FALSE(IsTextOf(state, other)) << other;
}

TEST(SyncStateTest, ReadsAStateGivenInPiecesOfAnySize)
{
    const SyncState state = SampleState();
    const std::string text = SyncStateText(state);
    // Piece sizes from one byte up to the whole text make lines and fields split at every kind of
    // boundary.
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}, text.size()}) {
        SyncStateReader reader(text.size());
        for (std::size_t at = 0; at < text.size(); at += size) EXPECT_TRUE(reader.Take(text.substr(at, size)));
        const std::optional<SyncState> read = reader.Finish();
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(read->units, state.units) << size;
    }
    // A reader fed half a text must refuse at Finish rather than return a partial state.
    SyncStateReader cut;
    cut.Take(text.substr(0, text.size() / 2));
    EXPECT_FALSE(cut.Finish());
}

// A state of many units is compared a piece at a time, to its last byte.
TEST(SyncStateTest, TellsALargeStateFromOneChangedFarIn)
{
    SyncState state;
    for (int i = 0; i < 2000; ++i) state.units.push_back(SampleState().units.front());
    const std::string text = SyncStateText(state);
    ASSERT_GT(text.size(), 200'000u);
    EXPECT_TRUE(IsTextOf(state, text));
    // One change lies well into the text and one in its second-to-last byte, so the comparison
    // must run to the end.
    for (const std::size_t at : {std::size_t{150'000}, text.size() - 2}) {
        std::string changed = text;
        // A '0' becomes '1' and anything else becomes '0', so the byte changes whatever sits at
        // that offset.
        changed[at] = changed[at] == '0' ? '1' : '0';
        EXPECT_FALSE(IsTextOf(state, changed)) << at;
    }
}

TEST(SyncStateTest, LikenessCountsTheAgreeingParts)
{
    const ItemFingerprint print{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(print.Likeness(print), 6);
    // Parts 1, 3 and 5 agree and the other three differ, giving 3.
    EXPECT_EQ(print.Likeness({1, 9, 3, 9, 5, 9}), 3);
    EXPECT_EQ(print.Likeness({9, 9, 9, 9, 9, 9}), 0);
}

}  // namespace
}  // namespace dz
