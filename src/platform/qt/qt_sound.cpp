#include "platform/qt/qt_sound.h"

#include "platform/wave_length.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace dz {

namespace {

// The desktop's beep is short; the next one waits this long.
constexpr int kBeepLengthMs = 500;
// Alarm sounds are short; a longer file is not read whole.
constexpr qint64 kLongestWaveFile = 64 * 1024 * 1024;
// How long the end of the sound waits for a sound system that is busy.
constexpr int kEndWaitMs = 1000;

std::optional<int> FileLengthMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(kLongestWaveFile);
    return WaveLengthMs(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
}

class EffectOutput final : public SoundOutput {
public:
    void Play(const QString& path, double volume) override
    {
        effect_.setVolume(volume);
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.play();
    }
    void SetVolume(double volume) override { effect_.setVolume(volume); }
    void Stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

double Fraction(int volume) { return volume / 65535.0; }

}  // namespace

QtSound::QtSound(OutputMaker makeOutput)
    : thread_(new QThread), context_(new QObject), output_(std::make_shared<std::unique_ptr<SoundOutput>>())
{
    if (!makeOutput) makeOutput = [] { return std::make_unique<EffectOutput>(); };
    context_->moveToThread(thread_);
    thread_->start();
    QMetaObject::invokeMethod(
        context_, [output = output_, makeOutput = std::move(makeOutput)] { *output = makeOutput(); },
        Qt::QueuedConnection);
}

// A sound system that never answers keeps its thread; the program ends
// without waiting for it.
QtSound::~QtSound()
{
    QMetaObject::invokeMethod(
        context_,
        [output = output_, context = context_] {
            output->reset();
            delete context;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(QDeadlineTimer(kEndWaitMs))) delete thread_;
}

void QtSound::OnSoundThread(std::function<void(SoundOutput&)> action)
{
    QMetaObject::invokeMethod(
        context_,
        [output = output_, action = std::move(action)] {
            if (*output) action(**output);
        },
        Qt::QueuedConnection);
}

void QtSound::SetVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 0xFFFF);
    OnSoundThread([volume = Fraction(volume_)](SoundOutput& output) { output.SetVolume(volume); });
}

SoundStart QtSound::StartUnlessPlaying(const std::u16string& file)
{
    if (started_.isValid() && started_.elapsed() < lengthMs_) return SoundStart::Busy;
    if (file.empty()) {
        QApplication::beep();
        lengthMs_ = kBeepLengthMs;
        started_.start();
        return SoundStart::Started;
    }
    const QString path = QString::fromStdU16String(file);
    const std::optional<int> length = FileLengthMs(path);
    if (!length) return SoundStart::Unplayable;
    OnSoundThread([path, volume = Fraction(volume_)](SoundOutput& output) { output.Play(path, volume); });
    lengthMs_ = *length;
    started_.start();
    return SoundStart::Started;
}

void QtSound::Stop()
{
    OnSoundThread([](SoundOutput& output) { output.Stop(); });
    started_.invalidate();
}

}  // namespace dz
