#include "sync/sync_decision.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using enum SideChange;
using enum SyncAction;

struct DecisionCase {
    SideChange schedule;
    SideChange vdir;
    bool sameContent;
    SyncAction expected;
};

// Every pair of sides that a sync can meet, with and without equal content
// where it matters.
constexpr DecisionCase kDecisionCases[] = {
    // Items new on one side go to the other; new on both and alike is one.
    {New, Absent, false, ToVdir},
    {Absent, New, false, ToSchedule},
    {New, New, true, Nothing},
    {New, New, false, KeepBoth},
    // No change on either side.
    {Unchanged, Unchanged, false, Nothing},
    {Unchanged, Unchanged, true, Nothing},
    // A change wins over no change.
    {Changed, Unchanged, false, ToVdir},
    {Unchanged, Changed, false, ToSchedule},
    {Changed, Unchanged, true, Nothing},
    {Unchanged, Changed, true, Nothing},
    // A delete wins over no change.
    {Deleted, Unchanged, false, DeleteInVdir},
    {Unchanged, Deleted, false, DeleteInSchedule},
    // A change wins over a delete: the changed item is kept.
    {Deleted, Changed, false, ToSchedule},
    {Changed, Deleted, false, ToVdir},
    // Gone on both sides.
    {Deleted, Deleted, false, Forget},
    {Deleted, Absent, false, Forget},
    // Changed on both: alike is one change, different keeps both.
    {Changed, Changed, true, Nothing},
    {Changed, Changed, false, KeepBoth},
};

class SyncDecisionTest : public testing::TestWithParam<DecisionCase> {};

TEST_P(SyncDecisionTest, ActsAsTheRulesSay)
{
    const DecisionCase& c = GetParam();
    EXPECT_EQ(DecideSync(c.schedule, c.vdir, c.sameContent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(EveryCase, SyncDecisionTest, testing::ValuesIn(kDecisionCases));

}  // namespace
}  // namespace dz
