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
};

Answer Ask(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "duzarodivaz");
    std::ostringstream out;
    const std::optional<int> status =
        AnswerInformationRequest(static_cast<int>(arguments.size()), arguments.data(), out);
    return {status, out.str()};
}

TEST(InformationRequestTest, HelpAndVersionAnswerAndEndTheProgram)
{
    const Answer version = Ask({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, std::string("duzarodivaz ") + DZ_TEST_VERSION + "\n");

    const Answer help = Ask({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.text.starts_with("Usage: duzarodivaz [SCHEDULE.adb | AppRunAtTime | Update]\n")) << help.text;
    for (const char* named : {"AppRunAtTime", "Update", "--version", "duzarodivaz-tool"}) {
        EXPECT_NE(help.text.find(named), std::string::npos) << named;
    }
}

TEST(InformationRequestTest, EveryOtherCommandLineStartsTheProgram)
{
    const std::vector<std::vector<const char*>> cases = {
        {}, {"AppRunAtTime"}, {"Update"}, {"plan.adb"}, {"--help", "plan.adb"}, {"--versions"}, {"-h"},
    };
    for (const auto& arguments : cases) {
        const Answer answer = Ask(arguments);
        EXPECT_EQ(answer.status, std::nullopt) << arguments.size();
        EXPECT_EQ(answer.text, "");
    }
}

}  // namespace
}  // namespace dz
