/*
 * Checks the alarm notice's ticker against a fake sound. The tests cover when the ticker asks to
 * close, how often and how loud it starts the sound, which wave file it plays, and what volume
 * zero and an unplayable file do. They also check that Close stops the sound and restores the
 * volume only once. Each test builds settings, a FakeSound and a ticker, then drives Tick.
 */
#include "alarm/alarm_notice_ticker.h"
#include "fakes/fake_sound.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// The tick on which the notice asks to close, or 0 when it has not asked
// within `limit` ticks.
int ClosingTick(AlarmNoticeTicker& ticker, int limit)
{
    // Counting starts at 1, so a ticker that asks on its first call gives 1, and 0 means it never
    // asked.
    for (int tick = 1; tick <= limit; ++tick)
        if (ticker.Tick()) return tick;
    return 0;
}

TEST(AlarmNoticeTicker, ClosesItselfAfterTheSetHalfSeconds)
{
    struct Case {
        int dispTime;
        int closingTick;
    };
    // Five ticks per unit of AlarmDispTime: 30 closes on tick 150 and 255 on tick 1275, while 0
    // never closes within the 20000 ticks tried.
    for (const Case c : {Case{30, 150}, Case{1, 5}, Case{255, 1275}, Case{0, 0}}) {
        SCOPED_TRACE(c.dispTime);
        Settings settings;
        settings.AlarmDispTime = c.dispTime;
        FakeSound sound;
        AlarmNoticeTicker ticker(settings, sound);
        EXPECT_EQ(ClosingTick(ticker, 20000), c.closingTick);
    }
}

TEST(AlarmNoticeTicker, StartsTheSoundTheSetTimesBackToBackAtTheSetVolume)
{
    Settings settings;
    // A closing time of 0 never ends the notice, so all three starts fit in the ticks run.
    settings.AlarmDispTime = 0;
    settings.LoopCount = 3;
    settings.SoundVolume = 7;
    FakeSound sound;
    sound.busyFor = 2;  // something still plays when the notice opens
    AlarmNoticeTicker ticker(settings, sound);
    EXPECT_EQ(sound.busyFor, 0) << "opening stops what plays";

    ClosingTick(ticker, 100);
    ASSERT_EQ(sound.starts.size(), 3u);
    for (const FakeSound::Start& start : sound.starts) {
        EXPECT_EQ(start.file, u"");
        // The volume is the setting times 6553, so 7 gives 45871.
        EXPECT_EQ(start.volume, 7 * 6553);
    }
    // Each start came only once the previous sound had ended: three starts
    // and the busy polls of the first two, then no more asking.
    EXPECT_EQ(sound.asked, 3 + 2 * sound.length);

    ticker.Close();
    // After Close the fake holds 40000, whatever volume the ticker had set.
    EXPECT_EQ(sound.volume, 40000);
}

TEST(AlarmNoticeTicker, PlaysTheWaveFileInWaveMode)
{
    Settings settings;
    settings.AlarmMode = 1;
    settings.LoopCount = 1;
    settings.WaveFileDir = u"/home/me/sounds/";
    settings.WaveFileName = u"bell.wav";
    FakeSound sound;
    AlarmNoticeTicker ticker(settings, sound);
    ClosingTick(ticker, 20);
    ASSERT_EQ(sound.starts.size(), 1u);
    EXPECT_EQ(sound.starts[0].file, u"/home/me/sounds/bell.wav");
}

TEST(AlarmNoticeTicker, AtVolumeZeroPlaysNothingAndLeavesTheVolumeAlone)
{
    Settings settings;
    settings.SoundVolume = 0;
    settings.LoopCount = 3;
    FakeSound sound;
    AlarmNoticeTicker ticker(settings, sound);
    ClosingTick(ticker, 100);
    ticker.Close();
    EXPECT_TRUE(sound.starts.empty());
    // With nothing started there is no busy state to poll.
    EXPECT_EQ(sound.asked, 0);
    EXPECT_EQ(sound.volumeChanges, 0);
    EXPECT_EQ(sound.volume, 40000);
}

TEST(AlarmNoticeTicker, AnUnplayableFileIsNotTriedForever)
{
    Settings settings;
    settings.AlarmMode = 1;
    settings.WaveFileName = u"missing.wav";
    settings.LoopCount = 3;
    FakeSound sound;
    sound.playable = false;
    AlarmNoticeTicker ticker(settings, sound);
    ClosingTick(ticker, 100);
    // Each loop tries the file once: three loops give three failed asks, and the ticker stops
    // there.
    EXPECT_EQ(sound.asked, 3);
    EXPECT_TRUE(sound.starts.empty());
}

TEST(AlarmNoticeTicker, ClosingStopsTheSoundAndRestoresTheVolumeOnce)
{
    Settings settings;
    FakeSound sound;
    AlarmNoticeTicker ticker(settings, sound);
    ticker.Tick();
    ASSERT_EQ(sound.volume, settings.SoundVolume * 6553);
    const int stopsBefore = sound.stops;
    ticker.Close();
    EXPECT_EQ(sound.stops, stopsBefore + 1);
    EXPECT_EQ(sound.volume, 40000);
    sound.volume = 1234;
    // A second Close must not touch a volume changed since the first.
    ticker.Close();
    EXPECT_EQ(sound.volume, 1234);
}

}  // namespace
}  // namespace dz
