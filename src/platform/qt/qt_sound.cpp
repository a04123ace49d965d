#include "platform/qt/qt_sound.h"

#include "platform/wave_length.h"

#include <QApplication>
#include <QFile>
#include <QUrl>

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

}  // namespace

QtSound::QtSound() { SetVolume(volume_); }

void QtSound::SetVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 0xFFFF);
    effect_.setVolume(volume_ / 65535.0);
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
    effect_.setSource(QUrl::fromLocalFile(path));
    effect_.play();
    lengthMs_ = *length;
    started_.start();
    return SoundStart::Started;
}

void QtSound::Stop()
{
    effect_.stop();
    started_.invalidate();
}

}  // namespace dz
