/*
 * Shows a modal Qt file dialog for opening or saving, and both entry points share Choose. The
 * request sets the name filter as "name (pattern)", the default suffix, whether the file must
 * already exist and the starting folder. Once the dialog closes, the keyboard goes back to the
 * parent window. The first selected path is returned, or nullopt when the dialog is cancelled.
 */
#include "platform/qt/qt_file_dialogs.h"

#include "platform/qt/keyboard_return.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace dz {

std::optional<std::u16string> QtFileDialogs::ChooseFileToOpen(const FileDialogRequest& request)
{
    return Choose(request, false);
}

std::optional<std::u16string> QtFileDialogs::ChooseFileToSave(const FileDialogRequest& request)
{
    return Choose(request, true);
}

std::optional<std::u16string> QtFileDialogs::Choose(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(QString::fromStdU16String(request.filterName),
                                                       QString::fromStdU16String(request.pattern)));
    dialog.setDefaultSuffix(QString::fromStdU16String(request.defaultExtension));
    // Before any schedule was opened the user's documents are the natural
    // place to start from.
    dialog.setDirectory(request.initialFolder.empty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : QString::fromStdU16String(request.initialFolder));
    const int result = dialog.exec();
    ReturnKeyboardTo(parent_);
    // Both an accepted result and a non-empty selection are needed; an accepted dialog with no
    // file still yields nullopt.
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdU16String();
}

}  // namespace dz
