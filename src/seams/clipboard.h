#pragma once

#include <optional>
#include <string>

namespace dz {

// The system clipboard as the program uses it: items are copied and pasted
// as Unicode text, nothing else.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces whatever the clipboard holds with the text.
    virtual void SetText(std::u16string text) = 0;
    // The text on the clipboard; nothing when it holds no text at all.
    virtual std::optional<std::u16string> GetText() const = 0;
    // Empties the clipboard when it still holds the text this program put
    // there last; what another program has put there since is left alone.
    virtual void Clear() = 0;
};

}  // namespace dz
