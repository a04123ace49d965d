#pragma once

#include "seams/ui.h"

#include <string>

namespace dz {

// Message boxes for a program without a screen: the first message is kept
// as the reason a command failed; questions are answered the cautious way
// (Cancel where offered, so that nothing waits for a person).
class HeadlessUi final : public Ui {
public:
    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                             MessageIcon icon) override;
    void Beep(BeepKind) override {}
    void SetWaitCursor(bool) override {}

    const std::u16string& FirstMessage() const { return firstMessage_; }
    // The first message in UTF-8 as the reason of a failure, a store's
    // failure as a sentence ("plan.adb: not a schedule file"), or `fallback`
    // when nothing was said.
    std::string FailureReason(const char* fallback) const;

private:
    std::u16string firstMessage_;
};

}  // namespace dz
