#pragma once

#include "input/form_events.h"
#include "input/form_layout.h"
#include "input/form_scroller.h"
#include "input/form_values.h"
#include "input/input_commands.h"
#include "repeat/repeat_rule.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace dz {

class IconBitmaps;
class IconDisplay;
struct ItemRecord;
struct Settings;

// The input screen's child controls, generated from the item schema and
// placed by its form units, with the key handling of each kind of control
// in an event filter. The form keeps what the user types; the screen fills
// it from the current item and reads it back. The filters tell the form what
// happened to their controls; only the form changes its state.
class InputForm final : public QObject, private FormEvents {
public:
    // `record` is the item being edited: the time fields fall back to its
    // times.
    InputForm(QWidget* parent, InputCommandSink& sink, const Settings& settings, const ItemRecord& record,
              const IconBitmaps& icons);
    ~InputForm() override;

    // Creates every control, hidden and disabled.
    void Build();
    // Puts the controls where the form units say in a view area of this size
    // below a bar of barHeight pixels, with rows as tall as the parent's
    // text needs and the memo taking the height left; the icon display
    // iconSize pixels square. An area too small for the rows shows part of
    // the form, which scrolls; the control given the keyboard comes into
    // view.
    void Place(int clientWidth, int viewHeight, int barHeight, int iconSize = kIconDisplaySize);

    // Shows the filled form (in memo mode only the pad, its title line and
    // the two buttons) and focuses its first control.
    void Show(bool memoMode, const FormState& state, int icon, const std::u16string& titleLine);
    void Hide();
    bool Shown() const { return shown_; }
    // Gives the keyboard back to the control that last had it; false when
    // the form is not shown.
    bool Refocus();
    // A character typed into the focused control, as if from the keyboard.
    void TypeCharacter(char16_t character);

    FormState Read() const;
    int Icon() const;
    void SetIcon(int number);

    // The input commands' effects on the form itself.
    void MoveFocus(bool backward);
    void Focus(std::size_t index);

    const std::vector<FormControl>& Layout() const { return layout_; }
    QWidget* Control(std::size_t index) const;
    QWidget* ControlById(int id) const;
    QPlainTextEdit* MemoPad() const { return memoPad_; }
    QLabel* TitleLine() const { return titleLine_; }

    // The two time fields' texts, and what the time dialog picked for them.
    std::pair<std::u16string, std::u16string> TimeTexts() const;
    void ApplyPickedTimes(const std::u16string& start, const std::u16string& end);
    // The repeat dialog's accepted values: the repeat button names the kind
    // and the date field shows the series' first day.
    void ApplyRepeat(const RepeatRule& working);

private:
    // FormEvents
    void ControlFocused(std::size_t index) override;
    void FocusMnemonic(char16_t letter) override;
    void TimeFieldChanged(std::size_t field, TimeEvent event) override;

    QWidget* CreateControl(const FormControl& control, std::size_t index);
    // Every control at its place in the form, less how far it is scrolled.
    void PlaceControls();
    // Scrolls the form so that the control holding the keyboard, or holding
    // the widget that does, is seen: whole, or its beginning when it is
    // larger than the area.
    void Reveal(const QWidget* focused);
    void InstallFilter(QWidget* widget, std::size_t index);
    void Destroy();
    bool IsStart(std::size_t index) const { return index == startField_; }
    QLineEdit* TimeEdit(std::size_t index) const;
    QLineEdit* OtherTimeEdit(std::size_t index) const;
    bool ShowsNoTime(std::size_t field) const;
    void EnableAlarm(bool enabled);
    void ShowRecordTime(std::size_t field);
    void RefreshTimeButton();
    // Steps a time field by HourStep, a start taking its end along; a text
    // that is not a time stays. The whole text ends selected.
    void StepTime(std::size_t field, int direction);
    // A field's text becomes a whole time, or the item's again when it is
    // none.
    void LeaveTimeField(std::size_t field);
    // After a field's time is set: an empty end is completed from the
    // start, and the time button shows the two.
    void SettleTimes(std::size_t field);
    void ToggleTime(std::size_t field);
    void SetCaption(int id, std::u16string_view caption);
    std::vector<std::size_t> MemoRing() const;
    // The time and date fields get a font their widest text fits in.
    void FitShortFields();

    QWidget* parent_;
    FormScroller scroller_;
    FormFrame frame_;
    int iconSize_ = kIconDisplaySize;
    InputCommandSink& sink_;
    const Settings& settings_;
    const ItemRecord& record_;
    const IconBitmaps& icons_;
    std::vector<FormControl> layout_;
    std::vector<QWidget*> controls_;
    QPlainTextEdit* memoPad_ = nullptr;
    QLabel* titleLine_ = nullptr;
    IconDisplay* iconDisplay_ = nullptr;
    std::size_t startField_ = 0;
    std::size_t endField_ = 0;
    std::optional<std::size_t> current_;
    bool memoMode_ = false;
    bool shown_ = false;
    bool timed_ = false;  // the item has times as the form shows it
};

}  // namespace dz
