#pragma once

#include <string_view>

namespace dz {

// Button sets of a message box, as the original dialogs offer them.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

// The answer a message box was closed with.
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

enum class MessageIcon { None, Information, Warning, Error, Question };

// The kinds of beep the program makes; a refused command uses Refusal.
enum class BeepKind { Plain, Refusal, Error };

// The answer that lets nothing happen that a person would have to agree
// to: OK where that is all there is, No to a yes/no question, else Cancel.
inline MessageAnswer CautiousAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

// Message boxes, beeps and the wait cursor. Texts reach the user exactly as
// given; the test fake records them and answers from a script.
class Ui {
public:
    virtual ~Ui() = default;
    virtual MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                                     MessageIcon icon = MessageIcon::None) = 0;
    virtual void Beep(BeepKind kind) = 0;
    virtual void SetWaitCursor(bool on) = 0;
};

}  // namespace dz
