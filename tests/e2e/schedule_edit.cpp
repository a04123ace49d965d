// Changes one item of a schedule as the window's input screen and delete
// command do, for the sync test, which needs changes the tool has no
// command for:
//   schedule_edit retitle FILE TITLE NEW-TITLE   saves the item anew (a new serial)
//   schedule_edit delete FILE TITLE              deletes every occurrence
//   schedule_edit delete-day FILE TITLE Y/M/D    deletes the occurrence of that day
#include "repeat/item_occurrences.h"
#include "tool/date_option.h"
#include "tool/headless_change.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

std::optional<dz::ItemRecord> Find(dz::HeadlessChange& change, const std::string& title,
                                   std::optional<dz::PackedDate> day)
{
    std::optional<dz::ItemRecord> found;
    change.schedule.ReadFrom(day.value_or(0), [&](const dz::ItemRecord& item) {
        if (title != item.Title || (day && item.KeyDate != *day)) return true;
        found = item;
        return false;
    });
    return found;
}

int Edit(const std::string& command, const std::string& path, const std::string& title, const std::string& extra)
{
    dz::HeadlessChange change;
    if (!change.schedule.Open(path, std::cerr)) return 1;
    const std::optional<dz::PackedDate> day =
        command == "delete-day" ? dz::DateOption(extra) : std::optional<dz::PackedDate>();
    std::optional<dz::ItemRecord> item = Find(change, title, day);
    if (!item) {
        std::cerr << title << ": no such item\n";
        return 1;
    }
    if (command == "retitle") {
        const dz::BeforeCopy before = dz::BeforeCopyOf(*item);
        std::memset(item->Title, 0, sizeof item->Title);
        std::strncpy(item->Title, extra.c_str(), sizeof item->Title - 1);
        return dz::StoreItemWithOccurrences(change.context, *item, before, dz::Occurrences::All, dz::SaveStyle::Batch)
                   ? 0
                   : 1;
    }
    const dz::Occurrences which = command == "delete" ? dz::Occurrences::All : dz::Occurrences::ThisRecord;
    return dz::DeleteItemOccurrences(change.context, *item, which) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const bool known =
        ((command == "retitle" || command == "delete-day") && argc == 5) || (command == "delete" && argc == 4);
    if (!known) {
        std::cerr << "usage: schedule_edit retitle|delete|delete-day FILE TITLE [NEW-TITLE|Y/M/D]\n";
        return 2;
    }
    return Edit(command, argv[2], argv[3], argc == 5 ? argv[4] : "");
}
