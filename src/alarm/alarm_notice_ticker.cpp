#include "alarm/alarm_notice_ticker.h"

#include "seams/sound.h"
#include "settings/settings.h"

namespace dz {

namespace {

// Ticks per half-second, the unit of the self-close time.
constexpr int kTicksPerHalfSecond = 5;
// One step of the volume setting on the output's 0..65535 scale.
constexpr int kVolumeStep = 6553;
constexpr int kWaveMode = 1;

}  // namespace

AlarmNoticeTicker::AlarmNoticeTicker(const Settings& settings, Sound& sound) : settings_(settings), sound_(sound)
{
    if (settings.SoundVolume != 0) {
        savedVolume_ = sound.Volume();
        startsLeft_ = settings.LoopCount;
    }
    sound.Stop();
}

bool AlarmNoticeTicker::Tick()
{
    if (settings_.AlarmDispTime != 0 && ++ticks_ / kTicksPerHalfSecond == settings_.AlarmDispTime) return true;
    if (startsLeft_ <= 0 || settings_.SoundVolume == 0) return false;
    sound_.SetVolume(settings_.SoundVolume * kVolumeStep);
    const std::u16string file =
        settings_.AlarmMode == kWaveMode ? settings_.WaveFileDir + settings_.WaveFileName : std::u16string();
    // A file that cannot be played counts as played, so that it is not
    // tried again every tick.
    if (sound_.StartUnlessPlaying(file) != SoundStart::Busy) --startsLeft_;
    return false;
}

void AlarmNoticeTicker::Close()
{
    sound_.Stop();
    if (savedVolume_ >= 0) sound_.SetVolume(savedVolume_);
    savedVolume_ = -1;
}

}  // namespace dz
