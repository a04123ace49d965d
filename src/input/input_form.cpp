/*
 * Builds and runs the item input form as child widgets of the view area. Build creates one widget
 * per layout control, plus a memo pad and a title line, all hidden and disabled; Place sizes them
 * through FitForm and the scroller; Show loads a FormState and reveals either the whole form or
 * memo mode (pad, title line, OK, Cancel); Read collects the values back. current_ tracks the
 * focused control, where the index layout_.size() means the memo pad. Event filters report keys
 * and focus through FormEvents, and commands through InputCommandSink. Build must run before Place
 * and Show.
 */
#include "input/input_form.h"

#include "calendar/date_text.h"
#include "calendar/time_text.h"
#include "input/control_filters.h"
#include "input/field_fit.h"
#include "input/icon_display.h"
#include "platform/qt/qt_text.h"
#include "repeat/repeat_rule_names.h"
#include "settings/settings.h"
#include "store/item_record.h"
#include "store/item_schema.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace dz {
namespace {

// The edit of a field. Texts are held to their limit by the edit itself;
// number, date and time fields only refuse typing past it, so that a
// stepped value may grow longer (99 + 1 shows 100).
QLineEdit* NewLineEdit(const FormControl& control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Only text fields get a maximum length; a textLimit of 0 leaves the edit unlimited.
    if (control.kind == ControlKind::TextField && control.textLimit > 0) edit->setMaxLength(control.textLimit);
    return edit;
}

QPlainTextEdit* NewMemoEdit(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    // Lines do not wrap, and Tab types into the memo instead of moving focus.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setTabChangesFocus(false);
    return memo;
}

// Relies on the enum order: NoTimeButton and every kind declared after it are push buttons.
bool IsFixed(ControlKind kind) { return kind >= ControlKind::NoTimeButton; }

}  // namespace

// The scroller calls PlaceControls after each scroll, and any focus change in the application goes
// through Reveal, which ignores widgets outside a shown form.
InputForm::InputForm(QWidget* parent, InputCommandSink& sink, const Settings& settings, const ItemRecord& record,
                     const IconBitmaps& icons)
    : QObject(parent),
      parent_(parent),
      scroller_(parent, [this] { PlaceControls(); }),
      sink_(sink),
      settings_(settings),
      record_(record),
      icons_(icons)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Reveal(now); });
}

InputForm::~InputForm() { Destroy(); }

void InputForm::Destroy()
{
    // Deleting a control moves the keyboard, which finds no form shown.
    shown_ = false;
    // The controls vector owns iconDisplay_, so it is only cleared here, not deleted twice.
    scroller_.SetShown(false);
    for (QWidget* control : controls_) delete control;
    controls_.clear();
    delete memoPad_;
    delete titleLine_;
    memoPad_ = nullptr;
    titleLine_ = nullptr;
    iconDisplay_ = nullptr;
    current_.reset();
}

void InputForm::Build()
{
    // The old widgets go first, so building again does not leave duplicates on the area.
    Destroy();
    layout_ = BuildFormLayout(kItemSchema);
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        QWidget* control = CreateControl(layout_[i], i);
        control->hide();
        control->setEnabled(false);
        controls_.push_back(control);
        // These indexes are what the time-field methods use to reach the start and end edits.
        if (layout_[i].slot == FieldSlot::StartTime) startField_ = i;
        if (layout_[i].slot == FieldSlot::EndTime) endField_ = i;
    }
    memoPad_ = NewMemoEdit(parent_);
    memoPad_->setObjectName(QStringLiteral("memoPad"));
    // The memo pad's index is layout_.size(), which InstallFilter treats as a memo field with no
    // text limit.
    InstallFilter(memoPad_, layout_.size());
    titleLine_ = new QLabel(parent_);
    titleLine_->setObjectName(QStringLiteral("titleLine"));
    titleLine_->setAlignment(Qt::AlignCenter);
    titleLine_->setTextFormat(Qt::PlainText);
    // Both stay hidden and disabled until Show reveals them in memo mode.
    for (QWidget* widget : {static_cast<QWidget*>(memoPad_), static_cast<QWidget*>(titleLine_)}) {
        widget->hide();
        widget->setEnabled(false);
    }
}

