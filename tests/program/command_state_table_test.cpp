/*
 * Checks the command state table and RefreshCommands. The first test evaluates each row's usable
 * predicate in five situations and six views, writes the results as strings of 1 and 0, and
 * compares them and the row's sub-menu and flags with kExpected. The other tests hand a
 * RecordingCommandBar to RefreshCommands and compare the text of every call it makes, in order. A
 * full refresh sets every row, presses the current view's button and shows secret mode, while a
 * selection refresh touches only the rows flagged as depending on the selection.
 */
#include "program/command_state_table.h"
#include "program/refresh_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A nonzero serial used as the selection; kItemSelected marks a different serial busy, so that
// only kSelectedBeingSaved makes the selection itself busy.
constexpr std::uint32_t kSelected = 12;

// The situations every command is checked in, each in the six views.
enum Situation { kNoSchedule, kNothingSelected, kItemSelected, kSelectedBeingSaved, kMemoWithCopiedItem };

// Only kNoSchedule leaves the store closed, and only kNothingSelected has serial 0. Memo mode and
// the copy buffer are on for kMemoWithCopiedItem and also for kNoSchedule, where the table has to
// ignore them.
CommandContext ContextOf(Situation situation, int view)
{
    CommandContext context;
    context.storeOpen = situation != kNoSchedule;
    context.viewMode = view;
    context.selectedSerial = situation == kNothingSelected ? 0 : kSelected;
    // 99 stands for some other item being saved, which must not gray the commands that act on the
    // selection.
    context.busySerial = situation == kSelectedBeingSaved ? kSelected : situation == kItemSelected ? 99 : 0;
    context.memoMode = situation == kMemoWithCopiedItem || situation == kNoSchedule;
    context.copyBufferSet = situation == kMemoWithCopiedItem || situation == kNoSchedule;
    return context;
}

// One command: where it sits, then whether it is usable in views 0 to 5
// (three-month, month, week, schedule, input screen, ToDo) in each situation.
struct Expected {
    int id;
    const char* where;  // sub-menu, then "button" and "selection" flags
    // One string per Situation in enum order, each with one character per view from 0 to 5.
    const char* states[5];
};

// Without a schedule the selection, memo mode and copied item (all set)
// change nothing.
const Expected kExpected[] = {
    // id     where                      none      nothing   selected  saving    memo+copy
    {40001, "0", {"111101", "111101", "111101", "111101", "111101"}},                   // 新規
    {40002, "0", {"111101", "111101", "111101", "111101", "111101"}},                   // 開く
    {40003, "0", {"000000", "111101", "111101", "111101", "111101"}},                   // ｺﾋﾟｰ
    {40020, "0", {"000000", "111111", "111111", "111111", "111111"}},                   // 閉じる
    {40004, "0", {"000000", "111101", "111101", "111101", "111101"}},                   // ｲﾝﾎﾟｰﾄ
    {40005, "0", {"000000", "111101", "111101", "111101", "111101"}},                   // ｴｸｽﾎﾟｰﾄ
    {40006, "0", {"000000", "111101", "111101", "111101", "111101"}},                   // 削除 (ﾌｧｲﾙ)
    {40101, "0", {"000000", "111101", "111101", "111101", "111101"}},                   // ｶﾚﾝﾀﾞｰ取込
    {40105, "0", {"000000", "111111", "111111", "111111", "111111"}},                   // 同期
    {40100, "0", {"000000", "111101", "111101", "111101", "111101"}},                   // OutLookへ出力
    {40032, "0", {"000000", "000000", "000000", "000000", "000010"}},                   // 挿入
    {40031, "0", {"000000", "000000", "000000", "000000", "000010"}},                   // 保存
    {40029, "1", {"000000", "111100", "111100", "111100", "111100"}},                   // ToDo (編集)
    {40030, "1 selection", {"000000", "111100", "111101", "111101", "111101"}},         // 代替
    {40028, "1 selection", {"000000", "111110", "111111", "111111", "111111"}},         // ﾒﾓ
    {40018, "1 button selection", {"000000", "000000", "101101", "000000", "101101"}},  // 削除 (編集)
    {40013, "1", {"000000", "111111", "111111", "111111", "111111"}},                   // 戻す
    {40008, "1 selection", {"000000", "000000", "101100", "000000", "101100"}},         // ｶｯﾄ
    {40009, "1 selection", {"000000", "101110", "101110", "101110", "101110"}},         // ｺﾋﾟｰ (編集)
    {40010, "1 selection", {"000000", "000000", "000000", "000000", "111110"}},         // ﾍﾟｰｽﾄ
    {40021, "2 button", {"000000", "111101", "111101", "111101", "111101"}},            // 入力
    {40017, "2 button", {"000000", "111011", "111011", "111011", "111011"}},            // 日程
    {40016, "2 button", {"000000", "110111", "110111", "110111", "110111"}},            // 週間
    {40015, "2 button", {"000000", "101111", "101111", "101111", "101111"}},            // 月間
    {40019, "2 button", {"000000", "011111", "011111", "011111", "011111"}},            // 三ヶ月
    {40025, "2 button", {"000000", "111110", "111110", "111110", "111110"}},            // ToDo (閲覧)
    {40027, "2 button", {"000000", "111111", "111111", "111111", "111111"}},            // ひみつ
    {40023, "3", {"000000", "111100", "111100", "111100", "111100"}},                   // 日付
    {40024, "3", {"000000", "111100", "111100", "111100", "111100"}},                   // 検索
};

