/*
 * Relays Ui calls from a second thread to the main thread through one pending request under a
 * mutex. Ask posts it and waits, ServePending runs it with the real Ui and stores the answer, and
 * Ask then collects that answer. Decline makes waiting and later requests return a fixed answer
 * until Reset.
 */
#include "store/ui_relay.h"

#include <string>
#include <utility>

namespace dz {

namespace {

MessageAnswer MostCautious(MessageButtons buttons)
{
    switch (buttons) {
    // Ok answers an OK box, No a yes/no box, and Cancel every box that offers a Cancel button.
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel: break;
    }
    return MessageAnswer::Cancel;
}

}  // namespace

MessageAnswer UiRelay::MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                                  MessageIcon icon)
{
    return Ask([text = std::u16string(text), caption = std::u16string(caption), buttons,
                icon](Ui& ui) { return ui.MessageBox(text, caption, buttons, icon); },
               MostCautious(buttons));
}

void UiRelay::Beep(BeepKind kind)
{
    Forward([kind](Ui& ui) { ui.Beep(kind); });
}

void UiRelay::SetWaitCursor(bool on)
{
    Forward([on](Ui& ui) { ui.SetWaitCursor(on); });
}

void UiRelay::ServePending(Ui& ui)
{
    Request request;
    {
        const std::lock_guard lock(mutex_);
        // A request already answered but not yet collected, or already showing, is not run again.
        if (!pending_ || answer_ || serving_) return;
        serving_ = true;
        request = pending_;
    }
    // The request runs with the mutex released, so a nested ServePending from the box's own event
    // loop does not block on the lock.
    const MessageAnswer answer = request(ui);
    {
        const std::lock_guard lock(mutex_);
        answer_ = answer;
        serving_ = false;
    }
    answered_.notify_all();
}

void UiRelay::Decline()
{
    {
        const std::lock_guard lock(mutex_);
        declining_ = true;
    }
    answered_.notify_all();
}

void UiRelay::Reset()
{
    const std::lock_guard lock(mutex_);
    declining_ = false;
    pending_ = nullptr;
    answer_.reset();
}

void UiRelay::Forward(std::function<void(Ui&)> action)
{
    Ask(
        [action = std::move(action)](Ui& ui) {
            action(ui);
            return MessageAnswer::Ok;
        },
        MessageAnswer::Ok);
}

MessageAnswer UiRelay::Ask(Request request, MessageAnswer declined)
{
    std::unique_lock lock(mutex_);
    if (declining_) return declined;
    pending_ = std::move(request);
    answer_.reset();
    answered_.wait(lock, [this] { return answer_.has_value() || declining_; });
    pending_ = nullptr;
    // A wake by Decline finds no answer and returns the cautious one.
    const MessageAnswer answer = answer_.value_or(declined);
    answer_.reset();
    return answer;
}

}  // namespace dz
