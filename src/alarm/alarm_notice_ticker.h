#pragma once

#include <string>

namespace dz {

class Sound;
struct Settings;

// What the alarm notice does while it is open: it counts its 100 ms ticks
// towards closing itself and starts the sound the set number of times,
// each start after the previous sound has ended, at the set volume. The
// volume it found is put back when it closes.
class AlarmNoticeTicker {
public:
    static constexpr int kTickMs = 100;

    AlarmNoticeTicker(const Settings& settings, Sound& sound);
    AlarmNoticeTicker(const AlarmNoticeTicker&) = delete;
    AlarmNoticeTicker& operator=(const AlarmNoticeTicker&) = delete;

    // One tick; true when the notice is to close as if OK had been pressed.
    bool Tick();
    // Stops the sound and restores the volume; the notice calls it once.
    void Close();

private:
    const Settings& settings_;
    Sound& sound_;
    int ticks_ = 0;
    int startsLeft_ = 0;
    int savedVolume_ = -1;  // -1: the volume was left alone
};

}  // namespace dz
