/*
 * Builds the text of a store failure and shows it in an OK-only box: the subject, then the message
 * text the StoreMessage picks, under the caption the StoreCaption picks.
 */
#include "store/store_error.h"

#include "seams/ui.h"

#include <array>
#include <string>

namespace dz {

namespace {

constexpr std::array<std::u16string_view, 9> kMessageTexts{
    u" Can't Create",
    u" Not Found",
    u" is not Duzarodivaz File",
    u" contains Invalid Data",
    u" Can't Rename",
    u" Can't Allocate",
    u" Can't Read",
    u" Can't Write",
    u" is being changed by another program",
};

constexpr std::array<std::u16string_view, 5> kCaptions{
    u"File Create", u"File Open", u"Temp File", u"Alloc Memory", u"File Read",
};

}  // namespace

void StoreError(Ui& ui, std::u16string_view subject, StoreMessage message, StoreCaption caption)
{
    std::u16string text(subject);
    // Each enum value indexes its text by position, so the order of each array must match the
    // order of its enum.
    text += kMessageTexts[static_cast<std::size_t>(message)];
    ui.MessageBox(text, kCaptions[static_cast<std::size_t>(caption)], MessageButtons::Ok);
}

void ReportNoMemory(Ui& ui) { StoreError(ui, u"Heap", StoreMessage::CantAllocate, StoreCaption::AllocMemory); }

}  // namespace dz