// Renders a row's placement in the form of Expected::where: the number under kSubMenuMask, then
// the button flag, then the selection flag.
std::string WhereOf(const CommandStateRow& row)
{
    std::string where = std::to_string(row.flags & kSubMenuMask);
    if ((row.flags & kToolbarButton) != 0) where += " button";
    if ((row.flags & kSelectionDependent) != 0) where += " selection";
    return where;
}

TEST(CommandStateTableTest, EveryCommandIsUsableExactlyWhereItCanAct)
{
    const auto& table = CommandStateTable();
    // Rows are matched to kExpected by position, so the table's order is checked along with its
    // contents; a size mismatch stops the test before either array is indexed past its end.
    ASSERT_EQ(std::size(kExpected), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CommandStateRow& row = table[i];
        const Expected& expected = kExpected[i];
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(row.id, expected.id);
        EXPECT_EQ(WhereOf(row), expected.where);
        // Walks the enum as an int, from its first value to its last.
        for (int situation = kNoSchedule; situation <= kMemoWithCopiedItem; ++situation) {
            std::string states;
            for (int view = 0; view < 6; ++view)
                states += row.usable(ContextOf(static_cast<Situation>(situation), view)) ? '1' : '0';
            EXPECT_EQ(states, expected.states[situation]) << "situation " << situation;
        }
    }
}

// Records what a refresh does to the menu and the buttons.
class RecordingCommandBar final : public CommandBar {
public:
    // Each call becomes a line such as "menu 1 40018 off", so the tests can filter calls by their
    // leading word with Matching.
    void EnableButton(int id, bool enabled) override { calls.push_back(Call("button", id, enabled)); }
    void EnableMenuItem(int subMenu, int id, bool enabled) override
    {
        calls.push_back(Call("menu " + std::to_string(subMenu), id, enabled));
    }
    void PressButton(int id, bool pressed) override { calls.push_back(Call("press", id, pressed)); }
    void CheckMenuItem(int subMenu, int id, bool checked) override
    {
        calls.push_back(Call("check " + std::to_string(subMenu), id, checked));
    }

    // Keeps, in call order, the calls whose text begins with prefix; "menu" takes every sub-menu
    // and "check" every check.
    std::vector<std::string> Matching(const std::string& prefix) const
    {
        std::vector<std::string> found;
        std::ranges::copy_if(calls, std::back_inserter(found),
                             [&](const std::string& call) { return call.starts_with(prefix); });
        return found;
    }

