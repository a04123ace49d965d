#include "dialogs/common/control_table.h"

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

namespace dz {

TableDialog::TableDialog(QWidget* parent, std::u16string_view caption, DialogSize size,
                         std::span<const DialogControl> controls)
    : QDialog(parent)
{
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
        widget->setGeometry(ToPixels(control.x, control.y, control.width, control.height));
        if (control.id < 0) continue;
        widget->setObjectName(QStringLiteral("control%1").arg(control.id));
        items_[control.id] = widget;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) Connect(button, control.id);
    }
}

QRect TableDialog::ToPixels(int x, int y, int width, int height) const
{
    const QFontMetrics metrics(font());
    const int across = metrics.averageCharWidth();
    const int down = metrics.height();
    return {x * across / 4, y * down / 8, width * across / 4, height * down / 8};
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

QAbstractButton* TableDialog::Button(int id) const { return qobject_cast<QAbstractButton*>(Item(id)); }

void TableDialog::Adopt(QAbstractButton* button, const DialogControl& control)
{
    button->setParent(this);
    button->setGeometry(ToPixels(control.x, control.y, control.width, control.height));
    button->setObjectName(QStringLiteral("control%1").arg(control.id));
    items_[control.id] = button;
    Connect(button, control.id);
}

void TableDialog::Connect(QAbstractButton* button, int id)
{
    connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id); });
}

}  // namespace dz
