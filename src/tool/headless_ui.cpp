#include "tool/headless_ui.h"

#include "calendar/unicode_text.h"

namespace dz {

MessageAnswer HeadlessUi::MessageBox(std::u16string_view text, std::u16string_view,
                                     MessageButtons buttons, MessageIcon)
{
    if (firstMessage_.empty()) firstMessage_ = text;
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

std::string HeadlessUi::FailureReason(const char* fallback) const
{
    return firstMessage_.empty() ? std::string(fallback) : Utf16ToUtf8(firstMessage_);
}

}  // namespace dz
