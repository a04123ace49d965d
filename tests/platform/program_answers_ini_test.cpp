#include "alarm/program_answers.h"
#include "fakes/fake_ui.h"
#include "platform/qt/qsettings_backend.h"
#include "settings/settings_io.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dz {
namespace {

// The answers live in the settings file beside the 77 values, and the save
// of those at exit keeps them.
TEST(ProgramAnswersInTheSettingsFile, SurviveTheSettingsSavedAtExit)
{
    QTemporaryDir folder;
    QSettingsBackend backend(folder.filePath(QStringLiteral("Duzarodivaz.ini")));
    ProgramAnswers answers;
    answers.Remember(u"notify-send 会議 @Room 1", true);
    answers.Remember(u"rm -rf ~", false);
    ASSERT_TRUE(answers.Save(backend));

    FakeUi ui;
    Settings settings;
    ASSERT_EQ(LoadSettings(settings, backend, ui), 1);
    ASSERT_EQ(SaveSettings(settings, backend, ui), 1);
    EXPECT_TRUE(ui.boxes.empty());

    QSettingsBackend reopened(folder.filePath(QStringLiteral("Duzarodivaz.ini")));
    const ProgramAnswers loaded = ProgramAnswers::Load(reopened);
    EXPECT_EQ(loaded.Answer(u"notify-send 会議 @Room 1"), true);
    EXPECT_EQ(loaded.Answer(u"rm -rf ~"), false);
}

}  // namespace
}  // namespace dz
