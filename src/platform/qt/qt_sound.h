#pragma once

#include "platform/sound.h"

#include <QElapsedTimer>
#include <QSoundEffect>

namespace dz {

// The alarm sound through QSoundEffect at a volume of the program's own;
// the beep is the desktop's. Whether a sound still plays is judged by its
// length, read from the file, since the effect may never report its end
// without a sound server.
class QtSound final : public Sound {
public:
    QtSound();

    int Volume() const override { return volume_; }
    void SetVolume(int volume) override;
    SoundStart StartUnlessPlaying(const std::u16string& file) override;
    void Stop() override;

private:
    QSoundEffect effect_;
    QElapsedTimer started_;
    int lengthMs_ = 0;
    int volume_ = 0xFFFF;
};

}  // namespace dz
