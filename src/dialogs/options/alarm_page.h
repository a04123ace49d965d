#pragma once

#include "dialogs/options/options_page.h"

#include <optional>

namespace dz {

class FileDialogs;
class Sound;

// Page 111, ｱﾗｰﾑ: the alarm's sound, its volume, how often it rings, when
// it rings again and when the notice closes itself.
class AlarmPage final : public OptionsPage {
public:
    static constexpr int kBeep = 1050;
    static constexpr int kWave = 1051;
    static constexpr int kLoopCount = 1064;
    static constexpr int kSnooze = 1074;
    static constexpr int kShowFor = 1066;
    static constexpr int kWaveFile = 1049;
    static constexpr int kVolume = 1068;
    static constexpr int kBrowse = 1052;
    static constexpr int kTest = 1096;

    // A browse sets the wave file in `settings` at once, whether or not
    // the sheet ends with OK. Without a sound output there is no test.
    AlarmPage(Settings& settings, FileDialogs& fileDialogs, Sound* sound);
    // A test sound still playing stops, and the output gets its volume back.
    ~AlarmPage() override;

    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;

protected:
    std::span<const CheckedEdit> CheckedEdits() const override;
    void OnCommand(int id) override;

private:
    void Browse();
    void TestSound();

    Settings& settings_;
    FileDialogs& fileDialogs_;
    Sound* sound_;
    std::optional<int> volumeBeforeTest_;
};

}  // namespace dz
