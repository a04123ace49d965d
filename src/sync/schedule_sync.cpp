/*
 * Binds the sync to iCalendar files: reads and writes go through calendar_members with the
 * services' code page, settings, today and stamp, and SyncWithFormat does all the rest.
 */
#include "sync/schedule_sync.h"

#include "exchange/calendar_import.h"
#include "sync/calendar_members.h"
#include "sync/sync_run.h"

namespace dz {

namespace {

// The desktop calendar files that vdirsyncer and khal read, through libical.
class IcalendarFormat final : public CalendarFileFormat {
public:
    explicit IcalendarFormat(const SyncServices& services) : services_(services) {}

    std::optional<CalendarFileItems> Read(std::string_view text, std::string& why) const override
    {
        // Series that no rule of ours holds become single items up to the day SinglesUntil gives
        // for today.
        return ItemsOfCalendarFile(text, services_.codePage, services_.settings, SinglesUntil(services_.today), why);
    }

    std::string Write(const std::string& uid, const std::vector<CalendarMember>& members) const override
    {
        return CalendarFileOf(uid, members, services_.codePage, services_.stampUtc);
    }

private:
    // Held by reference, so the format must not outlive the services; here it lives only for the
    // one SyncWithFormat call.
    const SyncServices& services_;
};

}  // namespace

SyncResult SyncScheduleWithVdir(const SyncRequest& request, SyncServices& services)
{
    return SyncWithFormat(request, services, IcalendarFormat(services));
}

}  // namespace dz