QWidget* InputForm::CreateControl(const FormControl& control, std::size_t index)
{
    const QString caption = ToQString(control.caption);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::CheckBox: widget = new QCheckBox(caption, parent_); break;
    case ControlKind::RadioButton: widget = new QRadioButton(caption, parent_); break;
    case ControlKind::Label: widget = new QLabel(caption, parent_); break;
    case ControlKind::GroupBox: widget = new QGroupBox(caption, parent_); break;
    case ControlKind::ChoiceList: widget = new QComboBox(parent_); break;
    case ControlKind::MemoField: widget = NewMemoEdit(parent_); break;
    case ControlKind::RepeatButton: widget = new QPushButton(parent_); break;
    case ControlKind::ColourList: {
        auto* list = new QComboBox(parent_);
        for (const std::u16string_view row : kColourRows) list->addItem(ToQString(row));
        list->setCurrentIndex(0);
        widget = list;
        break;
    }
    case ControlKind::IconDisplay: widget = iconDisplay_ = new IconDisplay(icons_, parent_); break;
    default:
        // Only OK is the default button; autoDefault is off so focusing another button does not
        // take that role. Clicks become sink commands, and the remaining fixed kind toggles the
        // item's times through the start field.
        if (IsFixed(control.kind)) {
            auto* button = new QPushButton(caption, parent_);
            button->setDefault(control.kind == ControlKind::OkButton);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, kind = control.kind] {
                switch (kind) {
                case ControlKind::OkButton: sink_.OnInputCommand(input_command::Enter, false); break;
                case ControlKind::CancelButton: sink_.OnInputCommand(input_command::Escape, false); break;
                case ControlKind::IconButton: sink_.OnInputCommand(input_command::IconDialog, false); break;
                case ControlKind::TimeButton: sink_.OnInputCommand(input_command::TimeDialog, false); break;
                default: ToggleTime(startField_); break;
                }
            });
            widget = button;
        } else {
            widget = NewLineEdit(control, parent_);
        }
        break;
    }
    // The fixed controls' ids repeat some schema positions (OK is 1).
    widget->setObjectName(
        (IsFixed(control.kind) ? QStringLiteral("fixed%1") : QStringLiteral("control%1")).arg(control.id));
    // Labels and group boxes are lowered beneath the controls they surround and get no filter.
    if (control.kind == ControlKind::GroupBox || control.kind == ControlKind::Label) {
        widget->lower();
    } else {
        InstallFilter(widget, index);
    }
    return widget;
}

void InputForm::InstallFilter(QWidget* widget, std::size_t index)
{
    const ControlKind kind = index < layout_.size() ? layout_[index].kind : ControlKind::MemoField;
    const int textLimit = index < layout_.size() ? layout_[index].textLimit : 0;
    FormEvents& events = *this;
    // A null filter from MakeControlFilter leaves the widget without one.
    if (ControlFilter* filter = MakeControlFilter({events, sink_, index, textLimit}, kind, this))
        widget->installEventFilter(filter);
}

void InputForm::Place(int clientWidth, int viewHeight, int barHeight, int iconSize)
{
    // The rows were drawn for the desktop's own text; a zoomed text needs
    // them that much taller.
    const double textGrowth =
        static_cast<double>(QFontMetrics(parent_->font()).height()) / QFontMetrics(QApplication::font()).height();
    const FormView view =
        FitForm(clientWidth, viewHeight, barHeight, textGrowth, MemoBottom(layout_), scroller_.BarExtent());
    frame_ = view.frame;
    iconSize_ = iconSize;
    // The scroller must take the new view first, so PlaceControls reads an offset inside it.
    scroller_.Fit(view);
    PlaceControls();
    // Fonts are refitted after the geometry changes, since they depend on the fields' widths.
    FitShortFields();
}

