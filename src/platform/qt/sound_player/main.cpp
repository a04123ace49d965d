// Plays one WAV file and ends: duzarodivaz-sound FILE VOLUME LENGTH_MS
// (VOLUME 0..65535). The window starts it for each alarm sound, because
// reaching the sound system can take as long as the sound server cares to
// keep the caller waiting (Qt's PulseAudio connection waits on the thread
// that plays, about half a minute for a server that accepts and never
// answers); here that wait holds nobody. Exit 0 once the sound has had its
// time, 1 when the sound system refuses the file, 2 on wrong words.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// Time given to the sound system beyond the sound's own length before the
// player gives up, and the hard bound after which the kernel ends it even
// when the sound system holds its only thread.
constexpr int kGraceMs = 3000;
constexpr unsigned kHardBoundExtraSeconds = 60;

bool ReadNumber(std::string_view text, int& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int volume = 0;
    int lengthMs = 0;
    if (argc != 4 || !ReadNumber(argv[2], volume) || !ReadNumber(argv[3], lengthMs) || volume > 0xFFFF) {
        std::fputs("usage: duzarodivaz-sound FILE VOLUME(0..65535) LENGTH_MS\n", stderr);
        return 2;
    }
    alarm(static_cast<unsigned>(lengthMs / 1000) + kHardBoundExtraSeconds);
    QCoreApplication application(argc, argv);
    QSoundEffect effect;
    effect.setVolume(volume / 65535.0);
    QObject::connect(&effect, &QSoundEffect::statusChanged, &application, [&effect] {
        if (effect.status() == QSoundEffect::Error) QCoreApplication::exit(1);
    });
    QObject::connect(&effect, &QSoundEffect::playingChanged, &application, [&effect] {
        if (!effect.isPlaying()) QCoreApplication::quit();
    });
    // The effect may never say that it has ended without a sound server.
    QTimer::singleShot(lengthMs + kGraceMs, &application, &QCoreApplication::quit);
    effect.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    effect.play();
    return application.exec();
}
