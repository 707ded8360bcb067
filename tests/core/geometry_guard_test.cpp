#include "geometry/recomputeguard.h"

#include <functional>
#include <gtest/gtest.h>
#include "qstringprinter.h"

using geometry::RecomputeGuard;
using Action = RecomputeGuard::Action;

namespace {

TEST(RecomputeGuard, OrdinaryRunsNeverReachTheRunawayLimit)
{
    RecomputeGuard guard;
    for (int i = 0; i < 1000; ++i) {
        RecomputeGuard::Run run(guard);
        ASSERT_EQ(run.action(), Action::Compute) << i;
        RecomputeGuard::Run nested(guard); // a recomputation from a field it wrote
        ASSERT_EQ(nested.action(), Action::Compute) << i;
    }
    EXPECT_EQ(guard.counter(), 0);
    EXPECT_EQ(guard.nesting(), 0);
}

// A chain of runs that starts a further run from within, the way a page-size
// computation would if writing a result started the computation again.
struct Chain {
    RecomputeGuard guard;
    std::function<bool(int)> restarts = [](int) { return true; }; // whether run n starts another
    std::vector<std::int64_t> resets;                               // counter at each margin reset
    std::vector<std::int64_t> overflows;                            // counter at each overflow
    int computed = 0;
    std::int64_t lastComputedAt = 0;                                // counter at the last computation

    void run()
    {
        RecomputeGuard::Run run(guard);
        switch (run.action()) {
        case Action::Skip:
            return;
        case Action::Overflow:
            overflows.push_back(guard.counter());
            run_nested(); // emptying the fields starts runs that do nothing
            return;
        case Action::ResetMargin: {
            resets.push_back(guard.counter());
            RecomputeGuard::BackOff backOff(guard);
            this->run();
            return;
        }
        case Action::Compute:
            lastComputedAt = guard.counter();
            if (restarts(++computed))
                this->run();
            return;
        }
    }
    void run_nested()
    {
        RecomputeGuard::Run nested(guard);
        EXPECT_EQ(nested.action(), Action::Skip);
    }
};

TEST(RecomputeGuard, TheHundredthNestedRunResetsTheMarginAndBacksOff)
{
    Chain chain;
    chain.restarts = [](int n) { return n < 100; }; // 99 runs inside each other start a 100th
    chain.run();
    ASSERT_EQ(chain.resets.size(), 1u);
    EXPECT_EQ(chain.resets[0], 100);
    EXPECT_EQ(chain.computed, 100); // the repeated run computes, at counter 96
    EXPECT_EQ(chain.lastComputedAt, 96);
    EXPECT_TRUE(chain.overflows.empty());
    EXPECT_EQ(chain.guard.counter(), 0);
    EXPECT_EQ(chain.guard.nesting(), 0);
}

TEST(RecomputeGuard, AnEndlessChainEndsInOneOverflowReport)
{
    Chain chain;
    chain.run();
    ASSERT_EQ(chain.overflows.size(), 1u);
    EXPECT_GE(chain.overflows[0], RecomputeGuard::kRunaway - RecomputeGuard::kBackOff);
    EXPECT_LE(chain.overflows[0], RecomputeGuard::kRunaway);
    EXPECT_FALSE(chain.resets.empty());
    EXPECT_EQ(chain.guard.counter(), 0);
    EXPECT_EQ(chain.guard.nesting(), 0);

    // and the window computes again afterwards
    RecomputeGuard::Run after(chain.guard);
    EXPECT_EQ(after.action(), Action::Compute);
}

TEST(RecomputeGuard, OverflowMessage)
{
    EXPECT_EQ(geometry::overflowMessage(97), "Please, use sensible values! [97]");
}

} // namespace