void InputForm::PlaceControls()
{
    const QPoint offset = scroller_.Offset();
    // Each form rectangle is converted to pixels in frame_ and shifted back by the scroll offset.
    const auto place = [&](QWidget* widget, FormRect rect) {
        PixelRect pixels = ToPixels(rect, frame_);
        pixels.left -= offset.x();
        pixels.top -= offset.y();
        if (widget == iconDisplay_) {
            // The icon display keeps its own square size, so it is only moved.
            iconDisplay_->SetSide(iconSize_);
            widget->move(pixels.left, pixels.top);
        } else if (qobject_cast<QComboBox*>(widget) != nullptr) {
            // A drop-down list's height counts its open list too; closed it
            // is one row high.
            widget->setGeometry(pixels.left, pixels.top, pixels.width, widget->sizeHint().height());
        } else if (qobject_cast<QCheckBox*>(widget) != nullptr) {
            // A check box narrower than its caption would cut it; the form
            // leaves room to its right.
            widget->setGeometry(pixels.left, pixels.top, std::max(pixels.width, widget->sizeHint().width()),
                                pixels.height);
        } else {
            widget->setGeometry(pixels.left, pixels.top, pixels.width, pixels.height);
        }
    };
    for (std::size_t i = 0; i < controls_.size(); ++i) place(controls_[i], layout_[i].rect);
    // The memo pad and title line use fixed rectangles instead of layout entries.
    if (memoPad_ != nullptr) place(memoPad_, kMemoPadRect);
    if (titleLine_ != nullptr) place(titleLine_, kTitleLineRect);
}

void InputForm::Reveal(const QWidget* focused)
{
    if (!shown_ || focused == nullptr) return;
    // The loop runs to controls_.size() inclusive, because that index is the memo pad. The
    // ancestor test finds the control when focus lands inside a child widget of it.
    for (std::size_t i = 0; i <= controls_.size(); ++i) {
        const QWidget* control = Control(i);
        if (control != nullptr && (control == focused || control->isAncestorOf(focused))) {
            scroller_.Reveal(control->geometry());
            return;
        }
    }
}

void InputForm::FitShortFields()
{
    // TimeFormat 0 measures one sample text and any other format the second; date fields always
    // fit the same date sample.
    const QString widestTime = settings_.TimeFormat == 0 ? QStringLiteral("12:00md") : QStringLiteral("31:00");
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlKind kind = layout_[i].kind;
        if (kind == ControlKind::TimeField) FitFontToField(*static_cast<QLineEdit*>(controls_[i]), widestTime);
        if (kind == ControlKind::DateField)
            FitFontToField(*static_cast<QLineEdit*>(controls_[i]), QStringLiteral("2000/12/28"));
    }
}

