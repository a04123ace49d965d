/*
 * Tests the ten-page settings sheet. OptionsSheet builds every page up front, but a page loads its
 * controls from Settings only when its tab is shown. On accept, only the shown pages apply their
 * values, after each one's fields have been checked. Reject leaves Settings as it was, except for
 * actions a page takes at once, such as Browse. The sync page keeps its values in the settings
 * backend rather than in Settings. Fakes record file dialogs, sound playback and message boxes.
 */
#include "dialogs/options/options_sheet.h"
#include "dialogs/options/alarm_page.h"
#include "dialogs/options/color_page.h"
#include "dialogs/options/directory_page.h"
#include "dialogs/options/font_page.h"
#include "dialogs/options/item_defaults_page.h"
#include "dialogs/options/other_page.h"
#include "dialogs/options/style_page.h"
#include "dialogs/options/sync_page.h"
#include "dialogs/options/todo_page.h"
#include "fakes/fake_file_dialogs.h"
#include "fakes/fake_settings_backend.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_ui.h"
#include "qt/test_application.h"
#include "settings/settings.h"
#include "settings/sync_options.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

// Tab positions of the pages, in the order the sheet shows them.
enum PageIndex : std::size_t { kStyle, kFont, kAlarm, kMain, kSecret, kToDo, kDirectory, kColor, kOther, kSync };

class OptionsSheetTest : public testing::Test {
protected:
    // The page, shown (and so loaded) in the sheet.
    template <class Page>
    Page& Show(PageIndex index)
    {
        // Making the tab current is what loads the page; the cast fails if the page at that index
        // is not of type Page.
        sheet.Tabs()->setCurrentIndex(static_cast<int>(index));
        return dynamic_cast<Page&>(sheet.Page(index));
    }

    static QLineEdit& Edit(const OptionsPage& page, int id) { return *static_cast<QLineEdit*>(page.Item(id)); }
    static void Type(const OptionsPage& page, int id, const QString& text) { Edit(page, id).setText(text); }

    // Declared first, so the application exists before the sheet and its pages are built.
    QApplication& application = TestApplication();
    Settings settings;
    FakeFileDialogs fileDialogs;
    FakeSound sound;
    FakeUi ui;
    FakeSettingsBackend backend;
    // Built from the members above it, which are declared and so constructed before it.
    OptionsSheet sheet{nullptr, settings, backend, fileDialogs, ui, &sound};
};

