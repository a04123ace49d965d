/*
 * Tests AnswerInformationRequest, which reads argc/argv and one of three things happens. For
 * --help or --version it writes the answer to the out stream and returns 0. For an unknown option
 * it names that option on the error stream and returns 2. Otherwise it returns nullopt and writes
 * nothing, so the program goes on to start.
 */
#include "app/information_request.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

struct Answer {
    std::optional<int> status;
    std::string text;
    std::string error;
};

// The program name is put in front as argv[0], so each case lists only the arguments after it.
Answer Ask(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "duzarodivaz");
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status =
        AnswerInformationRequest(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {status, out.str(), err.str()};
}

TEST(InformationRequestTest, HelpAndVersionAnswerAndEndTheProgram)
{
    const Answer version = Ask({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, std::string("duzarodivaz ") + DZ_TEST_VERSION + "\n");

    // --version is answered even when a schedule name comes first.
    EXPECT_EQ(Ask({"plan.adb", "--version"}).status, 0);
    const Answer help = Ask({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.text.starts_with("Usage: duzarodivaz [SCHEDULE.adb | AppRunAtTime | Update]\n")) << help.text;
    for (const char* named : {"AppRunAtTime", "Update", "--version", "duzarodivaz-tool"}) {
        EXPECT_NE(help.text.find(named), std::string::npos) << named;
    }
}

TEST(InformationRequestTest, EveryOtherCommandLineStartsTheProgram)
{
    // The options -platform, --style and -reverse are ones QApplication itself accepts, so they
    // pass through to the program start like a schedule name does.
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"AppRunAtTime"},
        {"Update"},
        {"plan.adb"},
        {"-platform", "offscreen", "plan.adb"},
        {"--style=fusion"},
        {"-reverse"},
    };
    for (const auto& arguments : cases) {
        const Answer answer = Ask(arguments);
        EXPECT_EQ(answer.status, std::nullopt) << arguments.size();
        EXPECT_EQ(answer.text, "");
        EXPECT_EQ(answer.error, "");
    }
}

// A mistyped option ends the program with its name instead of opening the
// window as if nothing had been given.
TEST(InformationRequestTest, AnUnknownOptionIsNamedAndEndsTheProgram)
{
    // -h is refused even though --help is accepted, and an unknown option is named whether it
    // stands before or after a schedule name.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"-h"}, "-h"},
        {{"--helpp"}, "--helpp"},
        {{"plan.adb", "--versions"}, "--versions"},
        {{"-x", "plan.adb"}, "-x"},
    };
    for (const auto& [arguments, named] : cases) {
        const Answer answer = Ask(arguments);
        EXPECT_EQ(answer.status, 2) << named;
        EXPECT_EQ(answer.text, "");
        EXPECT_EQ(answer.error,
                  "duzarodivaz: \"" + named + "\" is not an option; duzarodivaz --help shows the command line\n");
    }
}

}  // namespace
}  // namespace dz
