/*
 * Holds clipboard text in memory and remembers what it placed itself, so Clear removes only its
 * own text.
 */
#include "fakes/fake_clipboard.h"

#include <utility>

namespace dz {

void FakeClipboard::SetText(std::u16string newText)
{
    text = std::move(newText);
    placed_ = text;
}

std::optional<std::u16string> FakeClipboard::GetText() const { return text; }

void FakeClipboard::Clear()
{
    if (placed_ && text == placed_) text.reset();
    placed_.reset();
}

}  // namespace dz
