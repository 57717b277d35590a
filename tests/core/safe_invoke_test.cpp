/*
 * Checks how lists of callbacks are run and how their failures and answers are combined.
 * SafeInvoke calls every subscriber, then raises a single failure as it was or several as one
 * aggregate. The predicates stop as soon as the answer is known, and InvokeEach makes its calls
 * only while its sequence is walked.
 */
#include "core/values/safe_invoke.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Mirrowen::Core {
namespace {

using Action = Multicast<void(int)>;

TEST(SafeInvoke, CallsEverySubscriberAndRaisesWhatFailedAfterwards) {
    struct Case {
        std::vector<bool> fails;
        int expectedInner; // -1: nothing raised, 0: the one failure itself, n: an aggregate of n
    };
    for (const Case& c :
         {Case{{false, false, false}, -1}, Case{{false, true, false}, 0}, Case{{false, true, true}, 2}}) {
        std::string calls;
        Action list;
        // Each subscriber writes its letter before it may throw, so the failing ones show up in
        // calls too.
        for (std::size_t i = 0; i < c.fails.size(); ++i)
            list.push_back([&, i](int v) {
                calls += static_cast<char>('A' + i);
                if (c.fails[i])
                    throw std::runtime_error(std::string(1, static_cast<char>('A' + i)) + std::to_string(v));
            });
        try {
            ActionExtensions::SafeInvoke(list, 7);
            // Reached only if nothing was raised, so a failure that got lost is caught here.
            EXPECT_EQ(c.expectedInner, -1);
        } catch (const AggregateError& e) {
            // In the last case B and C fail, so the aggregate holds two errors and the first one
            // reads "B7", from the letter and the argument 7.
            ASSERT_EQ(static_cast<int>(e.Inner().size()), c.expectedInner);
            try {
                std::rethrow_exception(e.Inner()[0]);
            } catch (const std::runtime_error& first) {
                EXPECT_STREQ(first.what(), "B7"); // in the order they occurred
            }
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.expectedInner, 0);
            EXPECT_STREQ(e.what(), "B7");
        }
        EXPECT_EQ(calls, "ABC");
    }
    EXPECT_NO_THROW(ActionExtensions::SafeInvoke(Action{}, 1));
}

TEST(SafeInvoke, SubscribersChangingTheListDoNotChangeThePass) {
    Action list;
    int added = 0;
    // The first subscriber appends and the second erases the first, both during the pass. Walking
    // the live vector would break here, as both changes invalidate its iterators. The new
    // subscriber must not run in this pass, so added stays 0.
    list.push_back([&](int) { list.push_back([&](int) { ++added; }); });
    list.push_back([&](int) { list.erase(list.begin()); });
    ActionExtensions::SafeInvoke(list, 0);
    EXPECT_EQ(added, 0);
}

TEST(Predicates, AllTrueAndAllFalseStopAtTheFirstAnswerThatDecides) {
    int thirdCalls = 0;
    // The second answer settles AllTrue, so the third callback must not be asked. The same holds
    // for AllFalse with noYes, and thirdCalls checks both at the end.
    const Multicast<bool()> yesNo = {[] { return true; }, [] { return false; }, [&] { return ++thirdCalls > 0; }};
    // An empty list satisfies AllTrue and, further down, AllFalse as well.
    EXPECT_TRUE(FuncExtensions::AllTrue(Multicast<bool()>{}));
    EXPECT_FALSE(FuncExtensions::AllTrue(yesNo));
    const Multicast<bool()> noYes = {[] { return false; }, [] { return true; }, [&] { return ++thirdCalls > 0; }};
    EXPECT_TRUE(FuncExtensions::AllFalse(Multicast<bool()>{}));
    EXPECT_TRUE(FuncExtensions::AllFalse(Multicast<bool()>{[] { return false; }, [] { return false; }}));
    EXPECT_FALSE(FuncExtensions::AllFalse(noYes));
    EXPECT_EQ(thirdCalls, 0);
    // With arguments, as sockets ask their receive checks.
    const Multicast<bool(int, int)> fits = {[](int a, int b) { return a < b; }};
    EXPECT_TRUE(FuncExtensions::AllTrue(fits, 1, 2));
}

TEST(Predicates, InvokeEachCallsNothingUntilWalkedAndEachWalkStartsAfresh) {
    int calls = 0;
    const Multicast<int()> each = {[&] { return ++calls, 1; }, [&] { return ++calls, 2; }};
    auto sequence = FuncExtensions::InvokeEach(each);
    EXPECT_EQ(calls, 0);
    std::vector<int> got;
    for (int v : sequence)
        got.push_back(v);
    // The second walk calls the subscribers again and reuses no results: two walks over two
    // callbacks make four calls.
    for (int v : sequence)
        got.push_back(v);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(calls, 4);
}

} // namespace
} // namespace Mirrowen::Core
