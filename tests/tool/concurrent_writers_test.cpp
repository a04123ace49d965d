/*
 * Starts many real add processes at once against one schedule and checks that what they report
 * matches what is stored. StartAdd spawns the built tool with its input and error streams
 * redirected to files, ExitStatusOf waits for it, and TextOf reads the error file back. Each pair
 * of adds runs in parallel and is waited for before the next pair starts. Afterwards check must
 * pass, and list must show exactly the titles whose adds exited 0.
 */
#include "fakes/temp_folder.h"
#include "tool/tool_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// posix_spawn takes the environment as a pointer, so the test passes its own through this.
extern char** environ;

namespace dz {
namespace {

constexpr int kPairs = 40;

// Starts the real tool with `input` as its standard input and its standard
// error into `errorFile`.
pid_t StartAdd(const std::string& schedule, const std::string& inputFile, const std::string& errorFile)
{
    // The child reads the item text from the input file, drops standard output and writes errors
    // into a new or emptied file.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn wants mutable argument strings, so each word is copied into a string the vector
    // can point into.
    std::string program = DZ_TOOL_PATH;
    std::string command = "add";
    std::string path = schedule;
    std::vector<char*> arguments{program.data(), command.data(), path.data(), nullptr};
    pid_t child = -1;
    // A failed spawn yields -1, which ExitStatusOf then reports as -1 without waiting.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int ExitStatusOf(pid_t child)
{
    int status = 0;
    // A failed wait, or a child ended by a signal, also counts as -1, which the test then rejects.
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string TextOf(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Scripts, cron jobs and status bars add to one schedule at once: every
// add that reports success is stored, and the schedule stays sound.
TEST(ConcurrentWriters, FortyPairsOfAddsAtOnceStoreEveryItemTheyReportStored)
{
    TempFolder temp;
    const std::string schedule = temp.PathOf("plan.adb");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunToolCommand({"new", schedule}, out, err), 0) << err.str();

    std::set<std::string> reported;
    int refused = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        std::vector<std::pair<std::string, pid_t>> adds;
        for (const char side : {'a', 'b'}) {
            const std::string title = "item-" + std::to_string(pair) + side;
            const std::string input = temp.PathOf(title + ".txt");
            std::ofstream(input) << "表題:" << title << "\n開始:10:00\n期日:2001/11/28\n";
            adds.emplace_back(title, StartAdd(schedule, input, temp.PathOf(title + ".err")));
        }
        for (const auto& [title, child] : adds) {
            const int status = ExitStatusOf(child);
            // Status 1 is allowed only for an add that found the schedule in use, and its error
            // file must say so.
            ASSERT_TRUE(status == 0 || status == 1) << title << ": " << status;
            if (status == 0) {
                reported.insert(title);
            } else {
                ++refused;
                EXPECT_THAT(TextOf(temp.PathOf(title + ".err")),
                            testing::HasSubstr("being changed by another program"));
            }
        }
    }

    ASSERT_EQ(RunToolCommand({"check", schedule}, out, err), 0) << err.str();
    out.str("");
    ASSERT_EQ(RunToolCommand({"list", schedule}, out, err), 0) << err.str();
    std::set<std::string> stored;
    std::istringstream lines(out.str());
    // The title follows the last tab. For a line without a tab, rfind returns npos and npos + 1
    // wraps to 0, so the whole line is taken.
    for (std::string line; std::getline(lines, line);) stored.insert(line.substr(line.rfind('\t') + 1));
    EXPECT_EQ(stored, reported);
    // Every add is either reported or refused, so 40 pairs make 80 outcomes.
    EXPECT_EQ(static_cast<int>(reported.size()) + refused, 2 * kPairs);
    EXPECT_FALSE(reported.empty());
}

}  // namespace
}  // namespace dz
