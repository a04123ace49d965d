#pragma once

#include "program/view.h"
#include "views/delete_current_item.h"
#include "views/list_view_state.h"
#include "views/store_new_item.h"

#include <string_view>

namespace dz {

class Program;

// The item of a view's selected row on the cursor day, and what the view
// may do with it.
struct SelectedItem {
    Program& program;
    ViewShell& shell;
    const StoreNewItem& storeItem;
    const DeleteCurrentItem& deleteItem;
    VisibleRow& row;
};

// The two questions a delete may ask: whether to delete at all (OK or
// Cancel), and for an item of several days whether all of them go (Yes,
// No or Cancel).
struct DeleteQuestions {
    std::u16string_view confirm;
    std::u16string_view confirmCaption;
    std::u16string_view all;
    std::u16string_view allCaption;
};

inline constexpr DeleteQuestions kDeleteQuestions{u"選択項目を削除しますか?", u"削除", u"全て削除しても良いですか?",
                                                  u"繰り返し消去"};

// The clipboard is emptied, and gets the selected item's text when there is
// one. True when it got the text.
bool CopySelectedItem(const SelectedItem& selected);

// The clipboard's item goes onto the cursor day as a new item keeping its
// length; with `atRowTime` it starts at the selected row's time.
void PasteOnCursorDay(const SelectedItem& selected, bool atRowTime);

// Deletes the selected item after the questions the settings ask for:
// whether to delete at all (when `confirm`), and for an item of several
// days whether all of them go. Puts its text on the clipboard first when
// `toClipboard`. False when nothing was deleted.
bool DeleteSelectedItem(const SelectedItem& selected, const DeleteQuestions& questions, bool confirm, bool toClipboard);

}  // namespace dz
