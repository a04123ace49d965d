#pragma once

#include <QObject>

class QLineEdit;

namespace dz {

// Gives a dialog's date field the keys of the form's date fields (see
// input/date_keys.h): arrows and ";" "+" "-" "=" step the date, and only
// digits and "/" are typed, up to `limit` characters. Owned by the field.
class DateFieldKeys final : public QObject {
public:
    DateFieldKeys(QLineEdit& field, int limit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& field_;
    int limit_;
};

}  // namespace dz
