/*
 * Writes each message box as one line on the stream, with line breaks in the text turned into
 * spaces, and returns CautiousAnswer for the buttons without waiting for anyone.
 */
#include "platform/stream_ui.h"

#include "calendar/unicode_text.h"

#include <string>

namespace dz {

MessageAnswer StreamUi::MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                                   MessageIcon)
{
    std::u16string line(text);
    for (char16_t& c : line) {
        if (c == u'\r' || c == u'\n') c = u' ';
    }
    out_ << Utf16ToUtf8(caption) << ": " << Utf16ToUtf8(line) << std::endl;
    return CautiousAnswer(buttons);
}

}  // namespace dz
