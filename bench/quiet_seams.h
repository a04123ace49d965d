#pragma once

#include "seams/no_file_dialogs.h"
#include "seams/ui.h"

#include <string>

namespace dz::bench {

// A benchmark has nobody to answer a message box: each box is counted and
// cancelled, so that the operation that raised it fails.
class QuietUi final : public Ui {
public:
    MessageAnswer MessageBox(std::u16string_view, std::u16string_view, MessageButtons, MessageIcon) override
    {
        ++boxes;
        return MessageAnswer::Cancel;
    }
    void Beep(BeepKind) override {}
    void SetWaitCursor(bool) override {}

    int boxes = 0;
};

}  // namespace dz::bench
