#pragma once

#include <QObject>

namespace dz {

class RepeatDialog;

// The repeat dialog's edits hold a date, a day (or an interval), or, for
// the day edit, whichever the current kind asks for.
enum class RepeatFieldKind { Date, Day, DayOrDate };

// The keys of a repeat dialog edit: the hardware buttons act on the dialog,
// the arrows and "+", ";", "-" step the value, and only what can form a
// value is typed.
class RepeatFieldFilter final : public QObject {
public:
    RepeatFieldFilter(RepeatDialog& dialog, RepeatFieldKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RepeatDialog& dialog_;
    RepeatFieldKind kind_;
};

}  // namespace dz
