#pragma once

#include "seams/clipboard.h"

namespace dz {

// A clipboard in memory; tests put text on it and read what the program left.
class FakeClipboard final : public Clipboard {
public:
    void SetText(std::u16string text) override;
    std::optional<std::u16string> GetText() const override;
    void Clear() override;

    // What the clipboard holds; a test sets it as another program would.
    std::optional<std::u16string> text;

private:
    std::optional<std::u16string> placed_;
};

}  // namespace dz