void InputForm::Show(bool memoMode, const FormState& state, int icon, const std::u16string& titleLine)
{
    memoMode_ = memoMode;
    // The memo field's index, or layout_.size() when the layout has none.
    const std::size_t memoField = [this] {
        for (std::size_t i = 0; i < layout_.size(); ++i)
            if (layout_[i].kind == ControlKind::MemoField) return i;
        return layout_.size();
    }();
    for (std::size_t i = 0; i < controls_.size() && i < state.values.size(); ++i) {
        QWidget* control = controls_[i];
        const ControlValue& value = state.values[i];
        const QString text = ToQString(value.text);
        switch (layout_[i].kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: static_cast<QAbstractButton*>(control)->setChecked(value.checked); break;
        case ControlKind::MemoField:
            // In memo mode the memo goes to the pad and the field stays empty; clearing the
            // modified flag lets later edits be detected.
            static_cast<QPlainTextEdit*>(control)->setPlainText(memoMode ? QString() : text);
            static_cast<QPlainTextEdit*>(control)->document()->setModified(false);
            break;
        case ControlKind::ColourList: static_cast<QComboBox*>(control)->setCurrentIndex(state.colourRow); break;
        case ControlKind::IconDisplay:
        case ControlKind::Label:
        case ControlKind::GroupBox:
        case ControlKind::ChoiceList: break;
        case ControlKind::RepeatButton:
        case ControlKind::NoTimeButton:
        case ControlKind::TimeButton:
        case ControlKind::IconButton:
        case ControlKind::OkButton:
        case ControlKind::CancelButton: static_cast<QAbstractButton*>(control)->setText(text); break;
        // Number, text, date, time and plain fields are line edits.
        default: static_cast<QLineEdit*>(control)->setText(text); break;
        }
    }
    memoPad_->setPlainText(memoMode && memoField < state.values.size() ? ToQString(state.values[memoField].text)
                                                                       : QString());
    memoPad_->document()->setModified(false);
    titleLine_->setText(ToQString(titleLine));
    SetIcon(icon);
    FitShortFields();

    // timed_ is read from the start field after the values are loaded, so it follows the state,
    // not the record.
    timed_ = TimeEdit(startField_)->text() != ToQString(kNoTimeText);
    SetCaption(form_id::NoTimeButton, timed_ ? kTimesOff : kTimesOn);

    const auto reveal = [](QWidget* widget) {
        widget->setEnabled(true);
        widget->show();
    };
    // Every control is enabled even in memo mode, where only four widgets become visible.
    for (QWidget* control : controls_) control->setEnabled(true);
    if (memoMode) {
        for (QWidget* widget : {static_cast<QWidget*>(memoPad_), static_cast<QWidget*>(titleLine_),
                                ControlById(form_id::Ok), ControlById(form_id::Cancel)})
            reveal(widget);
    } else {
        for (QWidget* control : controls_) reveal(control);
        // The colour list is raised so neighbouring controls do not cover it.
        ControlById(form_id::ColourList)->raise();
    }
    // The alarm controls follow timed_ after the blanket enable above.
    EnableAlarm(timed_);
    // shown_ is set before focusing, so the Reveal calls below take effect.
    shown_ = true;
    scroller_.SetShown(true);
    if (memoMode) {
        // In memo mode, current_ equal to layout_.size() means the memo pad.
        current_ = layout_.size();
        memoPad_->setFocus();
        Reveal(memoPad_);
    } else if (const std::optional<std::size_t> first = NextInFocusRing(layout_, std::nullopt, false)) {
        Focus(*first);
    }
}

void InputForm::Hide()
{
    for (QWidget* control : controls_) {
        control->hide();
        control->setEnabled(false);
    }
    for (QWidget* widget : {static_cast<QWidget*>(memoPad_), static_cast<QWidget*>(titleLine_)}) {
        // The pad and title line are null until Build has run.
        if (widget == nullptr) continue;
        widget->hide();
        widget->setEnabled(false);
    }
    scroller_.SetShown(false);
    shown_ = false;
}

bool InputForm::Refocus()
{
    // Reports whether a form is shown, even when there is no current control to focus.
    if (!shown_) return false;
    if (QWidget* control = current_ ? Control(*current_) : nullptr) {
        control->setFocus(Qt::OtherFocusReason);
        Reveal(control);
    }
    return true;
}

void InputForm::TypeCharacter(char16_t character)
{
    // Memo mode always types into the pad; otherwise into the current control, or nowhere when
    // there is none.
    QWidget* focused = memoMode_ ? memoPad_ : current_ ? Control(*current_) : nullptr;
    if (focused == nullptr) return;
    // The key code is 0 and only the text is carried, so the receiver sees a plain typed
    // character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar{character}));
    QApplication::sendEvent(focused, &press);
}

FormState InputForm::Read() const
{
    FormState state;
    // One value per control in layout order; buttons, labels and lists other than the colour list
    // keep empty values.
    state.values.resize(controls_.size());
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QWidget* control = controls_[i];
        ControlValue& value = state.values[i];
        switch (layout_[i].kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: value.checked = static_cast<QAbstractButton*>(control)->isChecked(); break;
        case ControlKind::MemoField: {
            // In memo mode the text typed is in the pad, not in the hidden memo field.
            const QPlainTextEdit* memo = memoMode_ ? memoPad_ : static_cast<QPlainTextEdit*>(control);
            value.text = FromQString(memo->toPlainText());
            break;
        }
        case ControlKind::ColourList: state.colourRow = static_cast<QComboBox*>(control)->currentIndex(); break;
        case ControlKind::NumberField:
        case ControlKind::TextField:
        case ControlKind::DateField:
        case ControlKind::TimeField:
        case ControlKind::PlainField: value.text = FromQString(static_cast<QLineEdit*>(control)->text()); break;
        default: break;
        }
    }
    return state;
}

