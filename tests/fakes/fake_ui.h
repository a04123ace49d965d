#pragma once

#include "seams/ui.h"

#include <deque>
#include <string>
#include <vector>

namespace dz {

// Records every message box and beep; answers boxes from a script, and with
// the first button of the box once the script is used up.
class FakeUi final : public Ui {
public:
    struct Box {
        std::u16string text;
        std::u16string caption;
        MessageButtons buttons;
        MessageIcon icon;
    };

    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                             MessageIcon icon) override;
    void Beep(BeepKind kind) override;
    void SetWaitCursor(bool on) override;

    void Script(std::initializer_list<MessageAnswer> answers);

    std::vector<Box> boxes;
    std::vector<BeepKind> beeps;
    std::deque<MessageAnswer> answers;
    bool waitCursor = false;
};

}  // namespace dz
