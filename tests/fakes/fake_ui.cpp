/*
 * Fake user interface for tests: it keeps every message box, beep and wait-cursor change in public
 * fields, and answers boxes from a queue of scripted answers.
 */
#include "fakes/fake_ui.h"

namespace dz {

namespace {

// Once the script is used up, Yes answers YesNo and YesNoCancel, Retry answers RetryCancel, and Ok
// answers the rest.
MessageAnswer FirstButton(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: break;
    }
    return MessageAnswer::Ok;
}

}  // namespace

MessageAnswer FakeUi::MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                                 MessageIcon icon)
{
    // The box is recorded before the answer is chosen, so scripted and default boxes alike appear
    // in call order.
    boxes.push_back(Box{std::u16string(text), std::u16string(caption), buttons, icon});
    if (answers.empty()) return FirstButton(buttons);
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeUi::Beep(BeepKind kind) { beeps.push_back(kind); }

void FakeUi::SetWaitCursor(bool on) { waitCursor = on; }

void FakeUi::Script(std::initializer_list<MessageAnswer> scripted)
{
    // Appends after any answers still queued, so answers from two calls are given in turn.
    answers.insert(answers.end(), scripted.begin(), scripted.end());
}

}  // namespace dz
