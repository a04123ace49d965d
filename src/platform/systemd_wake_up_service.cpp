/*
 * Schedules the program to be started at a local minute through the user's systemd-run, and
 * cancels those schedules through systemctl. Every unit name starts with a hash of the program
 * path, which is how Clear finds the timers Register made. Both commands go through the injected
 * Processes.
 */
#include "platform/systemd_wake_up_service.h"

#include "calendar/unicode_text.h"

#include <unistd.h>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace dz {

namespace {

constexpr const char* kSystemdRun = "systemd-run";
constexpr const char* kSystemctl = "systemctl";

// FNV-1a: a short, stable name for a path of any length and characters.
std::uint64_t PathHash(const std::string& path)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    // Bytes are read as unsigned, so characters above 127 hash the same everywhere; the
    // multiplication wraps modulo 2^64.
    for (const unsigned char c : path) hash = (hash ^ c) * 0x100000001B3u;
    return hash;
}

std::string CalendarText(const LocalTime& moment)
{
    char text[32];
    // Seconds are always 00, so the timer fires at the start of the given minute.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:00", moment.year, moment.month, moment.day, moment.hour,
                  moment.minute);
    return text;
}

std::string StampText(const LocalTime& moment)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d", moment.year, moment.month, moment.day, moment.hour,
                  moment.minute);
    return text;
}

}  // namespace

SystemdWakeUpService::SystemdWakeUpService(Processes& processes, std::vector<std::string> environment)
    : processes_(processes), environment_(std::move(environment))
{}

std::string SystemdWakeUpService::UnitPrefix(const std::u16string& program)
{
    // Sixteen zero-padded hex digits plus the terminator fit in 20 bytes.
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(PathHash(Utf16ToUtf8(program))));
    return std::string("duzarodivaz-wake-") + hash;
}

bool SystemdWakeUpService::Register(const std::u16string& program, const LocalTime& moment)
{
    // The program's earlier timers are stopped first, so the new one replaces them.
    Clear(program);
    // The process id and the counter keep names apart when the same minute is registered again
    // while an older service may still hold its name.
    const std::string unit = UnitPrefix(program) + "-" + StampText(moment) + "-" + std::to_string(getpid()) + "-" +
                             std::to_string(++registrations_);
    std::vector<std::string> arguments{"--user",
                                       "--quiet",
                                       "--collect",
                                       "--unit=" + unit,
                                       "--on-calendar=" + CalendarText(moment),
                                       "--timer-property=Persistent=true",
                                       "--timer-property=AccuracySec=1s"};
    for (const std::string& setting : environment_) arguments.push_back("--setenv=" + setting);
    // Placed after --, the program path cannot be read as a systemd-run option.
    arguments.insert(arguments.end(), {"--", Utf16ToUtf8(program), "AppRunAtTime"});
    // True only when the command returns 0.
    return processes_.Run(kSystemdRun, arguments) == 0;
}

void SystemdWakeUpService::Clear(const std::u16string& program)
{
    processes_.Run(kSystemctl, {"--user", "stop", UnitPrefix(program) + "-*.timer"});
}

std::vector<std::string> DesktopEnvironment()
{
    static constexpr std::array kNames{
        "DISPLAY",          "WAYLAND_DISPLAY",          "XAUTHORITY",      "XDG_RUNTIME_DIR",
        "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM", "LANG"};
    std::vector<std::string> environment;
    for (const char* name : kNames)
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    return environment;
}

}  // namespace dz
