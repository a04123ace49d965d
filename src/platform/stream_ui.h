#pragma once

#include "seams/ui.h"

#include <ostream>

namespace dz {

// Message boxes for a moment when nobody may be there to click them, as
// when a signal ends the program at logout: each message becomes one line
// on the stream, caption first, and a question gets the cautious answer.
class StreamUi final : public Ui {
public:
    explicit StreamUi(std::ostream& out) : out_(out) {}

    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                             MessageIcon icon) override;
    void Beep(BeepKind) override {}
    void SetWaitCursor(bool) override {}

private:
    std::ostream& out_;
};

}  // namespace dz