    std::vector<std::string> calls;

private:
    // Turns the boolean into "on" or "off" after the kind and the id.
    static std::string Call(const std::string& what, int id, bool on)
    {
        return what + " " + std::to_string(id) + (on ? " on" : " off");
    }
};

TEST(RefreshCommandsTest, AFullRefreshSetsEveryRowAndShowsTheCurrentViewAndSecretMode)
{
    RecordingCommandBar bar;
    CommandContext month;
    month.storeOpen = true;
    // Following the kExpected views, 1 is the month view.
    month.viewMode = 1;
    month.secretMode = true;
    // true asks for a full refresh; the last test passes false for a refresh of the selection rows
    // only.
    RefreshCommands(true, month, bar);
    // Every row gets one menu call, whether it is enabled or grayed.
    EXPECT_EQ(bar.Matching("menu").size(), kCommandStateRows);
    // Only the eight rows with the button flag get button calls, in table order. 40018 is off
    // because nothing is selected, and 40015 is off because its column is 0 in view 1, the view
    // already shown.
    EXPECT_THAT(bar.Matching("button"),
                ElementsAre("button 40018 off", "button 40021 on", "button 40017 on", "button 40016 on",
                            "button 40015 off", "button 40019 on", "button 40025 on", "button 40027 on"));
    // One press per view command, ordered by view from 0 to 5, plus the secret-mode button; only
    // the month view's button and secret mode's button are pressed.
    EXPECT_THAT(bar.Matching("press"),
                ElementsAre("press 40019 off", "press 40015 on", "press 40016 off", "press 40017 off",
                            "press 40021 off", "press 40025 off", "press 40027 on"));
    // Secret mode is also shown as a check in sub-menu 2.
    EXPECT_THAT(bar.Matching("check"), ElementsAre("check 2 40027 on"));
    // Rows that need a selection are grayed in the menu, and so is the month view's own entry.
    for (const char* grayed : {"menu 1 40018 off", "menu 1 40008 off", "menu 1 40009 off", "menu 2 40015 off"}) {
        EXPECT_THAT(bar.calls, testing::Contains(grayed));
    }
}

TEST(RefreshCommandsTest, WithoutAScheduleNoViewIsPressedAndOnlyNewAndOpenAreOffered)
{
    RecordingCommandBar bar;
    CommandContext closed;
    // Secret mode is set to show that its check and press still go off when no store is open.
    closed.secretMode = true;
    RefreshCommands(true, closed, bar);
    std::vector<std::string> offered;
    for (const std::string& call : bar.calls)
        if (call.ends_with(" on")) offered.push_back(call);
    // Only 40001 and 40002 are usable without a store, and neither has a button, so every other
    // call is an "off".
    EXPECT_THAT(offered, ElementsAre("menu 0 40001 on", "menu 0 40002 on"));
    // Every view button and the secret button are still released explicitly.
    EXPECT_EQ(bar.Matching("press").size(), kViewCommands.size() + 1);
    // The secret check goes off even though secretMode is set.
    EXPECT_THAT(bar.Matching("check"), ElementsAre("check 2 40027 off"));
}

TEST(RefreshCommandsTest, ASelectionRefreshTouchesOnlyTheRowsThatFollowTheSelection)
{
    RecordingCommandBar bar;
    CommandContext schedule;
    schedule.storeOpen = true;
    schedule.viewMode = 3;
    RefreshCommands(false, schedule, bar);
    // Only the rows with the selection flag, in table order, and 40018's button comes before its
    // menu item. In the schedule view with nothing selected, 40030, 40028 and 40009 stay usable.
    EXPECT_THAT(bar.calls, ElementsAre("menu 1 40030 on", "menu 1 40028 on", "button 40018 off", "menu 1 40018 off",
                                       "menu 1 40008 off", "menu 1 40009 on", "menu 1 40010 off"));
}

}  // namespace
}  // namespace dz
