#pragma once

#include "seams/file_dialogs.h"

class QWidget;

namespace dz {

// The open and save dialogs on Qt, owned by the main window once it exists.
class QtFileDialogs final : public FileDialogs {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<std::u16string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::u16string> ChooseFileToSave(const FileDialogRequest& request) override;

private:
    std::optional<std::u16string> Choose(const FileDialogRequest& request, bool save);

    QWidget* parent_ = nullptr;
};

}  // namespace dz
