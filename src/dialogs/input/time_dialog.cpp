/*
 * Shows the time dialog: two time buttons, a twelve-button hour face with AM and PM radios, and a
 * twelve-button minute face, all built from a control table. Every value lives in a TimePick that
 * the time_pick functions change; the window only copies it onto captions and radios after each
 * tap. A tap on a time button chooses which of the two texts the faces edit. PickTimes returns
 * both texts only when OK ends the dialog.
 */
#include "dialogs/input/time_dialog.h"

#include "dialogs/input/time_dialog_window.h"
#include "platform/qt/qt_text.h"

#include <QAbstractButton>

namespace dz {
namespace {

// Hour buttons run in id order from 1 to 12 o'clock, so face = id - 1212.
constexpr int kFirstHourButton = 1213;  // 1 o'clock; 1224 is 12 o'clock
constexpr int kLastHourButton = 1224;
constexpr int kMorning = 1225;
// Minute buttons run in id order in 5-minute steps, so minutes = (id - 1226) × 5.
constexpr int kFirstMinuteButton = 1226;  // 0 minutes; 1237 is 55
constexpr int kLastMinuteButton = 1237;
constexpr int kAfternoon = 1238;
constexpr int kOk = 1;
constexpr int kCancel = 2;

using K = DialogControlKind;

// The hour and minute buttons are placed round a circle; only their ids carry meaning to
// OnCommand.
const DialogControl kTimeDialogControls[] = {
    {-1, K::Label, u"開始時刻：", 9, 12, 36, 9},
    {kStartTimeButton, K::PushButton, u"09:00", 7, 23, 44, 13},
    {-1, K::Label, u"終了時刻：", 9, 40, 36, 9},
    {kEndTimeButton, K::PushButton, u"18:00", 7, 49, 44, 13},
    {1224, K::PushButton, u"12", 86, 10, 12, 12},
    {1213, K::PushButton, u"1", 98, 15, 12, 12},
    {1214, K::PushButton, u"2", 110, 24, 12, 12},
    {1215, K::PushButton, u"3", 116, 36, 12, 12},
    {1216, K::PushButton, u"4", 110, 48, 12, 12},
    {1217, K::PushButton, u"5", 98, 56, 12, 12},
    {1218, K::PushButton, u"6", 86, 63, 12, 12},
    {1219, K::PushButton, u"7", 74, 56, 12, 12},
    {1220, K::PushButton, u"8", 62, 48, 12, 12},
    {1221, K::PushButton, u"9", 56, 36, 12, 12},
    {1222, K::PushButton, u"10", 62, 24, 12, 12},
    {1223, K::PushButton, u"11", 74, 15, 12, 12},
    {kMorning, K::RadioButton, u"AM", 79, 30, 25, 10},
    {kAfternoon, K::RadioButton, u"PM", 79, 44, 27, 9},
    {1226, K::PushButton, u"0", 86, 80, 12, 12},
    {1227, K::PushButton, u"5", 98, 85, 12, 12},
    {1228, K::PushButton, u"10", 110, 94, 12, 12},
    {1229, K::PushButton, u"15", 116, 106, 12, 12},
    {1230, K::PushButton, u"20", 110, 118, 12, 12},
    {1231, K::PushButton, u"25", 98, 126, 12, 12},
    {1232, K::PushButton, u"30", 86, 133, 12, 12},
    {1233, K::PushButton, u"35", 74, 126, 12, 12},
    {1234, K::PushButton, u"40", 62, 118, 12, 12},
    {1235, K::PushButton, u"45", 56, 106, 12, 12},
    {1236, K::PushButton, u"50", 62, 94, 12, 12},
    {1237, K::PushButton, u"55", 74, 85, 12, 12},
    {-1, K::Label, u"分", 87, 106, 12, 8},
    {kOk, K::DefaultButton, u"OK", 4, 136, 29, 14},
    {kCancel, K::PushButton, u"ｷｬﾝｾﾙ", 34, 136, 29, 14},
};

}  // namespace

TimeDialog::TimeDialog(QWidget* owner, std::u16string start, std::u16string end, TimeStyle style)
    : TableDialog(owner, u"時刻の設定", {143, 158}, kTimeDialogControls),
      style_(style),
      pick_(OpenTimePick(std::move(start), std::move(end), style))
{
    // OpenTimePick may have replaced an untimed start and end, so the captions come from pick_
    // rather than the arguments.
    Button(kEndTimeButton)->setText(ToQString(pick_.end));
    Button(kStartTimeButton)->setText(ToQString(pick_.start));
    // Sets the face captions and both radios from the start time's half of the day.
    ShowFace(pick_.afternoon);
    // Focus matches pick_.current, which starts on the start button.
    Button(kStartTimeButton)->setFocus();
}

void TimeDialog::ShowFace(bool afternoon)
{
    pick_.afternoon = afternoon;
    // For example id 1224 is face 12, captioned "12" in the morning and "24" in the afternoon.
    for (int id = kFirstHourButton; id <= kLastHourButton; ++id)
        Button(id)->setText(ToQString(HourFaceCaption(id - kFirstHourButton + 1, afternoon)));
    // Both radios are set explicitly so the face and the radios cannot disagree.
    Button(kMorning)->setChecked(!afternoon);
    Button(kAfternoon)->setChecked(afternoon);
}

// pick_.current is a button id, so it names both the text and the button to refresh.
void TimeDialog::ShowCurrent() { Button(pick_.current)->setText(ToQString(CurrentTimeText(pick_))); }

void TimeDialog::OnCommand(int id)
{
    if (id == kStartTimeButton || id == kEndTimeButton) {
        // Re-reads the hour and minute from the newly chosen button, so a later tap on one face
        // keeps the other half of that time.
        SelectTimeButton(pick_, id, style_);
    } else if (id >= kFirstHourButton && id <= kLastHourButton) {
        // Id 1216 is face 4, giving hour "4", or "16" when the afternoon radio is on.
        PickHour(pick_, id - kFirstHourButton + 1);
        ShowCurrent();
    } else if (id >= kFirstMinuteButton && id <= kLastMinuteButton) {
        // Id 1230 is face 4, giving minute "20".
        PickMinute(pick_, id - kFirstMinuteButton);
        ShowCurrent();
    } else if (id == kMorning || id == kAfternoon) {
        // Only the flag and captions change; the current text is rewritten at the next hour tap.
        ShowFace(id == kAfternoon);
    } else if (id == kOk) {
        accept();
    } else if (id == kCancel) {
        reject();
    }
}

std::optional<std::pair<std::u16string, std::u16string>> PickTimes(QWidget* owner, std::u16string start,
                                                                   std::u16string end, TimeStyle style)
{
    TimeDialog dialog(owner, std::move(start), std::move(end), style);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Both texts are copied out before the dialog is destroyed.
    return std::make_pair(dialog.Pick().start, dialog.Pick().end);
}

}  // namespace dz
