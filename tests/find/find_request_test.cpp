/*
 * Tests the find dialog's request handling. AcceptFindRequest stores the text and three field
 * ticks into Settings as 0/1 values and returns where the search starts. When there is nothing to
 * look for, it returns nullopt, shows one error box and leaves Settings as they were.
 * LastFindRequest reads those settings back to fill the dialog, and both directions keep at most
 * 255 characters of text. Each case builds its own Settings and FakeUi, so a box recorded by one
 * case is never seen by the next.
 */
#include "find/find_request.h"

#include "fakes/fake_ui.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dz {
namespace {

// One press of a dialog button: next is true for the 次ﾃﾞｰﾀ button, controlHeld tells whether Ctrl
// was down, and mode is the FindMode expected back.
struct ButtonCase {
    const char* why;
    bool next;
    bool controlHeld;
    FindMode mode;
};

TEST(FindRequestTest, TheButtonsChooseWhereTheSearchStartsAndKeepTheRequest)
{
    // Only 検索 without Ctrl starts from the start; each of the other three combinations continues
    // with Next.
    const ButtonCase cases[] = {
        {"検索 searches from the start", false, false, FindMode::FromStart},
        {"検索 with Ctrl held finds the next", false, true, FindMode::Next},
        {"次ﾃﾞｰﾀ finds the next", true, false, FindMode::Next},
        {"次ﾃﾞｰﾀ with Ctrl held finds the next", true, true, FindMode::Next},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.why);
        Settings settings;
        FakeUi ui;
        // The ticks are title, location and memo in that order, which is why only FindLocation is
        // expected to be stored as 1.
        const FindRequest request{u"Dentist", {false, true, false}};
        EXPECT_EQ(AcceptFindRequest(request, c.next, c.controlHeld, settings, ui), c.mode);
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_EQ(settings.FindText, u"Dentist");
        EXPECT_EQ(settings.FindTitle, 0);
        EXPECT_EQ(settings.FindLocation, 1);
        EXPECT_EQ(settings.FindNote, 0);
    }
}

struct RefusalCase {
    const char* why;
    FindRequest request;
};

TEST(FindRequestTest, NothingToLookForIsRefusedAndTheDialogStaysOpen)
{
    // An empty text or a request with no field ticked is refused even when the other half is
    // filled in.
    const RefusalCase cases[] = {
        {"an empty text", {u"", {true, true, true}}},
        {"no field ticked", {u"Dentist", {false, false, false}}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.why);
        Settings settings;
        settings.FindText = u"before";
        // The copy is taken after FindText is set, so comparing against it proves the refused
        // request left the previous text in place.
        const Settings before = settings;
        FakeUi ui;
        EXPECT_EQ(AcceptFindRequest(c.request, false, false, settings, ui), std::nullopt);
        // ASSERT rather than EXPECT, so that boxes[0] below is never read from an empty vector.
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, u"データがありません!");
        EXPECT_EQ(ui.boxes[0].caption, u"Find Error");
        EXPECT_EQ(ui.boxes[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(settings, before);
    }
}

TEST(FindRequestTest, TheDialogOpensWithTheLastSearchOfAtMost255Characters)
{
    Settings settings;
    // 300 characters, 45 more than the dialog keeps.
    settings.FindText = std::u16string(300, u'検');
    settings.FindTitle = 0;
    settings.FindLocation = 1;
    settings.FindNote = 1;
    const FindRequest last = LastFindRequest(settings);
    EXPECT_EQ(last.text, std::u16string(255, u'検'));
    EXPECT_FALSE(last.fields.title);
    EXPECT_TRUE(last.fields.location);
    // FindNote is the setting behind fields.memo.
    EXPECT_TRUE(last.fields.memo);

    FakeUi ui;
    // The returned mode is ignored here; only the trimming of the stored text is checked.
    AcceptFindRequest({std::u16string(300, u'a'), {true, false, false}}, false, false, settings, ui);
    EXPECT_EQ(settings.FindText, std::u16string(255, u'a'));
}

}  // namespace
}  // namespace dz