int InputForm::Icon() const { return iconDisplay_ != nullptr ? iconDisplay_->Icon() : -1; }

void InputForm::SetIcon(int number)
{
    if (iconDisplay_ != nullptr) iconDisplay_->SetIcon(number);
}

QWidget* InputForm::Control(std::size_t index) const
{
    // layout_.size() names the memo pad; any larger index gives nullptr.
    if (index == layout_.size()) return memoPad_;
    return index < controls_.size() ? controls_[index] : nullptr;
}

QWidget* InputForm::ControlById(int id) const
{
    // Only fixed controls are searched, so a schema control that shares an id is never returned.
    for (std::size_t i = 0; i < layout_.size(); ++i)
        if (IsFixed(layout_[i].kind) && layout_[i].id == id) return controls_[i];
    return nullptr;
}

void InputForm::ControlFocused(std::size_t index) { current_ = index; }

void InputForm::Focus(std::size_t index)
{
    QWidget* control = Control(index);
    if (control == nullptr) return;
    current_ = index;
    control->setFocus(Qt::TabFocusReason);
    // A window without the keyboard tells nobody of the focus it sets.
    Reveal(control);
    // Selecting all text lets typing replace the value of the newly focused field.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->selectAll();
}

std::vector<std::size_t> InputForm::MemoRing() const
{
    // The ring is the pad, then any OK buttons, then any Cancel buttons, e.g. {pad, OK, Cancel}.
    std::vector<std::size_t> ring{layout_.size()};
    for (std::size_t i = 0; i < layout_.size(); ++i)
        if (layout_[i].kind == ControlKind::OkButton) ring.push_back(i);
    for (std::size_t i = 0; i < layout_.size(); ++i)
        if (layout_[i].kind == ControlKind::CancelButton) ring.push_back(i);
    return ring;
}

void InputForm::MoveFocus(bool backward)
{
    if (memoMode_) {
        const std::vector<std::size_t> ring = MemoRing();
        std::size_t at = 0;
        while (at < ring.size() && (!current_ || ring[at] != *current_)) ++at;
        // A current control outside the ring counts as the pad.
        if (at == ring.size()) at = 0;
        // Backward adds size - 1 modulo size: with three entries, going back from the pad reaches
        // Cancel.
        Focus(ring[(at + (backward ? ring.size() - 1 : 1)) % ring.size()]);
        return;
    }
    if (const std::optional<std::size_t> next = NextInFocusRing(layout_, current_, backward)) Focus(*next);
}

void InputForm::FocusMnemonic(char16_t letter)
{
    // Mnemonics are ignored in memo mode, where most controls are hidden.
    if (memoMode_) return;
    if (const std::optional<std::size_t> target = MnemonicTarget(layout_, letter)) Focus(*target);
}

void InputForm::SetCaption(int id, std::u16string_view caption)
{
    // A missing id gives nullptr, and the caption is then skipped.
    if (auto* button = static_cast<QAbstractButton*>(ControlById(id))) button->setText(ToQString(caption));
}

void InputForm::ApplyRepeat(const RepeatRule& working)
{
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        if (layout_[i].kind == ControlKind::RepeatButton)
            static_cast<QAbstractButton*>(controls_[i])->setText(ToQString(RepeatKindName(working.kind)));
        // The item date field shows the rule's start date, so the dialog's choice replaces
        // whatever was typed there.
        if (layout_[i].slot == FieldSlot::ItemDate)
            static_cast<QLineEdit*>(controls_[i])->setText(ToQString(FormatDate(working.start)));
    }
}

}  // namespace dz
