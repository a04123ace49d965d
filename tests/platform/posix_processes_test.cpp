/*
 * Checks that PosixProcesses runs a program from an argument list and reports its exit status, and
 * that Run gives -1 and Start gives false when the program cannot be started.
 */
#include "platform/posix_processes.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(PosixProcesses, RunsFromAnArgumentListAndReportsTheExitStatus)
{
    PosixProcesses processes;
    EXPECT_EQ(processes.Run("true", {}), 0);
    EXPECT_EQ(processes.Run("false", {}), 1);
    // Each argument arrives whole and unread by any shell.
    EXPECT_EQ(processes.Run("test", {"a b;$(false)|c", "=", "a b;$(false)|c"}), 0);
    EXPECT_EQ(processes.Run("/no/such/program", {}), -1);
    EXPECT_EQ(processes.Run("", {}), -1);
}

TEST(PosixProcesses, StartsOnlyWhatCanBeStarted)
{
    PosixProcesses processes;
    EXPECT_TRUE(processes.Start("true", {"ignored"}));
    EXPECT_FALSE(processes.Start("/no/such/program", {}));
    // The root folder exists but is not a program, so Start refuses it just like a missing path.
    EXPECT_FALSE(processes.Start("/", {}));
    EXPECT_FALSE(processes.Start("", {}));
}

}  // namespace
}  // namespace dz
