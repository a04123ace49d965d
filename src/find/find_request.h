#pragma once

#include "find/find_matcher.h"

#include <optional>
#include <string>

namespace dz {

class Ui;
struct Settings;

// The longest search text the find dialog takes, in characters.
inline constexpr std::size_t kFindTextLength = 255;

// 検索 searches from the first record, 次ﾃﾞｰﾀ from the selected item on.
enum class FindMode { FromStart = 1, Next = 2 };

// What the find dialog asks for.
struct FindRequest {
    std::u16string text;
    FindFields fields;
};

// The dialog opens with the last search.
FindRequest LastFindRequest(const Settings& settings);

// The dialog's 検索 (`next` false) or 次ﾃﾞｰﾀ (`next` true) button. Without a
// text or without a ticked field the user is told and nothing is returned:
// the dialog stays open. Otherwise the request becomes the last search and
// the mode is returned; 検索 with Ctrl held down finds the next.
std::optional<FindMode> AcceptFindRequest(const FindRequest& request, bool next, bool controlHeld, Settings& settings,
                                          Ui& ui);

}  // namespace dz
