#include "platform/qt/qt_sound.h"
#include "fakes/temp_folder.h"
#include "qt/test_application.h"
#include "store/store_bench.h"

#include <gtest/gtest.h>

#include <memory>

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
    void Play(const QString&, double) override {}
    void SetVolume(double) override {}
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
