#include "platform/qt/qt_sound.h"

#include "platform/wave_length.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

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

// A player that cannot start (missing, not executable) plays nothing: the
// sound counts as played, as a file that does not read does.
class PlayerProcess final : public SoundOutput {
public:
    explicit PlayerProcess(const QString& playerPath) : playerPath_(playerPath) {}
    ~PlayerProcess() override { Stop(); }

    void Play(const QString& path, int volume, int lengthMs) override
    {
        Stop();
        player_.start(playerPath_, {path, QString::number(volume), QString::number(lengthMs)});
    }
    // Killing never waits on the sound system; the wait for the kill itself
    // is the kernel's and short.
    void Stop() override
    {
        if (player_.state() == QProcess::NotRunning) return;
        player_.kill();
        player_.waitForFinished();
    }

private:
    QString playerPath_;
    QProcess player_;
};

}  // namespace

std::unique_ptr<SoundOutput> PlayerProcessOutput(const QString& playerPath)
{
    return std::make_unique<PlayerProcess>(playerPath);
}

QString SoundPlayerBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/duzarodivaz-sound");
}

QtSound::QtSound(const OutputMaker& makeOutput)
    : output_(makeOutput ? makeOutput() : PlayerProcessOutput(SoundPlayerBesideProgram()))
{}

void QtSound::SetVolume(int volume) { volume_ = std::clamp(volume, 0, 0xFFFF); }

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
    output_->Play(path, volume_, *length);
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
