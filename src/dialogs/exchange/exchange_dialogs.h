#pragma once

#include "calendar/packed_date.h"
#include "exchange/csv_import.h"
#include "exchange/range_filter.h"

#include <optional>

class QWidget;

namespace dz {

class Ui;

// The two forms of the range dialog: 116 for the CSV export and the range
// delete, with the kind choices; 126 for the calendar export, with the
// reminder box instead.
enum class RangeDialogKind { Kinds = 116, Reminders = 126 };

// The dialogs the exchange commands ask the user through, so that tests can
// answer them. Each returns nothing when the user cancels.
class ExchangeDialogs {
public:
    virtual ~ExchangeDialogs() = default;
    // The range dialog opened on the cursor day; a closing OK gives the
    // choices with the interval computed.
    virtual std::optional<RangeFilter> AskRange(RangeDialogKind kind, PackedDate cursorDay) = 0;
    // ｲﾝﾎﾟｰﾄ: what an import does with the secret and ToDo flags.
    virtual std::optional<ImportOptions> AskImportOptions() = 0;
};

// The dialogs as windows over `owner`.
class WindowExchangeDialogs final : public ExchangeDialogs {
public:
    WindowExchangeDialogs(QWidget* owner, Ui& ui) : owner_(owner), ui_(ui) {}

    std::optional<RangeFilter> AskRange(RangeDialogKind kind, PackedDate cursorDay) override;
    std::optional<ImportOptions> AskImportOptions() override;

private:
    QWidget* owner_;
    Ui& ui_;
};

}  // namespace dz
