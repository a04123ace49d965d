#pragma once

#include "dialogs/common/control_table.h"
#include "find/find_request.h"

#include <optional>

namespace dz {

class Ui;
struct Settings;

// Dialog 117, "検索": the search text and the fields to look in, opening
// with the last search. 検索 searches from the start, 次ﾃﾞｰﾀ (or 検索 with
// Ctrl held) from the selection on.
class FindDialog final : public TableDialog {
public:
    static constexpr int kText = 1091;
    static constexpr int kTitle = 1092;
    static constexpr int kLocation = 1093;
    static constexpr int kMemo = 1094;
    static constexpr int kFind = 1;
    static constexpr int kNext = 1095;
    static constexpr int kCancel = 2;

    FindDialog(QWidget* owner, Settings& settings, Ui& ui);
    // What the dialog ended with; nothing when cancelled.
    std::optional<FindMode> Mode() const { return mode_; }

protected:
    void OnCommand(int id) override;

private:
    FindRequest Request() const;

    Settings& settings_;
    Ui& ui_;
    std::optional<FindMode> mode_;
};

// Asks for a search; nothing when the user cancels.
std::optional<FindMode> AskFind(QWidget* owner, Settings& settings, Ui& ui);

}  // namespace dz
