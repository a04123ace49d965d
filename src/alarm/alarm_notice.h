#pragma once

#include "alarm/next_alarm.h"
#include "calendar/time_text.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

class CodePage;

// The heading of the alarms a notice lists beside its own.
inline constexpr std::u16string_view kMissedHeading = u"見逃したアラーム";

// What one alarm notice shows: its alarm's text and, when more alarms fell
// due together, those others one a line with their times, oldest first.
struct AlarmNotice {
    std::u16string text;
    std::vector<std::u16string> missed;

    friend bool operator==(const AlarmNotice&, const AlarmNotice&) = default;
};

// The one notice for alarms that fell due together (in time order, at
// least one): the most recent is the notice, the others are listed in it,
// the oldest of a long list summed up in one line.
AlarmNotice NoticeOf(std::span<const NextAlarm> alarms, const CodePage& codePage, TimeStyle style);

}  // namespace dz
