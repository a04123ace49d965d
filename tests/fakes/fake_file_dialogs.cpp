/*
 * Answers both dialog kinds from one queue of scripted answers after recording each request. A
 * scripted empty answer and an exhausted queue both act as a cancel.
 */
#include "fakes/fake_file_dialogs.h"

namespace dz {

std::optional<std::u16string> FakeFileDialogs::ChooseFileToOpen(const FileDialogRequest& request)
{
    return Answer(Kind::Open, request);
}

std::optional<std::u16string> FakeFileDialogs::ChooseFileToSave(const FileDialogRequest& request)
{
    return Answer(Kind::Save, request);
}

std::optional<std::u16string> FakeFileDialogs::Answer(Kind kind, const FileDialogRequest& request)
{
    shown.push_back({kind, request});
    if (answers.empty()) return std::nullopt;
    std::optional<std::u16string> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace dz
