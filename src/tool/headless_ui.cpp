#include "tool/headless_ui.h"

#include "calendar/unicode_text.h"

#include <array>
#include <utility>

namespace dz {

namespace {

// The window shows a store failure as its subject followed by the device's
// own words; a script's reader gets the subject, a colon and a sentence.
constexpr std::array<std::pair<std::u16string_view, std::string_view>, 8> kSentences{{
    {u" Can't Create", ": cannot be created"},
    {u" Not Found", ": not found, or not readable"},
    {u" is not Duzarodivaz File", ": not a schedule file"},
    {u" contains Invalid Data", ": damaged, it does not read as a whole"},
    {u" Can't Rename", ": cannot be renamed"},
    {u" Can't Allocate", ": out of memory"},
    {u" Can't Read", ": cannot be read"},
    {u" Can't Write", ": cannot be written"},
}};

// The fixed words that stand for a subject without a path.
constexpr std::array<std::pair<std::u16string_view, std::string_view>, 3> kSubjects{{
    {u"Cash File", "the schedule"},
    {u"Temp File", "the working copy"},
    {u"Heap", "memory"},
}};

std::string SubjectOf(std::u16string_view subject)
{
    for (const auto& [word, said] : kSubjects)
        if (subject == word) return std::string(said);
    return Utf16ToUtf8(std::u16string(subject));
}

}  // namespace

MessageAnswer HeadlessUi::MessageBox(std::u16string_view text, std::u16string_view, MessageButtons buttons, MessageIcon)
{
    if (firstMessage_.empty()) firstMessage_ = text;
    return CautiousAnswer(buttons);
}

std::string HeadlessUi::FailureReason(const char* fallback) const
{
    if (firstMessage_.empty()) return fallback;
    const std::u16string_view text = firstMessage_;
    for (const auto& [device, sentence] : kSentences)
        if (text.ends_with(device))
            return SubjectOf(text.substr(0, text.size() - device.size())) + std::string(sentence);
    return Utf16ToUtf8(firstMessage_);
}

}  // namespace dz
