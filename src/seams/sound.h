#pragma once

#include <string>

namespace dz {

enum class SoundStart {
    Started,     // the sound plays now
    Busy,        // an earlier sound is still playing; nothing was started
    Unplayable,  // the file is missing or not a sound this player knows
};

// The alarm's sound output with a volume of its own.
class Sound {
public:
    virtual ~Sound() = default;
    // 0..65535.
    virtual int Volume() const = 0;
    virtual void SetVolume(int volume) = 0;
    // Starts the WAV file, or the beep for an empty name, without cutting
    // off a sound that is still playing.
    virtual SoundStart StartUnlessPlaying(const std::u16string& file) = 0;
    virtual void Stop() = 0;
};

}  // namespace dz
