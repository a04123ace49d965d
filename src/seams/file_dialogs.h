#pragma once

#include <optional>
#include <string>

namespace dz {

// What a file dialog offers: one filter, the folder it starts in and the
// extension it adds to a name typed without one.
struct FileDialogRequest {
    std::u16string filterName;  // shown to the user, e.g. "Duzarodivaz"
    std::u16string pattern;     // e.g. "*.adb"
    std::u16string initialFolder;
    std::u16string defaultExtension;  // without the dot
    bool mustExist = false;           // only an existing file can be chosen
};

// The platform's open and save dialogs. Each returns the chosen path, or
// nothing when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::u16string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::u16string> ChooseFileToSave(const FileDialogRequest& request) = 0;
};

}  // namespace dz
