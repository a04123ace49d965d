/*
 * Polls the clock each second for a registered local minute: Register stores the minute and starts
 * the timer, and each tick runs Poll, which clears the registration before calling due, so due
 * runs once per registration.
 */
#include "platform/qt/in_process_wake_up_service.h"

#include <tuple>

namespace dz {

namespace {

constexpr int kPollPeriodMs = 1000;

auto MinuteOf(const LocalTime& time) { return std::tuple(time.year, time.month, time.day, time.hour, time.minute); }

}  // namespace

InProcessWakeUpService::InProcessWakeUpService(const Clock& clock, std::function<void()> due)
    : clock_(clock), due_(std::move(due))
{
    timer_.setInterval(kPollPeriodMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
}

bool InProcessWakeUpService::Register(const std::u16string&, const LocalTime& moment)
{
    moment_ = moment;
    timer_.start();
    return true;
}

void InProcessWakeUpService::Clear(const std::u16string&)
{
    moment_.reset();
    timer_.stop();
}

void InProcessWakeUpService::Poll()
{
    // The tuples compare field by field from the year down, so a minute already past, as after a
    // suspend, is due as well; nothing finer than the minute counts.
    if (!moment_ || MinuteOf(clock_.Now()) < MinuteOf(*moment_)) return;
    Clear({});
    due_();
}

}  // namespace dz
