/*
 * Exercises the general helpers: string hashes, searches in sorted lists, seeded shuffles, timed
 * waits and walks up the hierarchy. The list and hash tests are plain calls with worked results.
 * The wait tests run routines on a small component that notes when its wait ended, and the walks
 * use a chain of four objects from A down to D.
 */
#include "core/utilities/mw_utilities.hpp"

#include "core/objects/mw_behaviour.hpp"
#include "core/routines/mw_wait_for_seconds.hpp"
#include "core_fixture.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
namespace {

TEST(MWUtilities, HashesRunOverUtf16Units) {
    // The hash starts at 23 and multiplies by 31 before adding each unit: 23 * 31 + 97 = 810 for
    // "a", then 810 * 31 + 98 = 25208 for "ab".
    EXPECT_EQ(MWUtilities::Hash(""), 23u);
    EXPECT_EQ(MWUtilities::Hash("a"), 810u);
    EXPECT_EQ(MWUtilities::Hash("ab"), 25208u);
    EXPECT_EQ(MWUtilities::Hash("é"), 23u * 31u + 0xE9u) << "one unit, not two bytes";
    EXPECT_EQ(MWUtilities::Hash2("ab"), 25208);
}

struct Entry {
    int number;
    char name;
    bool operator==(const Entry&) const = default;
};
// Negative means the entry sorts before the wanted number, so the list must be in ascending order.
int ByNumber(const Entry& e, int n) {
    return e.number < n ? -1 : (e.number > n ? 1 : 0);
}

TEST(MWUtilities, BinarySearchRangesFindAndRemoveRunsOfEqualEntries) {
    const std::vector<Entry> list{{1, 'a'}, {2, 'b'}, {2, 'c'}, {2, 'd'}, {3, 'e'}};
    // The order shows the search: it lands on the middle entry c, then collects leftwards (b) and
    // rightwards (d). Callers can't expect list order.
    EXPECT_EQ(MWUtilities::BinarySearchRange(list, 2, ByNumber), (std::vector<Entry>{{2, 'c'}, {2, 'b'}, {2, 'd'}}));
    EXPECT_TRUE(MWUtilities::BinarySearchRange(list, 4, ByNumber).empty());

    struct Case {
        std::function<bool(const Entry&)> shouldRemove;
        bool breakAtFirst;
        std::string left;
    };
    // With breakAtFirst the entry removed is b, the first in list order, though the search above
    // reports c first. A predicate narrows the run, so only d goes in the last case.
    const Case cases[] = {
        {nullptr, true, "acde"},
        {nullptr, false, "ae"},
        {[](const Entry& e) { return e.name == 'd'; }, false, "abce"},
    };
    for (const Case& c : cases) {
        std::vector<Entry> copy = list;
        MWUtilities::BinarySearchRemove(copy, 2, ByNumber, c.shouldRemove, c.breakAtFirst);
        std::string left;
        for (const Entry& e : copy)
            left += e.name;
        EXPECT_EQ(left, c.left);
    }
    std::vector<Entry> copy = list;
    MWUtilities::BinarySearchRemove(copy, 9, ByNumber, {}, false);
    EXPECT_EQ(copy, list);
}

TEST(MWUtilities, SeededShufflesRepeatThemselves) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a, one{9};
    MWUtilities::Shuffle(a, 11);
    MWUtilities::Shuffle(b, 11);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    MWUtilities::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

class Waiter : public MWBehaviour {
public:
    // Negative until the wait is over, which is how the test sees that one is still running.
    float endedAt = -1;
    bool cancel = false;
    MWWaitForSeconds* wait = nullptr;
    Engine::Routine Wait(float seconds) {
        // The wait lives in the routine's own frame, so the pointer to it is good only while the
        // routine is suspended here.
        MWWaitForSeconds w(seconds, [this] { return cancel; });
        wait = &w;
        co_await w;
        wait = nullptr;
        endedAt = Engine::Time();
    }
};
MW_COMPONENT(Waiter, MWBehaviour);

using Waits = Testing::CoreTest;

TEST_F(Waits, EndAfterTheirTimeOrWhenBrokenOff) {
    auto& timed = Make("Timed").Add<Waiter>();
    auto& broken = Make("Broken").Add<Waiter>();
    auto& cancelled = Make("Cancelled").Add<Waiter>();
    Engine::StartRoutine(timed, timed.Wait(2));
    Engine::StartRoutine(broken, broken.Wait(5));
    Engine::StartRoutine(cancelled, cancelled.Wait(5));
    RunFor(0.5f);
    broken.wait->Break();
    cancelled.cancel = true;
    // Breaking off and cancelling take effect at the next poll, so a frame has to run before the
    // results show.
    Frames(1);
    EXPECT_NEAR(broken.endedAt, 0.5f, 0.02f);
    EXPECT_NEAR(cancelled.endedAt, 0.5f, 0.02f);
    EXPECT_LT(timed.endedAt, 0);
    RunFor(1.6f);
    EXPECT_GE(timed.endedAt, 2.f);
    EXPECT_LT(timed.endedAt, 2.f + 1.f / 60 + 1e-4f) << "at the first poll at or after its time";
}

TEST_F(Waits, HierarchyWalksStopWhereTold) {
    auto& a = Make("A");
    auto& b = Make("B", &a);
    auto& c = Make("C", &b);
    auto& d = Make("D", &c);
    std::string seen;
    MWUtilities::IterateParents(
        d.GetTransform(), [&](Engine::Transform& t) { seen += t.Owner().Name(); }, &b.GetTransform());
    // The walk begins above D and includes the stop object B, so A is not reached.
    EXPECT_EQ(seen, "CB");
    // Unlike that walk, the search by name begins with the object itself.
    EXPECT_EQ(MWUtilities::FindParent(d.GetTransform(), "D"), &d.GetTransform());
    EXPECT_EQ(MWUtilities::FindParent(d.GetTransform(), "A"), &a.GetTransform());
    EXPECT_EQ(MWUtilities::FindParent(d.GetTransform(), "Z"), nullptr);
    b.Add<Waiter>();
    a.Add<Waiter>();
    d.Add<Waiter>();
    // Both ends count: D and B have a Waiter, C has none, and A lies beyond the end.
    EXPECT_EQ(MWUtilities::CountComponentsParents<Waiter>(&d.GetTransform(), &b.GetTransform()), 2);
    EXPECT_EQ(MWUtilities::IterateParents<Waiter>(c.GetTransform(),
                                                  [](Engine::Transform& t) { return t.Owner().Name() != "B"; })
                  .Get(),
              nullptr)
        << "climbs only through accepted parents";
}

} // namespace
} // namespace Mirrowen::Core
