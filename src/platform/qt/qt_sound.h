#pragma once

#include "platform/sound.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

namespace dz {

// What plays a WAV file: the sound player beside the program, or in tests a
// stand-in that leaves the machine's sound system alone.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // VOLUME 0..65535; LENGTH_MS is the file's own length.
    virtual void Play(const QString& path, int volume, int lengthMs) = 0;
    virtual void Stop() = 0;
};

// Plays each file in a process of its own (duzarodivaz-sound), so that a
// sound server that keeps its caller waiting never holds the window or the
// alarm notice. Stop ends that process.
std::unique_ptr<SoundOutput> PlayerProcessOutput(const QString& playerPath);

// The sound player installed beside the running program.
QString SoundPlayerBesideProgram();

// The alarm sound at a volume of the program's own; the beep is the
// desktop's. Whether a sound still plays is judged by its length, read from
// the file, since the effect may never report its end without a sound
// server.
class QtSound final : public Sound {
public:
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;

    // By default the file plays through the player beside the program.
    explicit QtSound(const OutputMaker& makeOutput = {});

    int Volume() const override { return volume_; }
    // A sound that already plays keeps the volume it started with.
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
