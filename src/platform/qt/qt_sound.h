#pragma once

#include "seams/sound.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace dz {

// What plays a WAV file: QSoundEffect, or in tests a stand-in that leaves
// the machine's sound system alone.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void Play(const QString& path, double volume) = 0;
    virtual void SetVolume(double volume) = 0;
    virtual void Stop() = 0;
};

// The alarm sound at a volume of the program's own; the beep is the
// desktop's. Whether a sound still plays is judged by its length, read from
// the file, since the effect may never report its end without a sound
// server.
class QtSound final : public Sound {
public:
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;

    // By default the file plays through QSoundEffect.
    explicit QtSound(const OutputMaker& makeOutput = {});

    int Volume() const override { return volume_; }
    void SetVolume(int volume) override;
    SoundStart StartUnlessPlaying(const std::u16string& file) override;
    void Stop() override;

private:
    std::unique_ptr<SoundOutput> output_;
    QElapsedTimer started_;
    int lengthMs_ = 0;
    int volume_ = 0xFFFF;
};

}  // namespace dz
