#pragma once

#include <QDialog>

#include <map>
#include <span>
#include <string_view>
#include <vector>

class QAbstractButton;

namespace dz {

// The kinds of control a dialog's table names.
enum class DialogControlKind {
    Label,
    CenteredLabel,
    PushButton,
    DefaultButton,
    RadioButton,
    CheckBox,
    Edit,
    GroupBox,
    ComboBox,  // a drop-down list
    Slider,    // a horizontal track bar
};

// One control of a dialog, as a dialog template gives it: its id (-1 for
// a label nobody looks up), kind, caption and rectangle in dialog units.
struct DialogControl {
    int id = -1;
    DialogControlKind kind = DialogControlKind::Label;
    std::u16string_view caption;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Size of a dialog in dialog units.
struct DialogSize {
    int width = 0;
    int height = 0;
};

// A modal dialog laid out from its table of controls, whose code finds its
// controls by id. Dialog units are a quarter of the font's average
// character width across and an eighth of its height down. A click on any
// push button, radio button or check box calls OnCommand with its id.
//
// The table's widths were made for the pocket device's narrow font; before
// the dialog is first shown its units are widened, all in proportion, until
// every caption fits its control, so that no dialog is smaller than its
// captions at any font size. The dialog takes its owner window's font.
class TableDialog : public QDialog {
public:
    TableDialog(QWidget* parent, std::u16string_view caption, DialogSize size, std::span<const DialogControl> controls);

    // A caption the control shows at times instead of its table's: the
    // dialog is made wide enough for it too.
    void ReserveCaption(int id, std::u16string_view caption);

    QWidget* Item(int id) const;
    QAbstractButton* Button(int id) const;
    // Puts a control made elsewhere (an owner-drawn button) at the table's
    // place for it and reports its clicks.
    void Adopt(QAbstractButton* button, const DialogControl& control);

    // Ends the dialog and gives the keyboard back to the owner's window.
    void done(int result) override;

protected:
    virtual void OnCommand(int id) = 0;
    QRect ToPixels(int x, int y, int width, int height) const;
    bool event(QEvent* event) override;

private:
    // A control at its place in dialog units, with the other captions it
    // may show.
    struct PlacedControl {
        QWidget* widget = nullptr;
        QRect units;
        std::vector<QString> reserved;
    };

    void Connect(QAbstractButton* button, int id);
    void Place(QWidget* widget, QRect units);
    // Widens the units until every caption fits, and places it all anew.
    void FitToCaptions();

    std::map<int, QWidget*> items_;
    std::vector<PlacedControl> placed_;
    DialogSize size_;
    double widening_ = 1.0;
};

}  // namespace dz
