#pragma once

#include "dialogs/options/options_page.h"

namespace dz {

class SettingsBackend;

// 同期: the calendar folder (a vdir) the schedule is synced with, the
// vdirsyncer pair that carries it to a server, and when the window syncs
// on its own. Kept as values of our own, not in the settings table.
class SyncPage final : public OptionsPage {
public:
    static constexpr int kFolder = 1501;
    static constexpr int kPair = 1502;
    static constexpr int kAfterEachChange = 1503;
    static constexpr int kEveryMinutes = 1504;

    explicit SyncPage(SettingsBackend& backend);
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;

protected:
    std::span<const CheckedEdit> CheckedEdits() const override;

private:
    SettingsBackend& backend_;
};

}  // namespace dz
