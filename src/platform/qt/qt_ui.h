#pragma once

#include "seams/ui.h"

class QWidget;

namespace dz {

// Message boxes and beeps on Qt. Boxes are owned by the given parent window
// once there is one; before the main window exists they stand alone.
class QtUi final : public Ui {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                             MessageIcon icon) override;
    void Beep(BeepKind kind) override;
    void SetWaitCursor(bool on) override;

private:
    QWidget* parent_ = nullptr;
};

}  // namespace dz
