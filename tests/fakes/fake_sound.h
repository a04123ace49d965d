#pragma once

#include "seams/sound.h"

#include <string>
#include <vector>

namespace dz {

// A sound output whose sounds last a set number of polls: each start is
// recorded with the volume it played at, and the output stays busy for
// `length` further calls of StartUnlessPlaying.
class FakeSound final : public Sound {
public:
    struct Start {
        std::u16string file;
        int volume;
    };

    int Volume() const override { return volume; }
    void SetVolume(int value) override
    {
        volume = value;
        ++volumeChanges;
    }

    SoundStart StartUnlessPlaying(const std::u16string& file) override
    {
        ++asked;
        if (busyFor > 0) {
            --busyFor;
            return SoundStart::Busy;
        }
        if (!playable) return SoundStart::Unplayable;
        starts.push_back({file, volume});
        busyFor = length;
        return SoundStart::Started;
    }

    void Stop() override
    {
        busyFor = 0;
        ++stops;
    }

    int volume = 40000;
    int volumeChanges = 0;
    int length = 4;
    int busyFor = 0;
    bool playable = true;
    int asked = 0;
    int stops = 0;
    std::vector<Start> starts;
};

}  // namespace dz
