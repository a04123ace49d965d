/*
 * Static tables of the command bar: five sub-menus of labelled command ids, the accelerator chords
 * and the toolbar slots. Each accessor returns a view over a constexpr array, so callers read the
 * tables but never own or change them. ShortcutOf searches the accelerators first, then the
 * clipboard and undo chords, and returns the first chord found for a command.
 */
#include "app/menu_layout.h"

#include "program/command_ids.h"

namespace dz {

namespace {

// Value-initialized: empty text and command 0, which a MenuEntry reads as a separator.
constexpr MenuEntry kSeparator{};

constexpr MenuEntry kFileMenu[] = {
    {u"新規", cmd::New},
    {u"開く", cmd::Open},
    {u"ｺﾋﾟｰ", cmd::CopyFile},
    {u"閉じる", cmd::Close},
    kSeparator,
    {u"挿入", cmd::InsertText},
    {u"保存", cmd::SaveText},
    {u"ｲﾝﾎﾟｰﾄ", cmd::Import},
    {u"ｴｸｽﾎﾟｰﾄ", cmd::Export},
    {u"OutLookへ出力", cmd::OutlookExport},
    {u"ｶﾚﾝﾀﾞｰ取込", cmd::CalendarImport},
    {u"同期", cmd::Sync},
    {u"削除", cmd::DeleteRange},
};

// Cut, Copy and Paste carry grayed set to true.
constexpr MenuEntry kEditMenu[] = {
    {u"ToDo", cmd::ToDoInput},  {u"代替", cmd::Alternate},    {u"ﾒﾓ", cmd::Memo}, kSeparator,
    {u"削除", cmd::DeleteItem}, {u"戻す", cmd::Undo},         kSeparator,         {u"ｶｯﾄ", cmd::Cut, true},
    {u"ｺﾋﾟｰ", cmd::Copy, true}, {u"ﾍﾟｰｽﾄ", cmd::Paste, true},
};

constexpr MenuEntry kViewMenu[] = {
    {u"入力", cmd::Input},
    {u"日程", cmd::ScheduleView},
    {u"週間", cmd::WeekView},
    {u"月間", cmd::MonthView},
    {u"三ヶ月", cmd::ThreeMonthView},
    {u"ToDo", cmd::ToDoView},
    kSeparator,
    {u"拡大", cmd::ZoomIn},
    {u"縮小", cmd::ZoomOut},
    {u"標準の大きさ", cmd::PlainZoom},
    kSeparator,
    {u"全画面", cmd::FullScreen, true},
    kSeparator,
    {u"ひみつ", cmd::Secret},
    kSeparator,
    {u"ｵﾌﾟｼｮﾝ", cmd::Options},
};

constexpr MenuEntry kMoveMenu[] = {
    {u"日付", cmd::JumpToDate},
    kSeparator,
    {u"検索", cmd::Find},
};

constexpr MenuEntry kHelpMenu[] = {
    {u"索引", cmd::Index, true},
    kSeparator,
    {u"ﾊﾞｰｼﾞｮﾝ情報", cmd::About},
};

// Position matters: ﾌｧｲﾙ, 編集, 閲覧, 移動, ﾍﾙﾌﾟ; the command states address sub-menus by index, so
// reordering here shifts them.
constexpr SubMenu kSubMenus[] = {
    {u"ﾌｧｲﾙ", kFileMenu}, {u"編集", kEditMenu}, {u"閲覧", kViewMenu}, {u"移動", kMoveMenu}, {u"ﾍﾙﾌﾟ", kHelpMenu},
};

constexpr Accelerator kAccelerators[] = {
    {"Ctrl+A", cmd::About},          {"Ctrl+D", cmd::ScheduleView}, {"Ctrl+F", cmd::Find},
    {"Ctrl+H", cmd::ThreeMonthView}, {"Ctrl+I", cmd::Input},        {"Ctrl+J", cmd::JumpToDate},
    {"Ctrl+M", cmd::MonthView},      {"Ctrl+N", cmd::FullScreen},   {"Ctrl+O", cmd::Open},
    {"Ctrl+P", cmd::Secret},         {"Ctrl+S", cmd::SaveText},     {"Ctrl+T", cmd::ToDoView},
    {"Ctrl+Shift+T", cmd::ToDoView}, {"Del", cmd::DeleteItem},      {"Ctrl+Return", cmd::ToDoInput},
    {"Alt+Return", cmd::Alternate},  {"Shift+Return", cmd::Memo},   {"Ctrl+W", cmd::WeekView},
    {"Ctrl+Y", cmd::InsertText},     {"Ctrl++", cmd::ZoomIn},       {"Ctrl+=", cmd::ZoomIn},
    {"Ctrl+-", cmd::ZoomOut},        {"Ctrl+0", cmd::PlainZoom},
};

// Image -1 and command 0: a gap between button groups.
constexpr ToolbarSlot kGap{};

// Images run 0 through 8 in strip order, each button's tooltip beside it.
constexpr ToolbarSlot kToolbar[] = {
    kGap,
    {0, cmd::ThreeMonthView, u"半年間表示"},
    {1, cmd::MonthView, u"月間表示"},
    {2, cmd::WeekView, u"週間表示"},
    {3, cmd::ScheduleView, u"日間表示"},
    {4, cmd::Input, u"入力画面"},
    kGap,
    {5, cmd::ToDoView, u"ToDo画面"},
    kGap,
    {6, cmd::Secret, u"ひみつﾓｰﾄﾞ"},
    kGap,
    {7, cmd::DeleteItem, u"ｽｹｼﾞｭｰﾙの削除"},
    kGap,
    {8, cmd::FullScreen, u"ﾒﾆｭｰの最小化"},
};

}  // namespace

std::span<const SubMenu> CommandBarSubMenus() { return kSubMenus; }

MenuEntry CommandBarExitEntry() { return {u"終了", cmd::Exit}; }

std::u16string_view CommandBarMenuTitle() { return u"＊"; }

std::span<const Accelerator> AcceleratorTable() { return kAccelerators; }

std::string_view ShortcutOf(int command)
{
    // The clipboard keys and 戻す reach the views as characters, not as
    // accelerators; their menu lines name them all the same.
    constexpr Accelerator kCharacterKeys[] = {
        {"Ctrl+X", cmd::Cut}, {"Ctrl+C", cmd::Copy}, {"Ctrl+V", cmd::Paste}, {"Ctrl+Z", cmd::Undo}};
    // The accelerator table is searched first, so a command found in both tables would show its
    // accelerator chord.
    for (const std::span<const Accelerator> table :
         {std::span<const Accelerator>(kAccelerators), std::span<const Accelerator>(kCharacterKeys)})
        for (const Accelerator& accelerator : table)
            if (accelerator.command == command) return accelerator.keys;
    // An empty view for a command without a chord, command 0 included.
    return {};
}

std::span<const ToolbarSlot> ToolbarLayout() { return kToolbar; }

}  // namespace dz
