/*
 * Builds a dialog from a table of controls given in dialog units. It records each control's unit
 * rectangle and maps ids to widgets, so that buttons report clicks through OnCommand. On the
 * Polish event, FitToCaptions measures every placed control's captions, including any reserved for
 * it. It then widens the horizontal unit just enough for the tightest control to fit, re-places
 * every control and resizes the dialog. Vertical units never change. done hands the keyboard back
 * to the parent.
 */
#include "dialogs/common/control_table.h"

#include "dialogs/common/caption_width.h"
#include "platform/qt/keyboard_return.h"
#include "platform/qt/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace dz {

TableDialog::TableDialog(QWidget* parent, std::u16string_view caption, DialogSize size,
                         std::span<const DialogControl> controls)
    : QDialog(parent), size_(size)
{
    // The font is set before any sizing because ToPixels measures units with font().
    if (parent != nullptr) setFont(parent->window()->font());
    setWindowTitle(ToQString(caption));
    setFixedSize(ToPixels(0, 0, size.width, size.height).size());
    for (const DialogControl& control : controls) {
        const QString text = ToQString(control.caption);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case DialogControlKind::Label: widget = new QLabel(text, this); break;
        case DialogControlKind::CenteredLabel: {
            auto* label = new QLabel(text, this);
            label->setAlignment(Qt::AlignCenter);
            widget = label;
            break;
        }
        case DialogControlKind::GroupBox: widget = new QGroupBox(text, this); break;
        case DialogControlKind::Edit: widget = new QLineEdit(text, this); break;
        case DialogControlKind::RadioButton: widget = new QRadioButton(text, this); break;
        case DialogControlKind::CheckBox: widget = new QCheckBox(text, this); break;
        case DialogControlKind::ComboBox: widget = new QComboBox(this); break;
        case DialogControlKind::Slider: widget = new QSlider(Qt::Horizontal, this); break;
        case DialogControlKind::PushButton:
        case DialogControlKind::DefaultButton: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(false);
            button->setDefault(control.kind == DialogControlKind::DefaultButton);
            widget = button;
            break;
        }
        }
        Place(widget, QRect(control.x, control.y, control.width, control.height));
        // Controls with a negative id are placed and fitted, but get no name, no lookup and no
        // click connection.
        if (control.id < 0) continue;
        widget->setObjectName(QStringLiteral("control%1").arg(control.id));
        // A repeated id replaces the earlier widget in the lookup.
        items_[control.id] = widget;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) Connect(button, control.id);
    }
}

QRect TableDialog::ToPixels(int x, int y, int width, int height) const
{
    const QFontMetrics metrics(font());
    // x and width are converted as edges, the right edge's pixels minus the left edge's, so
    // adjoining controls meet exactly. With across 7, x 5 and width 34: 68 - 8 = 60 pixels.
    const double across = metrics.averageCharWidth() * widening_;
    const int down = metrics.height();
    const auto pixelsAcross = [across](int units) { return static_cast<int>(units * across / 4); };
    return {pixelsAcross(x), y * down / 8, pixelsAcross(x + width) - pixelsAcross(x), height * down / 8};
}

void TableDialog::ReserveCaption(int id, std::u16string_view caption)
{
    // An id without a widget adds nothing. Reserved captions count only when FitToCaptions next
    // runs.
    for (PlacedControl& placed : placed_)
        if (placed.widget == Item(id)) placed.reserved.push_back(ToQString(caption));
}

bool TableDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) FitToCaptions();
    return QDialog::event(event);
}

void TableDialog::Place(QWidget* widget, QRect units)
{
    // Placing a known widget again updates its rectangle instead of adding a second record.
    const auto known = std::ranges::find(placed_, widget, &PlacedControl::widget);
    if (known == placed_.end())
        placed_.push_back({widget, units, {}});
    else
        known->units = units;
    widget->setGeometry(ToPixels(units.x(), units.y(), units.width(), units.height()));
}

void TableDialog::FitToCaptions()
{
    // Room is measured at the unwidened scale, so a later run does not multiply onto an earlier
    // factor.
    widening_ = 1.0;
    double widening = 1.0;
    for (const PlacedControl& placed : placed_) {
        const int room = ToPixels(placed.units.x(), 0, placed.units.width(), 0).width();
        const int needed = CaptionWidth(*placed.widget, placed.reserved);
        // One pixel more than needed: the edges are rounded down.
        if (room > 0 && needed > room) widening = std::max(widening, (needed + 1.0) / room);
    }
    widening_ = widening;
    for (const PlacedControl& placed : placed_)
        placed.widget->setGeometry(
            ToPixels(placed.units.x(), placed.units.y(), placed.units.width(), placed.units.height()));
    // The dialog's width grows by the same factor as its controls.
    setFixedSize(ToPixels(0, 0, size_.width, size_.height).size());
}

void TableDialog::done(int result)
{
    QDialog::done(result);
    ReturnKeyboardTo(parentWidget());
}

QWidget* TableDialog::Item(int id) const
{
    const auto found = items_.find(id);
    return found != items_.end() ? found->second : nullptr;
}

// Null when the id is unknown or its widget is no button.
QAbstractButton* TableDialog::Button(int id) const { return qobject_cast<QAbstractButton*>(Item(id)); }

// Puts a button made elsewhere into the table like the constructor's own. It counts in fitting
// only if adopted before Polish.
void TableDialog::Adopt(QAbstractButton* button, const DialogControl& control)
{
    button->setParent(this);
    Place(button, QRect(control.x, control.y, control.width, control.height));
    button->setObjectName(QStringLiteral("control%1").arg(control.id));
    items_[control.id] = button;
    Connect(button, control.id);
}

void TableDialog::Connect(QAbstractButton* button, int id)
{
    // OnCommand receives the table id, not the button.
    connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id); });
}

}  // namespace dz
