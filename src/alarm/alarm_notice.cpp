/*
 * Turns a time-ordered list of alarms that fell due together into one notice: the last alarm
 * supplies the text, and the earlier ones become dated lines.
 */
#include "alarm/alarm_notice.h"

#include "alarm/alarm_text.h"
#include "calendar/date_text.h"

namespace dz {

namespace {

// More lines than this would push the buttons off a small screen.
constexpr std::size_t kMostListed = 10;

// Copies the decimal digits, which are plain ASCII, one by one into UTF-16.
std::u16string CountText(std::size_t count)
{
    std::u16string digits;
    for (const char c : std::to_string(count)) digits += static_cast<char16_t>(c);
    return digits;
}

}  // namespace

AlarmNotice NoticeOf(std::span<const NextAlarm> alarms, const CodePage& codePage, TimeStyle style)
{
    AlarmNotice notice;
    if (alarms.empty()) return notice;
    notice.text = AlarmTextOf(alarms.back().item, codePage);
    std::span<const NextAlarm> others = alarms.first(alarms.size() - 1);
    // With 14 others, a line counting 14 - 10 = 4 comes first, then the newest ten follow in
    // order.
    if (others.size() > kMostListed) {
        notice.missed.push_back(u"ほか" + CountText(others.size() - kMostListed) + u"件");
        others = others.last(kMostListed);
    }
    for (const NextAlarm& alarm : others)
        notice.missed.push_back(FormatDate(alarm.moment.date) + u" " + FormatTime(alarm.moment.time, style) + u" " +
                                AlarmTextOf(alarm.item, codePage));
    return notice;
}

}  // namespace dz
