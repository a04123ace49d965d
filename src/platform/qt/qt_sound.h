#pragma once

#include "platform/sound.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QThread;

namespace dz {

// What plays a WAV file. It lives on the sound's own thread and may take
// as long as the desktop's sound system makes it.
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
// server. The sound system is reached only from a thread of the sound's
// own: one that does not answer (a busy or missing sound server) delays the
// sound, never the alarm notice or the window.
class QtSound final : public Sound {
public:
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;

    // By default the file plays through QSoundEffect.
    explicit QtSound(OutputMaker makeOutput = {});
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    int Volume() const override { return volume_; }
    void SetVolume(int volume) override;
    SoundStart StartUnlessPlaying(const std::u16string& file) override;
    void Stop() override;

private:
    // Runs `action` on the sound's thread with its output, without waiting.
    void OnSoundThread(std::function<void(SoundOutput&)> action);

    QThread* thread_;
    QObject* context_;  // lives on thread_
    // Touched on thread_ alone.
    std::shared_ptr<std::unique_ptr<SoundOutput>> output_;
    QElapsedTimer started_;
    int lengthMs_ = 0;
    int volume_ = 0xFFFF;
};

}  // namespace dz
