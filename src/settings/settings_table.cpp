/*
 * Builds the compile-time table of every setting, in the order in which they are loaded and saved.
 * Each entry gives the setting's stored name, its byte width or text capacity, the Settings member
 * it maps to through a pointer to member, and its default. The two helpers fill in the fields the
 * other kind leaves unused. A static_assert at the end rejects any entry whose name is empty.
 */
#include "settings/settings_table.h"

#include <algorithm>

namespace dz {

namespace {

// Entries made here must use a byteCount of 1, 2 or 4, because a byteCount of 0 is what marks an
// entry as text; the capacity and default text they carry go unused.
constexpr SettingEntry Binary(std::string_view name, int byteCount, NumberMember member, std::int32_t defaultNumber)
{
    return SettingEntry{name, byteCount, member, 0, defaultNumber, u""};
}

// The byteCount of 0 marks the entry as text, and its default number goes unused. The capacity
// counts the terminating zero, so an entry with kPathCapacity, which is 260, keeps at most 259
// characters.
constexpr SettingEntry Text(std::string_view name, TextMember member, std::size_t capacity,
                            std::u16string_view defaultText)
{
    return SettingEntry{name, 0, member, capacity, 0, defaultText};
}

}  // namespace

// The names are the stored keys: an entry whose name is changed, even to correct a spelling such
// as "WinHight", no longer finds the value stored under its old name. A binary entry keeps only
// the low bytes of its member. For example, WinWidth is stored in 2 bytes, so a width of 70000
// would be saved as 70000 - 65536 = 4464. A list shorter than kSettingCount leaves default entries
// with empty names at the end, and a longer list does not compile.
constexpr std::array<SettingEntry, kSettingCount> kSettingsTable{
    Binary("WinWidth", 2, &Settings::WinWidth, 480),
    Binary("WinHight", 2, &Settings::WinHight, 240),
    Binary("WinTop", 2, &Settings::WinTop, 40),
    Binary("WinLeft", 2, &Settings::WinLeft, 40),
    Binary("MenuMode", 1, &Settings::MenuMode, 0),
    Binary("TimeFormat", 1, &Settings::TimeFormat, 0),
    Binary("DisplayMode", 1, &Settings::DisplayMode, 0),
    Binary("AlarmMode", 1, &Settings::AlarmMode, 0),
    Binary("GraphMode", 1, &Settings::GraphMode, 1),
    Binary("LoopCount", 1, &Settings::LoopCount, 3),
    Binary("FileMode", 1, &Settings::FileMode, 1),
    Binary("Background", 1, &Settings::Background, 1),
    Binary("UnderLine", 1, &Settings::UnderLine, 1),
    Binary("DisplayStep", 1, &Settings::DisplayStep, 0),
    Binary("DefEnable", 1, &Settings::DefEnable, 0),
    Binary("DefWeekView", 1, &Settings::DefWeekView, 1),
    Binary("DefMonthView", 1, &Settings::DefMonthView, 1),
    Binary("DefDayView", 1, &Settings::DefDayView, 1),
    Binary("DefGrayView", 1, &Settings::DefGrayView, 0),
    Binary("DefGrayDay", 1, &Settings::DefGrayDay, 0),
    Binary("DefStartTime", 1, &Settings::DefStartTime, 8),
    Binary("DefFinalTime", 1, &Settings::DefFinalTime, 23),
    Binary("DefLeadTime", 1, &Settings::DefLeadTime, 15),
    Binary("ToDoTimeSort", 1, &Settings::ToDoTimeSort, 0),
    Binary("ToDoPopup", 1, &Settings::ToDoPopup, 0),
    Binary("PrivateEnable", 1, &Settings::PrivateEnable, 0),
    Binary("PrivateWeekView", 1, &Settings::PrivateWeekView, 1),
    Binary("PrivateMonthView", 1, &Settings::PrivateMonthView, 1),
    Binary("PrivateDayView", 1, &Settings::PrivateDayView, 1),
    Binary("PrivateGrayView", 1, &Settings::PrivateGrayView, 0),
    Binary("PrivateGrayDay", 1, &Settings::PrivateGrayDay, 0),
    Binary("PrivateLeadTime", 1, &Settings::PrivateLeadTime, 15),
    Binary("ToDoWeekView", 1, &Settings::ToDoWeekView, 0),
    Binary("ToDoMonthView", 1, &Settings::ToDoMonthView, 1),
    Binary("ToDoDayView", 1, &Settings::ToDoDayView, 0),
    Binary("ToDoGrayView", 1, &Settings::ToDoGrayView, 0),
    Binary("ToDoDayDisp", 1, &Settings::ToDoDayDisp, 0),
    Binary("ToDoHalfDisp", 1, &Settings::ToDoHalfDisp, 0),
    Binary("EscapeExit", 1, &Settings::EscapeExit, 1),
    Binary("SoundVolume", 1, &Settings::SoundVolume, 5),
    Binary("AlarmDispTime", 1, &Settings::AlarmDispTime, 30),
    Binary("AlarmSuspendTime", 1, &Settings::AlarmSuspendTime, 10),
    Binary("BigFontSize", 1, &Settings::BigFontSize, 16),
    Binary("MidFontSize", 1, &Settings::MidFontSize, 16),
    Binary("SmallFontSize", 1, &Settings::SmallFontSize, 16),
    Binary("DelConfirm", 1, &Settings::DelConfirm, 1),
    Binary("MultiConfirm", 1, &Settings::MultiConfirm, 1),
    Binary("HourStep", 1, &Settings::HourStep, 15),
    Binary("TopDayLine", 1, &Settings::TopDayLine, 3),
    Binary("TopWeekLine", 1, &Settings::TopWeekLine, 1),
    Binary("WeekSync", 1, &Settings::WeekSync, 1),
    Binary("WeekFloat", 1, &Settings::WeekFloat, 1),
    Binary("GrayBack", 1, &Settings::GrayBack, 0),
    Binary("DateFormat", 1, &Settings::DateFormat, 1),
    Binary("FindTitle", 1, &Settings::FindTitle, 1),
    Binary("FindLocation", 1, &Settings::FindLocation, 1),
    Binary("DataSyncDir", 1, &Settings::DataSyncDir, 0),
    Binary("FindNote", 1, &Settings::FindNote, 1),
    Binary("TextColor", 4, &Settings::TextColor, 0),
    Binary("LineColor", 4, &Settings::LineColor, 0),
    Binary("BackColor", 4, &Settings::BackColor, 0),
    Binary("GrayColor", 4, &Settings::GrayColor, 0),
    Binary("ToDoRange", 2, &Settings::ToDoRange, 15),
    Binary("DefDuration", 2, &Settings::DefDuration, 64),
    Binary("PrivateDuration", 2, &Settings::PrivateDuration, 64),
    Binary("AlarmDate", 2, &Settings::AlarmDate, 0),
    Binary("AlarmTime", 2, &Settings::AlarmTime, 0),
    Text("ExecuteName", &Settings::ExecuteName, kPathCapacity, u""),
    Text("AppFileDir", &Settings::AppFileDir, kPathCapacity, u""),
    Text("AppFileName", &Settings::AppFileName, kPathCapacity, u""),
    Text("WaveFileDir", &Settings::WaveFileDir, kPathCapacity, u""),
    Text("WaveFileName", &Settings::WaveFileName, kPathCapacity, u""),
    Text("BigFontName", &Settings::BigFontName, kFontNameCapacity, u" Auto"),
    Text("MidFontName", &Settings::MidFontName, kFontNameCapacity, u" Auto"),
    Text("SmallFontName", &Settings::SmallFontName, kFontNameCapacity, u" Auto"),
    Text("AlarmText", &Settings::AlarmText, kAlarmTextCapacity, u""),
    Text("FindText", &Settings::FindText, kFindTextCapacity, u""),
};

// A forgotten line would leave a nameless entry at the end of the array.
static_assert(std::ranges::none_of(kSettingsTable, [](const SettingEntry& entry) { return entry.name.empty(); }));

}  // namespace dz
