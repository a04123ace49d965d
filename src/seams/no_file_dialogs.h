#pragma once

#include "seams/file_dialogs.h"

#include <optional>
#include <string>

namespace dz {

// For work that runs without anyone at the screen: it is given its paths
// and never asks for one, so a dialog that opens anyway is cancelled.
class NoFileDialogs final : public FileDialogs {
public:
    std::optional<std::u16string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::optional<std::u16string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }
};

}  // namespace dz
