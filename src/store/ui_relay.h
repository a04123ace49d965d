#pragma once

#include "seams/ui.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace dz {

// Lets a second thread show message boxes, which only the main thread may
// do: each request waits until the main thread serves it with the real Ui
// and hands back the answer. Once declining, requests are answered at once
// with their most cautious button, unseen, so that a thread the main thread
// is waiting for never waits for it in turn.
class UiRelay final : public Ui {
public:
    // On the second thread.
    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                             MessageIcon icon) override;
    void Beep(BeepKind kind) override;
    void SetWaitCursor(bool on) override;

    // On the main thread: shows the waiting request, if there is one and it
    // is not already showing (a box's own event loop may call again).
    void ServePending(Ui& ui);
    void Decline();
    // Ready for the next thread: requests wait to be served again.
    void Reset();

private:
    using Request = std::function<MessageAnswer(Ui&)>;

    MessageAnswer Ask(Request request, MessageAnswer declined);
    void Forward(std::function<void(Ui&)> action);

    std::mutex mutex_;
    std::condition_variable answered_;
    Request pending_;
    std::optional<MessageAnswer> answer_;
    bool serving_ = false;
    bool declining_ = false;
};

}  // namespace dz
