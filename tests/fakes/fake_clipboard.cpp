#include "fakes/fake_clipboard.h"

#include <utility>

namespace dz {

void FakeClipboard::SetText(std::u16string newText)
{
    text = std::move(newText);
}

std::optional<std::u16string> FakeClipboard::GetText() const
{
    return text;
}

void FakeClipboard::Clear()
{
    text.reset();
}

}  // namespace dz
