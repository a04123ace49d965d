#pragma once

#include "seams/clipboard.h"

#include <QString>

#include <optional>

class QClipboard;

namespace dz {

// The clipboard of the application's display, in its Unicode text form.
class QtClipboard final : public Clipboard {
public:
    explicit QtClipboard(QClipboard& clipboard);

    void SetText(std::u16string text) override;
    std::optional<std::u16string> GetText() const override;
    void Clear() override;

private:
    QClipboard& clipboard_;
    std::optional<QString> placed_;
};

}  // namespace dz
