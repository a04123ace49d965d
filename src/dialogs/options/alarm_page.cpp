/*
 * An options page for the alarm: the sound radios, a wave file edit with browse, a volume slider
 * with a test button, and three byte-sized number edits. Load copies Settings into the controls
 * and Apply copies them back, while Browse writes the chosen file straight into the settings_
 * reference. A test changes the sound output's volume, keeping the volume from before the first
 * test so the destructor can restore it.
 */
#include "dialogs/options/alarm_page.h"

#include "seams/file_dialogs.h"
#include "seams/sound.h"
#include "settings/option_values.h"
#include "settings/settings.h"
#include "store/store_paths.h"

#include <QSlider>

namespace dz {
namespace {

// The slider runs 0 to 10.
constexpr int kLoudest = 10;
// The loudest step gives 10 × 6553 = 65530.
constexpr int kVolumeStep = 6553;  // one slider step of the 0..65535 volume

using K = DialogControlKind;
using P = AlarmPage;

const DialogControl kAlarmControls[] = {
    {-1, K::GroupBox, u"ｻｳﾝﾄﾞ", 5, 3, 143, 56},
    {P::kBeep, K::RadioButton, u"BEEP", 10, 13, 34, 10},
    {P::kWave, K::RadioButton, u"Wave", 48, 13, 34, 10},
    {P::kWaveFile, K::Edit, u"", 10, 26, 96, 12},
    {P::kBrowse, K::PushButton, u"参照(&B)", 108, 25, 36, 14},
    {P::kVolume, K::Slider, u"", 10, 42, 94, 12},
    {P::kTest, K::PushButton, u"ﾃｽﾄ(&T)", 108, 41, 36, 14},
    {-1, K::Label, u"繰り返し", 5, 64, 40, 10},
    {P::kLoopCount, K::Edit, u"", 48, 62, 28, 12},
    {-1, K::Label, u"再通知", 5, 79, 40, 10},
    {P::kSnooze, K::Edit, u"", 48, 77, 28, 12},
    {-1, K::Label, u"終了時間", 80, 64, 36, 10},
    {P::kShowFor, K::Edit, u"", 118, 62, 28, 12},
};

// The two sound radios, grouped in this order for MakeRadioGroup, CheckRadio and CheckedRadio.
constexpr int kSoundKinds[] = {P::kBeep, P::kWave};

// The three number edits, each with OptionText::Byte and its label's caption, for the page's edit
// checks.
const CheckedEdit kAlarmPageEdits[] = {
    {P::kLoopCount, OptionText::Byte, u"繰り返し"},
    {P::kSnooze, OptionText::Byte, u"再通知"},
    {P::kShowFor, OptionText::Byte, u"終了時間"},
};

}  // namespace

AlarmPage::AlarmPage(Settings& settings, FileDialogs& fileDialogs, Sound* sound)
    : OptionsPage(u"ｱﾗｰﾑ", {152, 95}, kAlarmControls), settings_(settings), fileDialogs_(fileDialogs), sound_(sound)
{
    MakeRadioGroup(kSoundKinds);
    LimitToPath(kWaveFile);
    static_cast<QSlider*>(Item(kVolume))->setRange(0, kLoudest);
    // TestSound relies on this: it is reached only through the test button, so sound_ is never
    // null there.
    Item(kTest)->setEnabled(sound_ != nullptr);
}

AlarmPage::~AlarmPage()
{
    // Nothing to undo unless a test ran.
    if (!sound_ || !volumeBeforeTest_) return;
    sound_->Stop();
    sound_->SetVolume(*volumeBeforeTest_);
}

void AlarmPage::Load(const Settings& settings)
{
    CheckRadio(kSoundKinds, settings.AlarmMode);
    SetNumber(kLoopCount, settings.LoopCount);
    SetNumber(kSnooze, settings.AlarmSuspendTime);
    SetNumber(kShowFor, settings.AlarmDispTime);
    SetText(kWaveFile, settings.WaveFileName);
    static_cast<QSlider*>(Item(kVolume))->setValue(settings.SoundVolume);
}

void AlarmPage::Apply(Settings& settings) const
{
    // With no radio checked the old mode stays.
    settings.AlarmMode = CheckedRadio(kSoundKinds).value_or(settings.AlarmMode);
    settings.LoopCount = UnsignedFromText(Text(kLoopCount));
    settings.AlarmSuspendTime = SnoozeFromText(Text(kSnooze));
    settings.AlarmDispTime = UnsignedFromText(Text(kShowFor));
    settings.WaveFileName = Text(kWaveFile);
    // The slider's 0 to 10 step is stored as is; only a test scales it to the output's range.
    settings.SoundVolume = static_cast<QSlider*>(Item(kVolume))->value();
}

void AlarmPage::OnCommand(int id)
{
    if (id == kBrowse) Browse();
    if (id == kTest) TestSound();
}

void AlarmPage::Browse()
{
    const std::optional<std::u16string> chosen =
        fileDialogs_.ChooseFileToOpen({u"Wave File", u"*.wav", settings_.WaveFileDir, u"wav", true});
    // A cancelled browse changes nothing.
    if (!chosen) return;
    // Folder and name are kept apart; the edit shows the name and a test joins them again.
    FolderAndName place = SplitPath(*chosen);
    settings_.WaveFileDir = std::move(place.folder);
    settings_.WaveFileName = std::move(place.name);
    SetText(kWaveFile, settings_.WaveFileName);
}

// Plays the chosen sound once at the slider's volume. It is not waited
// for: the output may never say that a sound has ended, and the window
// must stay alive meanwhile. The volume comes back when the sheet closes.
void AlarmPage::TestSound()
{
    // Only the first test records the volume, so later tests don't save a test volume as the one
    // to restore.
    if (!volumeBeforeTest_) volumeBeforeTest_ = sound_->Volume();
    sound_->SetVolume(static_cast<QSlider*>(Item(kVolume))->value() * kVolumeStep);
    // Stops any earlier test first, so StartUnlessPlaying starts the new sound.
    sound_->Stop();
    const bool beep = Checked(kBeep);
    // An empty path asks for the beep.
    sound_->StartUnlessPlaying(beep ? std::u16string() : settings_.WaveFileDir + settings_.WaveFileName);
}

std::span<const CheckedEdit> AlarmPage::CheckedEdits() const { return kAlarmPageEdits; }

}  // namespace dz
