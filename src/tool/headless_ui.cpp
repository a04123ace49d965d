#include "tool/headless_ui.h"

#include "calendar/unicode_text.h"

namespace dz {

MessageAnswer HeadlessUi::MessageBox(std::u16string_view text, std::u16string_view, MessageButtons buttons, MessageIcon)
{
    if (firstMessage_.empty()) firstMessage_ = text;
    return CautiousAnswer(buttons);
}

std::string HeadlessUi::FailureReason(const char* fallback) const
{
    return firstMessage_.empty() ? std::string(fallback) : Utf16ToUtf8(firstMessage_);
}

}  // namespace dz
