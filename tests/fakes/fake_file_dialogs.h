#pragma once

#include "seams/file_dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dz {

// Records every dialog shown and answers from a script; once the script is
// used up every dialog is cancelled.
class FakeFileDialogs final : public FileDialogs {
public:
    enum class Kind { Open, Save };

    struct Shown {
        Kind kind;
        FileDialogRequest request;
    };

    std::optional<std::u16string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::u16string> ChooseFileToSave(const FileDialogRequest& request) override;

    std::vector<Shown> shown;
    std::deque<std::optional<std::u16string>> answers;

private:
    std::optional<std::u16string> Answer(Kind kind, const FileDialogRequest& request);
};

}  // namespace dz