TEST_F(OptionsSheetTest, TenPagesInTheirOrderUnderTheCaptionSettings)
{
    EXPECT_EQ(sheet.windowTitle(), "Settings");
    const QStringList captions{"ｽﾀｲﾙ", "ﾌｫﾝﾄ", "ｱﾗｰﾑ", "ﾒｲﾝ", "ひみつ", "ToDo", "ﾃﾞｨﾚｸﾄﾘ", "ｶﾗｰ", "その他", "同期"};
    ASSERT_EQ(sheet.Tabs()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(sheet.Tabs()->tabText(i), captions[i]) << i;
    EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
}

TEST_F(OptionsSheetTest, OkAppliesOnlyThePagesThatWereShownAndCancelNothing)
{
    settings.TimeFormat = 1;
    const Settings before = settings;
    // This page is never shown, so its controls stay empty, and accept must not apply those empty
    // values.
    auto& todo = dynamic_cast<ToDoPage&>(sheet.Page(kToDo));  // never shown: its controls are empty
    ASSERT_EQ(Edit(todo, ToDoPage::kRange).text(), "");
    auto& style = Show<StylePage>(kStyle);
    style.Button(StylePage::kTwelveHour)->click();
    // Reject leaves settings unchanged, and after it accept still applies the style page that was
    // shown.
    sheet.reject();
    EXPECT_EQ(settings, before);

    sheet.accept();
    Settings expected = before;
    expected.TimeFormat = 0;
    EXPECT_EQ(settings, expected);
}

// A value its setting cannot hold is refused with the field named and the
// page brought forward; nothing is taken until every edit fits.
TEST_F(OptionsSheetTest, OkRefusesAnEditItsSettingCannotHold)
{
    settings.TimeFormat = 1;
    const Settings before = settings;
    struct Case {
        PageIndex page;
        int id;
        QString text;
        std::u16string message;
    };
    // clang-format off
    const Case cases[] = {
        {kStyle, StylePage::kStartHour,         "25:00", u"表示開始時: Invalid Value"},
        {kStyle, StylePage::kFinalHour,         "32:00", u"表示終了時: Invalid Value"},
        {kAlarm, AlarmPage::kLoopCount,         "300",   u"繰り返し: Invalid Value"},
        {kAlarm, AlarmPage::kSnooze,            "ten",   u"再通知: Invalid Value"},
        {kAlarm, AlarmPage::kShowFor,           "",      u"終了時間: Invalid Value"},
        {kMain,  ItemDefaultsPage::kLeadTime,   "300",   u"前通知: Invalid Value"},
        {kMain,  ItemDefaultsPage::kDuration,   "5:00",  u"時刻: Invalid Value"},
        {kToDo,  ToDoPage::kRange,              "70000", u"日間: Invalid Value"},
        {kSync,  SyncPage::kEveryMinutes,       "1441",  u"分ごと: Invalid Value"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Switching to tab 0 first makes the target tab a real change, so the page is loaded even
        // if it was already current.
        OptionsPage& page = sheet.Page(c.page);
        sheet.Tabs()->setCurrentIndex(0);
        sheet.Tabs()->setCurrentIndex(static_cast<int>(c.page));
        // Keeps the loaded text and restores it at the end of each pass, so that only one field is
        // bad in each case.
        const QString kept = Edit(page, c.id).text();
        Type(page, c.id, c.text);
        ui.boxes.clear();
        sheet.accept();
        ASSERT_EQ(ui.boxes.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].caption, u"Input Error");
        // A refused accept brings the bad field's page to the front.
        EXPECT_EQ(sheet.Tabs()->currentIndex(), static_cast<int>(c.page));
        EXPECT_EQ(settings, before) << c.text.toStdString();
        Type(page, c.id, kept);
    }
    ui.boxes.clear();
    sheet.accept();
    // Once every edit fits again, accept goes through without a message.
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(OptionsSheetTest, EnterInAnEditPressesOk)
{
    sheet.show();
    auto& page = Show<AlarmPage>(kAlarm);
    Type(page, AlarmPage::kLoopCount, "7");
    // Return in a page's edit accepts the whole sheet.
    QTest::keyClick(&Edit(page, AlarmPage::kLoopCount), Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(settings.LoopCount, 7);
}

TEST_F(OptionsSheetTest, StylePageShowsAndReadsTheHoursInTheChosenStyle)
{
    settings.DefStartTime = 8;
    settings.DefFinalTime = 23;
    // Settings is fresh, so TimeFormat is 0 and the hours show with am and pm.
    auto& page = Show<StylePage>(kStyle);  // settings.TimeFormat 0: 12-hour
    EXPECT_TRUE(page.Checked(StylePage::kTwelveHour));
    EXPECT_EQ(Edit(page, StylePage::kStartHour).text(), "8:00am");
    page.Button(StylePage::kTwentyFourHour)->click();
    EXPECT_EQ(Edit(page, StylePage::kStartHour).text(), "8:00");
    EXPECT_EQ(Edit(page, StylePage::kFinalHour).text(), "23:00");
    page.Button(StylePage::kTwelveHour)->click();

    struct Case {
        QString start;
        QString final;
        std::int32_t startHour;
        std::int32_t finalHour;
    };
    // Minutes are dropped, so 25:30 gives 25. In 12-hour mode 13:00 reads as 1. An empty start
    // gives 8 and an empty end gives 24, whatever was stored before.
    for (const Case& c : {Case{"8:00", "25:30", 8, 25}, Case{"13:00", "", 1, 24}, Case{"", "7:00pm", 8, 19}}) {
        Type(page, StylePage::kStartHour, c.start);
        Type(page, StylePage::kFinalHour, c.final);
        page.Apply(settings);
        EXPECT_EQ(settings.DefStartTime, c.startHour) << c.start.toStdString();
        EXPECT_EQ(settings.DefFinalTime, c.finalHour) << c.final.toStdString();
    }
    EXPECT_EQ(settings.TimeFormat, 0);
}

TEST_F(OptionsSheetTest, StylePageRadioGroupsAndChecksAreIndependent)
{
    settings.DisplayMode = 1;
    settings.DisplayStep = 0;
    settings.GraphMode = 1;
    settings.UnderLine = 0;
    auto& page = Show<StylePage>(kStyle);
    // The style page was loaded when the sheet was built, before these settings were set, so it is
    // loaded again here.
    page.Load(settings);  // the first page took the settings as the sheet opened
    EXPECT_TRUE(page.Checked(StylePage::kItemTimesOnly));
    EXPECT_TRUE(page.Checked(StylePage::kHourRows));
    page.Button(StylePage::kHalfHourRows)->click();
    page.Button(StylePage::kTwentyFourHour)->click();
    page.Button(StylePage::kUnderline)->click();
    page.Apply(settings);
    EXPECT_EQ(settings.TimeFormat, 1);
    EXPECT_EQ(settings.DisplayMode, 1);
    EXPECT_EQ(settings.DisplayStep, 1);
    EXPECT_EQ(settings.GraphMode, 1);
    EXPECT_EQ(settings.UnderLine, 1);
}

TEST_F(OptionsSheetTest, DefaultsPagesEditTheirOwnSettings)
{
    // Bit 0 is Sunday and bit 6 is Saturday; the 0x80 bit lies outside the seven day boxes and
    // survives Apply.
    settings.DefGrayDay = 0x80 | 0b0000001;  // a bit past Saturday stays
    auto& main = Show<ItemDefaultsPage>(kMain);
    EXPECT_EQ(Edit(main, ItemDefaultsPage::kDuration).text(), "1:00");
    EXPECT_TRUE(main.Checked(ItemDefaultsPage::kGrayDays[0]));
    EXPECT_FALSE(main.Item(ItemDefaultsPage::kGrayView)->isVisibleTo(&main));
    main.Button(ItemDefaultsPage::kGrayDays[0])->click();  // 日 off
    main.Button(ItemDefaultsPage::kGrayDays[6])->click();  // 土 on
    // A lead time of 300 is stored as 240.
    Type(main, ItemDefaultsPage::kLeadTime, "300");
    struct Case {
        QString typed;
        std::int32_t duration;
    };
    // 5:00 is stored as 256 and 0:30 as 30, and an empty field gives 64.
    for (const Case& c : {Case{"5:00", 256}, Case{"0:30", 30}, Case{"", 64}}) {
        Type(main, ItemDefaultsPage::kDuration, c.typed);
        main.Apply(settings);
        EXPECT_EQ(settings.DefDuration, c.duration) << c.typed.toStdString();
    }
    EXPECT_EQ(settings.DefGrayDay, 0x80 | 0b1000000);
    EXPECT_EQ(settings.DefLeadTime, 240);
    // The main page writes only the Def values, so the Private values keep their defaults.
    EXPECT_EQ(settings.PrivateDuration, 64);
    EXPECT_EQ(settings.PrivateLeadTime, 15);

    // The same page type at the secret tab writes the Private values and leaves the Def ones
    // alone.
    auto& secret = Show<ItemDefaultsPage>(kSecret);
    Type(secret, ItemDefaultsPage::kDuration, "5:00");
    secret.Button(ItemDefaultsPage::kAlarm)->click();
    secret.Apply(settings);
    EXPECT_EQ(settings.PrivateDuration, 256);
    EXPECT_EQ(settings.PrivateEnable, 1);
    EXPECT_EQ(settings.DefDuration, 64);
    EXPECT_EQ(settings.DefEnable, 0);
}

TEST_F(OptionsSheetTest, AlarmPageNumbersVolumeAndTheirFallbacks)
{
    settings.SoundVolume = 7;
    auto& page = Show<AlarmPage>(kAlarm);
    auto& slider = *static_cast<QSlider*>(page.Item(AlarmPage::kVolume));
    EXPECT_EQ(slider.maximum(), 10);
    EXPECT_EQ(slider.value(), 7);
    EXPECT_EQ(Edit(page, AlarmPage::kSnooze).text(), "10");
    // A snooze of 1 is stored as 3, and an empty loop count as 0.
    Type(page, AlarmPage::kSnooze, "1");
    Type(page, AlarmPage::kLoopCount, "");
    Type(page, AlarmPage::kShowFor, "45");
    page.Button(AlarmPage::kWave)->click();
    slider.setValue(2);
    page.Apply(settings);
    EXPECT_EQ(settings.AlarmSuspendTime, 3);
    EXPECT_EQ(settings.LoopCount, 0);
    EXPECT_EQ(settings.AlarmDispTime, 45);
    EXPECT_EQ(settings.AlarmMode, 1);
    EXPECT_EQ(settings.SoundVolume, 2);
}

// Browse writes the chosen file into settings at once, split into the file name and its folder
// ending in a slash, so cancelling the sheet does not undo it.
TEST_F(OptionsSheetTest, BrowseSetsTheWaveFileAtOnceEvenWhenTheSheetIsCancelled)
{
    settings.WaveFileDir = u"/sounds/";
    fileDialogs.answers.push_back(u"/home/me/chime.wav");
    auto& page = Show<AlarmPage>(kAlarm);
    page.Button(AlarmPage::kBrowse)->click();
    ASSERT_EQ(fileDialogs.shown.size(), 1u);
    EXPECT_EQ(fileDialogs.shown[0].kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(fileDialogs.shown[0].request.initialFolder, u"/sounds/");
    EXPECT_EQ(fileDialogs.shown[0].request.pattern, u"*.wav");
    EXPECT_EQ(Edit(page, AlarmPage::kWaveFile).text(), "chime.wav");
    sheet.reject();
    EXPECT_EQ(settings.WaveFileName, u"chime.wav");
    EXPECT_EQ(settings.WaveFileDir, u"/home/me/");
}

TEST_F(OptionsSheetTest, TheSoundTestPlaysAtTheSliderVolumeAndGivesTheVolumeBack)
{
    settings.WaveFileDir = u"/sounds/";
    settings.WaveFileName = u"bell.wav";
    // The volume in effect before the sheet, which the sound test must restore.
    sound.volume = 1234;
    {
        // A sheet of its own, inside a block, so that it is destroyed before the volume is
        // checked.
        OptionsSheet own(nullptr, settings, backend, fileDialogs, ui, &sound);
        own.Tabs()->setCurrentIndex(kAlarm);
        auto& page = dynamic_cast<AlarmPage&>(own.Page(kAlarm));
        static_cast<QSlider*>(page.Item(AlarmPage::kVolume))->setValue(10);
        page.Button(AlarmPage::kWave)->click();
        page.Button(AlarmPage::kTest)->click();
        page.Button(AlarmPage::kBeep)->click();
        page.Button(AlarmPage::kTest)->click();
    }
    ASSERT_EQ(sound.starts.size(), 2u);
    EXPECT_EQ(sound.starts[0].file, u"/sounds/bell.wav");
    // Slider value 10 plays at 65530. The beep test starts playback with an empty file name.
    EXPECT_EQ(sound.starts[0].volume, 65530);
    EXPECT_EQ(sound.starts[1].file, u"");
    // By the time the sheet is gone, the volume is back to the one that was set before.
    EXPECT_EQ(sound.volume, 1234);
}

TEST_F(OptionsSheetTest, ColourPageDefaultsAndNumbers)
{
    // 0 counts as the default colour, so the default box is checked and the colour fields are
    // disabled.
    settings.BackColor = 0;
    settings.TextColor = 0x302010;
    auto& page = Show<ColorPage>(kColor);
    const ColorPage::Group& back = ColorPage::kGroups[0];
    const ColorPage::Group& text = ColorPage::kGroups[2];
    EXPECT_TRUE(page.Checked(back.isDefault));
    EXPECT_FALSE(page.Item(back.red)->isEnabled());
    // 0x302010 shows green as 32, which is 0x20.
    EXPECT_EQ(Edit(page, text.green).text(), "32");
    EXPECT_TRUE(page.Item(text.green)->isEnabled());

    page.Button(back.isDefault)->click();
    EXPECT_TRUE(page.Item(back.red)->isEnabled());
    // Red 300 is not clamped: the value stored is 0x12C, and the 0x100 bit falls into the green
    // byte.
    Type(page, back.red, "300");
    Type(page, back.green, "0");
    Type(page, back.blue, "");
    page.Button(text.isDefault)->click();
    EXPECT_FALSE(page.Item(text.blue)->isEnabled());
    page.Apply(settings);
    EXPECT_EQ(settings.BackColor, 0x12C);
    // Checking the text colour's default box stores 0 for it.
    EXPECT_EQ(settings.TextColor, 0);

    ColorPage reread;
    reread.Load(settings);
    // Read back, 0x12C shows as red 44 (0x2C) and green 1.
    EXPECT_EQ(Edit(reread, back.red).text(), "44");
    EXPECT_EQ(Edit(reread, back.green).text(), "1");
}

TEST_F(OptionsSheetTest, FontPageListsTheDesktopsFacesAndTheirExactSizes)
{
    // Expects an IPAGothic face on the desktop; the ASSERT stops the test if it is missing.
    settings.MidFontName = u"IPAGothic";
    settings.MidFontSize = 14;
    settings.SmallFontSize = 11;
    auto& page = Show<FontPage>(kFont);
    const FontPage::Row& small = FontPage::kRows[0];
    const FontPage::Row& mid = FontPage::kRows[1];
    QComboBox* faces = page.List(mid.faceList);
    // The first face entry is " Auto", with a leading space.
    EXPECT_EQ(faces->itemText(0), " Auto");
    ASSERT_EQ(faces->currentText(), "IPAGothic");
    QComboBox* sizes = page.List(mid.sizeList);
    EXPECT_TRUE(sizes->isEnabled());
    ASSERT_GT(sizes->count(), 0);
    EXPECT_EQ(sizes->currentText(), "14");
    EXPECT_FALSE(page.List(small.sizeList)->isEnabled());

    // Choosing " Auto" disables and empties the size list, but Apply still keeps the stored size
    // 14.
    faces->setCurrentIndex(0);
    EXPECT_FALSE(sizes->isEnabled());
    EXPECT_EQ(sizes->count(), 0);
    page.List(small.faceList)->setCurrentText("IPAGothic");
    ASSERT_TRUE(page.List(small.sizeList)->isEnabled());
    page.List(small.sizeList)->setCurrentText("12");
    page.Apply(settings);
    EXPECT_EQ(settings.MidFontName, u" Auto");
    EXPECT_EQ(settings.MidFontSize, 14);
    EXPECT_EQ(settings.SmallFontName, u"IPAGothic");
    EXPECT_EQ(settings.SmallFontSize, 12);
}

TEST_F(OptionsSheetTest, ToDoDirectoryAndOtherPages)
{
    settings.ExecuteName = u"/usr/bin/duzarodivaz";
    settings.EscapeExit = 1;
    auto& todo = Show<ToDoPage>(kToDo);
    Type(todo, ToDoPage::kRange, "30");
    todo.Button(ToDoPage::kPopup)->click();
    auto& directory = Show<DirectoryPage>(kDirectory);
    EXPECT_EQ(Edit(directory, DirectoryPage::kProgramPath).text(), "/usr/bin/duzarodivaz");
    // Browse next to the program path is disabled.
    EXPECT_FALSE(directory.Item(DirectoryPage::kBrowse)->isEnabled());
    Type(directory, DirectoryPage::kProgramPath, "/opt/dz/duzarodivaz");
    auto& other = Show<OtherPage>(kOther);
    EXPECT_TRUE(other.Checked(OtherPage::kEscapeExits));
    other.Button(OtherPage::kEscapeHides)->click();
    other.Button(OtherPage::kBackground)->click();
    sheet.accept();
    EXPECT_EQ(settings.ToDoRange, 30);
    EXPECT_EQ(settings.ToDoPopup, 1);
    EXPECT_EQ(settings.ExecuteName, u"/opt/dz/duzarodivaz");
    // Choosing escape-hides stores 2 in EscapeExit, where escape-exits loaded as 1.
    EXPECT_EQ(settings.EscapeExit, 2);
    EXPECT_EQ(settings.Background, 0);
}

// The sync values go to the settings backend and are read back with ReadSyncOptions. Settings
// itself is left unchanged.
TEST_F(OptionsSheetTest, SyncPageKeepsItsValuesBesideTheSettingsTable)
{
    const Settings before = settings;
    auto& sync = Show<SyncPage>(kSync);
    EXPECT_EQ(Edit(sync, SyncPage::kFolder).text(), "");
    EXPECT_EQ(Edit(sync, SyncPage::kPair).text(), "");
    EXPECT_FALSE(sync.Checked(SyncPage::kAfterEachChange));
    EXPECT_EQ(Edit(sync, SyncPage::kEveryMinutes).text(), "0");
    Type(sync, SyncPage::kFolder, "/home/me/.calendars/personal");
    Type(sync, SyncPage::kPair, "personal");
    sync.Button(SyncPage::kAfterEachChange)->click();
    Type(sync, SyncPage::kEveryMinutes, "15");
    sheet.accept();
    const SyncOptions expected{u"/home/me/.calendars/personal", u"personal", true, 15};
    EXPECT_EQ(ReadSyncOptions(backend), expected);
    EXPECT_EQ(settings, before);

    // A sheet opened later shows them again.
    OptionsSheet again(nullptr, settings, backend, fileDialogs, ui, &sound);
    // A new sheet loads the sync page from the backend when its tab is shown.
    again.Tabs()->setCurrentIndex(kSync);
    const auto& shown = dynamic_cast<SyncPage&>(again.Page(kSync));
    EXPECT_EQ(Edit(shown, SyncPage::kFolder).text(), "/home/me/.calendars/personal");
    EXPECT_EQ(Edit(shown, SyncPage::kPair).text(), "personal");
    EXPECT_TRUE(shown.Checked(SyncPage::kAfterEachChange));
    EXPECT_EQ(Edit(shown, SyncPage::kEveryMinutes).text(), "15");
}

TEST_F(OptionsSheetTest, SyncPageWritesNothingWhenNotShownOrCancelled)
{
    // Shown and then rejected, and a second sheet accepted with no page shown: neither writes to
    // the backend.
    Show<SyncPage>(kSync);
    sheet.reject();
    OptionsSheet unseen(nullptr, settings, backend, fileDialogs, ui, &sound);
    unseen.accept();
    EXPECT_TRUE(backend.values.empty());
}

}  // namespace
}  // namespace dz
