#include "platform/qt/qt_sound.h"
#include "fakes/scoped_environment.h"
#include "fakes/temp_folder.h"
#include "qt/test_application.h"
#include "store/store_bench.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

namespace dz {
namespace {

// Ten seconds of silence: 8 kHz, 8-bit mono.
store_test::Bytes TenSecondWave()
{
    store_test::Bytes bytes{'R', 'I', 'F', 'F', 0, 0, 0,   0,   'W', 'A',  'V',  'E',  'f',  'm',  't',
                            ' ', 16,  0,   0,   0, 1, 0,   1,   0,   0x40, 0x1F, 0,    0,    0x40, 0x1F,
                            0,   0,   1,   0,   8, 0, 'd', 'a', 't', 'a',  0x80, 0x38, 0x01, 0};
    bytes.insert(bytes.end(), 80000, 0x80);
    return bytes;
}

// The sound system of the machine the tests run on may be missing or
// slow; what is checked here is the sound's own book-keeping.
class SilentOutput final : public SoundOutput {
public:
    void Play(const QString&, int, int) override {}
    void Stop() override {}
};

std::unique_ptr<SoundOutput> Silent() { return std::make_unique<SilentOutput>(); }

TEST(QtSound, StartsAFileOnlyOnceTheLastSoundHasEnded)
{
    TestApplication();
    TempFolder temp;
    const std::u16string wave = store_test::Wide(temp.Path() + "bell.wav");
    store_test::WriteFile(wave, TenSecondWave());
    QtSound sound(Silent);
    EXPECT_EQ(sound.StartUnlessPlaying(store_test::Wide(temp.Path() + "missing.wav")), SoundStart::Unplayable);
    EXPECT_EQ(sound.StartUnlessPlaying(wave), SoundStart::Started);
    EXPECT_EQ(sound.StartUnlessPlaying(wave), SoundStart::Busy);
    EXPECT_EQ(sound.StartUnlessPlaying(u""), SoundStart::Busy);
    sound.Stop();
    EXPECT_EQ(sound.StartUnlessPlaying(u""), SoundStart::Started);
}

// A sound server that takes every connection and never answers, as a hung
// one does: a listening socket is enough, since the kernel completes the
// connection without it. The sound system's clients are sent to it for
// the server's lifetime.
class MuteSoundServer {
public:
    explicit MuteSoundServer(const std::string& path)
        : socket_(socket(AF_UNIX, SOCK_STREAM, 0)), clientsSent_("PULSE_SERVER", "unix:" + path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        listening_ =
            bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(socket_, 16) == 0;
    }
    ~MuteSoundServer() { close(socket_); }
    MuteSoundServer(const MuteSoundServer&) = delete;
    MuteSoundServer& operator=(const MuteSoundServer&) = delete;
    bool Listening() const { return listening_; }

private:
    int socket_;
    ScopedEnvironment clientsSent_;
    bool listening_ = false;
};

// The window's event loop turns while a sound starts: the server of this
// test holds whoever plays for about half a minute.
TEST(QtSound, ASoundServerThatNeverAnswersHoldsNeitherTheWindowNorTheNotice)
{
    TestApplication();
    TempFolder temp;
    const std::u16string wave = store_test::Wide(temp.Path() + "bell.wav");
    store_test::WriteFile(wave, TenSecondWave());
    MuteSoundServer server(temp.Path() + "pulse");
    ASSERT_TRUE(server.Listening());
    QtSound sound([] { return PlayerProcessOutput(QStringLiteral(DZ_SOUND_PLAYER)); });
    ASSERT_EQ(sound.StartUnlessPlaying(wave), SoundStart::Started);

    bool turned = false;
    QTimer::singleShot(200, [&turned] { turned = true; });
    QElapsedTimer waited;
    waited.start();
    while (!turned && waited.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_TRUE(turned);
    EXPECT_LT(waited.elapsed(), 10000);
    sound.Stop();
    EXPECT_EQ(sound.StartUnlessPlaying(wave), SoundStart::Started);
}

// The player refuses what it is not given right, and otherwise ends by
// itself once the sound has had its time, whether or not a sound system
// was there to play it.
TEST(SoundPlayer, EndsByItselfAndRefusesWrongWords)
{
    TestApplication();
    TempFolder temp;
    const QString wave = QString::fromStdString(temp.Path() + "bell.wav");
    store_test::WriteFile(wave.toStdU16String(), TenSecondWave());
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{}, 2},
        {{wave, QStringLiteral("65536"), QStringLiteral("100")}, 2},
        {{wave, QStringLiteral("loud"), QStringLiteral("100")}, 2},
        {{wave, QStringLiteral("100"), QStringLiteral("-1")}, 2},
        {{wave, QStringLiteral("100"), QStringLiteral("100")}, 0},
    };
    for (const auto& c : cases) {
        QProcess player;
        player.start(QStringLiteral(DZ_SOUND_PLAYER), c.arguments);
        ASSERT_TRUE(player.waitForFinished(60000)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(player.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
    }
}

TEST(QtSound, KeepsItsVolumeWithinTheScale)
{
    TestApplication();
    QtSound sound(Silent);
    sound.SetVolume(7 * 6553);
    EXPECT_EQ(sound.Volume(), 45871);
    sound.SetVolume(70000);
    EXPECT_EQ(sound.Volume(), 65535);
    sound.SetVolume(-1);
    EXPECT_EQ(sound.Volume(), 0);
}

}  // namespace
}  // namespace dz
