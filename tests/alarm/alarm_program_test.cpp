/*
 * Tests three things. AlarmCommandOf splits a command text into a program and its arguments.
 * LaunchAlarmProgram asks once per exact command text, remembers the answer and reports a failed
 * start in a message box. ProgramAnswers keep those answers in the settings backend across a
 * restart and drop stored lines they cannot read. Fakes record started processes and message boxes
 * and supply scripted answers.
 */
#include "alarm/alarm_program.h"
#include "alarm/program_answers.h"
#include "fakes/fake_settings_backend.h"
#include "fakes/fake_ui.h"
#include "fakes/recording_processes.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(AlarmCommandOf, TakesThePathUpToTheFirstBlankAndTheWordsAfterIt)
{
    struct Case {
        std::u16string command;
        std::string words;
    };
    // Words are split on blanks only. Runs of blanks and a trailing blank add no empty words. A
    // leading blank leaves the program empty and makes the path an argument. Shell characters stay
    // inside the words exactly as typed.
    const std::vector<Case> cases{
        {u"/usr/bin/xmessage", "[/usr/bin/xmessage]"},
        {u"notify-send Tea ready @Kitchen", "[notify-send] [Tea] [ready] [@Kitchen]"},
        {u"/bin/echo  two  blanks ", "[/bin/echo] [two] [blanks]"},
        {u"/bin/echo $(rm -rf ~);|x", "[/bin/echo] [$(rm] [-rf] [~);|x]"},
        {u"/bin/echo 会議", "[/bin/echo] [会議]"},
        {u" /bin/echo", "[] [/bin/echo]"},
        {u"", "[]"},
    };
    for (const Case& c : cases) {
        const AlarmCommand parsed = AlarmCommandOf(c.command);
        EXPECT_EQ(RecordingProcesses::Words(parsed.program, parsed.arguments), c.words);
    }
}

struct LaunchBench {
    RecordingProcesses processes;
    FakeUi ui;
    FakeSettingsBackend backend;

    // Command texts start with "|", which the question, the started words and the failure message
    // all leave out.
    AlarmLaunch Launch(std::u16string_view text) { return LaunchAlarmProgram(text, {processes, ui, backend}); }
};

TEST(LaunchAlarmProgram, AsksBeforeTheFirstRunOfACommandAndRemembersTheAnswer)
{
    LaunchBench bench;
    bench.ui.Script({MessageAnswer::Yes});
    EXPECT_EQ(bench.Launch(u"|notify-send Tea @Kitchen"), AlarmLaunch::Started);
    ASSERT_EQ(bench.ui.boxes.size(), 1u);
    EXPECT_EQ(bench.ui.boxes[0].text, u"notify-send Tea @Kitchen を実行しますか?");
    EXPECT_EQ(bench.ui.boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(bench.processes.started, std::vector<std::string>{"[notify-send] [Tea] [@Kitchen]"});

    // The same text runs again without a question; another one is asked about.
    EXPECT_EQ(bench.Launch(u"|notify-send Tea @Kitchen"), AlarmLaunch::Started);
    EXPECT_EQ(bench.ui.boxes.size(), 1u);
    EXPECT_EQ(bench.processes.started.size(), 2u);
    bench.ui.Script({MessageAnswer::No});
    // Answers are kept per exact text, so a different location counts as a new command and gets
    // its own question.
    EXPECT_EQ(bench.Launch(u"|notify-send Tea @Hall"), AlarmLaunch::Declined);
    EXPECT_EQ(bench.ui.boxes.size(), 2u);
    EXPECT_EQ(bench.processes.started.size(), 2u);

    // A No is remembered too: the notice shows instead, without asking.
    EXPECT_EQ(bench.Launch(u"|notify-send Tea @Hall"), AlarmLaunch::Declined);
    EXPECT_EQ(bench.ui.boxes.size(), 2u);
    EXPECT_EQ(bench.processes.started.size(), 2u);
}

TEST(LaunchAlarmProgram, AProgramThatCannotStartIsNamedInAMessage)
{
    LaunchBench bench;
    bench.processes.startSucceeds = false;
    bench.ui.Script({MessageAnswer::Yes});
    EXPECT_EQ(bench.Launch(u"|/no/such/program now"), AlarmLaunch::Failed);
    // The question comes first, then the failure message naming the whole command.
    ASSERT_EQ(bench.ui.boxes.size(), 2u);
    EXPECT_EQ(bench.ui.boxes[1].text, u"Can't Execute /no/such/program now");
    EXPECT_EQ(bench.ui.boxes[1].caption, u"Alarm Execute");
    EXPECT_EQ(bench.ui.boxes[1].buttons, MessageButtons::Ok);
}

TEST(ProgramAnswers, SurviveARestartWithTheirExactTexts)
{
    FakeSettingsBackend backend;
    ProgramAnswers answers;
    // A backslash pair, a real newline and a trailing backslash must come back unchanged from the
    // stored form.
    const std::u16string odd = u"a\\nb\nc\\";
    answers.Remember(u"x y", true);
    answers.Remember(u"x  y", false);
    answers.Remember(odd, true);
    ASSERT_TRUE(answers.Save(backend));
    // Saving must leave the backend closed again.
    EXPECT_FALSE(backend.isOpen);

    const ProgramAnswers loaded = ProgramAnswers::Load(backend);
    EXPECT_EQ(loaded.Answer(u"x y"), true);
    EXPECT_EQ(loaded.Answer(u"x  y"), false);
    EXPECT_EQ(loaded.Answer(odd), true);
    EXPECT_EQ(loaded.Answer(u"x"), std::nullopt);
    // Neither a prefix of a stored text nor the part before its newline counts as an answer.
    EXPECT_EQ(loaded.Answer(u"a\\nb"), std::nullopt);
}

TEST(ProgramAnswers, BrokenStoredTextsAreAskedAboutAgain)
{
    FakeSettingsBackend backend;
    // Each stored line is a 0 or 1 followed by the text. Lines starting with another digit, or
    // with a backslash the format cannot read, are dropped. An empty line does not stop the rest,
    // "1" alone answers the empty text, and a last line without a newline still counts.
    backend.PutString("AlarmProgramAnswers", u"1good\n2bad\n1broken\\\n0bad\\escape\n\n1\n1last");
    const ProgramAnswers loaded = ProgramAnswers::Load(backend);
    EXPECT_EQ(loaded.Answer(u"good"), true);
    EXPECT_EQ(loaded.Answer(u"last"), true);
    EXPECT_EQ(loaded.Answer(u""), true);
    EXPECT_EQ(loaded.Answer(u"bad"), std::nullopt);
    EXPECT_EQ(loaded.Answer(u"broken\\"), std::nullopt);
    EXPECT_EQ(loaded.Answer(u"bad\\escape"), std::nullopt);

    backend.values.clear();
    // A binary value under the name, or a backend that fails to open, loads no answers at all.
    backend.PutBinary("AlarmProgramAnswers", {1, 2});
    EXPECT_EQ(ProgramAnswers::Load(backend).Answer(u"good"), std::nullopt);
    backend.openFails = true;
    EXPECT_EQ(ProgramAnswers::Load(backend).Answer(u"good"), std::nullopt);
}

}  // namespace
}  // namespace dz
