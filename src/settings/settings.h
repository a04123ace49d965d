#pragma once

#include <cstdint>
#include <string>

namespace dz {

// The persisted configuration and the state that survives a restart. Each
// member carries the name of its stored value and starts at its default;
// the settings table describes how each one is stored.
struct Settings {
    // Window geometry recorded at close.
    std::int32_t WinWidth = 480;
    std::int32_t WinHight = 240;
    std::int32_t WinTop = 40;
    std::int32_t WinLeft = 40;

    std::int32_t MenuMode = 0;
    std::int32_t TimeFormat = 0;
    std::int32_t DisplayMode = 0;
    std::int32_t AlarmMode = 0;
    std::int32_t GraphMode = 1;
    std::int32_t LoopCount = 3;
    std::int32_t FileMode = 1;
    std::int32_t Background = 1;
    std::int32_t UnderLine = 1;
    std::int32_t DisplayStep = 0;

    // Defaults of a new normal item.
    std::int32_t DefEnable = 0;
    std::int32_t DefWeekView = 1;
    std::int32_t DefMonthView = 1;
    std::int32_t DefDayView = 1;
    std::int32_t DefGrayView = 0;
    std::int32_t DefGrayDay = 0;
    std::int32_t DefStartTime = 8;
    std::int32_t DefFinalTime = 23;
    std::int32_t DefLeadTime = 15;

    std::int32_t ToDoTimeSort = 0;
    std::int32_t ToDoPopup = 0;

    // Defaults of a new secret item.
    std::int32_t PrivateEnable = 0;
    std::int32_t PrivateWeekView = 1;
    std::int32_t PrivateMonthView = 1;
    std::int32_t PrivateDayView = 1;
    std::int32_t PrivateGrayView = 0;
    std::int32_t PrivateGrayDay = 0;
    std::int32_t PrivateLeadTime = 15;

    // Defaults of a new ToDo item and where ToDo items show.
    std::int32_t ToDoWeekView = 0;
    std::int32_t ToDoMonthView = 1;
    std::int32_t ToDoDayView = 0;
    std::int32_t ToDoGrayView = 0;
    std::int32_t ToDoDayDisp = 0;
    std::int32_t ToDoHalfDisp = 0;

    std::int32_t EscapeExit = 1;

    // The alarm notice.
    std::int32_t SoundVolume = 5;
    std::int32_t AlarmDispTime = 30;
    std::int32_t AlarmSuspendTime = 10;

    std::int32_t BigFontSize = 16;
    std::int32_t MidFontSize = 16;
    std::int32_t SmallFontSize = 16;

    std::int32_t DelConfirm = 1;
    std::int32_t MultiConfirm = 1;
    std::int32_t HourStep = 15;
    std::int32_t TopDayLine = 3;
    std::int32_t TopWeekLine = 1;
    std::int32_t WeekSync = 1;
    std::int32_t WeekFloat = 1;
    std::int32_t GrayBack = 0;
    std::int32_t DateFormat = 1;

    std::int32_t FindTitle = 1;
    std::int32_t FindLocation = 1;
    std::int32_t DataSyncDir = 0;
    std::int32_t FindNote = 1;

    // Colours as 0x00BBGGRR.
    std::int32_t TextColor = 0;
    std::int32_t LineColor = 0;
    std::int32_t BackColor = 0;
    std::int32_t GrayColor = 0;

    std::int32_t ToDoRange = 15;
    std::int32_t DefDuration = 64;
    std::int32_t PrivateDuration = 64;

    // The registered next alarm.
    std::int32_t AlarmDate = 0;
    std::int32_t AlarmTime = 0;

    std::u16string ExecuteName;
    std::u16string AppFileDir;
    std::u16string AppFileName;
    std::u16string WaveFileDir;
    std::u16string WaveFileName;
    std::u16string BigFontName = u" Auto";
    std::u16string MidFontName = u" Auto";
    std::u16string SmallFontName = u" Auto";
    std::u16string AlarmText;
    std::u16string FindText;

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace dz
