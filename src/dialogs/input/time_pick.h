#pragma once

#include "calendar/time_text.h"

#include <string>

namespace dz {

// The ids of the time dialog's two time buttons.
inline constexpr int kStartTimeButton = 1178;
inline constexpr int kEndTimeButton = 1179;

// What the time dialog holds while the user taps its clock faces: the two
// time texts, which of them the taps change, and the hour and minute they
// are composed of.
struct TimePick {
    std::u16string start;
    std::u16string end;
    int current = kStartTimeButton;
    std::u16string hourText;
    std::u16string minuteText;
    bool afternoon = false;  // the hour face counts 13..24
};

// The dialog opening on the form's two time texts: an untimed item starts
// from 09:30 to 18:00; a start from 13:00 on turns the hour face to the
// afternoon.
TimePick OpenTimePick(std::u16string start, std::u16string end, TimeStyle style);

// A tap on a time button makes its time the one the faces change.
void SelectTimeButton(TimePick& pick, int button, TimeStyle style);

// A tap on the hour face at `face` o'clock (1..12), or on the minute face
// at `face` × 5 minutes (0..11).
void PickHour(TimePick& pick, int face);
void PickMinute(TimePick& pick, int face);

// The hour face's captions: "1".."12" in the morning, "13".."24" after.
std::u16string HourFaceCaption(int face, bool afternoon);

// The text of the time button the faces change.
const std::u16string& CurrentTimeText(const TimePick& pick);

}  // namespace dz
