#include "platform/qt/qt_sound.h"

#include "platform/wave_length.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace dz {

namespace {

// The desktop's beep is short; the next one waits this long.
constexpr int kBeepLengthMs = 500;
// Alarm sounds are short; a longer file is not read whole.
constexpr qint64 kLongestWaveFile = 64 * 1024 * 1024;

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

QtSound::QtSound(const OutputMaker& makeOutput) : output_(makeOutput ? makeOutput() : std::make_unique<EffectOutput>())
{
    SetVolume(volume_);
}

void QtSound::SetVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 0xFFFF);
    output_->SetVolume(Fraction(volume_));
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
    output_->Play(path, Fraction(volume_));
    lengthMs_ = *length;
    started_.start();
    return SoundStart::Started;
}

void QtSound::Stop()
{
    output_->Stop();
    started_.invalidate();
}

}  // namespace dz
