#pragma once

#include <cstdint>
#include <string>

namespace dz {

class SettingsBackend;

// How the window syncs the schedule with a calendar folder (a vdir), kept
// as values of our own beside the device's settings table: the device had
// no such thing, and the table's names and count stay as they were.
struct SyncOptions {
    std::u16string folder;  // the vdir; nothing is synced while it is empty
    // A vdirsyncer pair run between two syncs with the folder; empty for none.
    std::u16string pair;
    bool afterEachChange = false;
    std::int32_t everyMinutes = 0;  // 0 for never

    bool operator==(const SyncOptions&) const = default;
};

// Missing or unreadable values read as their defaults.
SyncOptions ReadSyncOptions(SettingsBackend& backend);
bool WriteSyncOptions(SettingsBackend& backend, const SyncOptions& options);

}  // namespace dz
