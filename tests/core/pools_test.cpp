/*
 * Checks the containers that save allocations or track objects without owning them: the shared
 * list pool, the generic object pool, the component iterators and the two databases. Values are
 * chosen so that each item can be recognised when it comes back, by its capacity, its number or
 * its owner. The list pool is static, so its test clears it before counting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/pools/components_iterator.hpp"
#include "core/pools/object_databases.hpp"
#include "core/pools/object_list_pool.hpp"
#include "core/pools/object_pool.hpp"
#include "core_fixture.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
namespace {

class Leaf : public Engine::Behaviour {};
MW_COMPONENT(Leaf, Engine::Behaviour);

TEST(ObjectListPool, GrowsByDoublingAndHandsBackTheLastReturnedFirst) {
    ObjectListPool::Clear();
    std::vector<const Engine::Object*> storage; // tells the lists apart by their storage
    for (int i = 0; i < 33; ++i) {
        ObjectListPool::List list;
        // Each list gets a capacity of its own, 100 to 132, which identifies it when rented. The
        // element pushed next shows that a returned list comes back emptied.
        list.reserve(static_cast<std::size_t>(100 + i));
        list.push_back(nullptr);
        ObjectListPool::Return(std::move(list));
    }
    EXPECT_EQ(ObjectListPool::Capacity(), 64);
    EXPECT_EQ(ObjectListPool::Count(), 33);
    // Rents in reverse, as the last list returned, with capacity 132, must come out first. The
    // lists are not given back, so the pool is empty afterwards and the next rent makes a fresh
    // one.
    for (int i = 32; i >= 0; --i) {
        const ObjectListPool::List list = ObjectListPool::Rent();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.capacity(), static_cast<std::size_t>(100 + i)) << "keeps its grown storage";
    }
    EXPECT_EQ(ObjectListPool::Rent().capacity(), static_cast<std::size_t>(ObjectListPool::DefaultCapacity));
}

TEST(ObjectPool, ReusesWhatComesBackAndHandlesReturnOnce) {
    int made = 0, cleaned = 0;
    ObjectPool<int> pool([&] { return ++made; }, [&](int&) { ++cleaned; });
    EXPECT_EQ(pool.GetObject(), 1);
    EXPECT_EQ(pool.GetObject(), 2);
    pool.PutObject(7);
    EXPECT_EQ(pool.GetObject(), 7);
    {
        int* item = nullptr;
        // The pool is empty here, so the factory makes 3. Two calls to Dispose and the end of the
        // scope still return it once: cleaned is 2, one for the 7 and one for this item.
        auto handle = pool.Get(item);
        EXPECT_EQ(*item, 3);
        handle.Dispose();
        handle.Dispose();
    }
    EXPECT_EQ(pool.Stored(), 1u);
    EXPECT_EQ(cleaned, 2);
    EXPECT_THROW(ObjectPool<int>(nullptr), std::invalid_argument);
}

using Pools = Testing::CoreTest;

TEST_F(Pools, IteratorsBorrowTheirListsAndGatherSeveralObjects) {
    LoadScene(R"(
- name: A
  Leaf: [{}, {}]
  children:
    - {name: Off, active: false, Leaf: {}}
- {name: B, Leaf: [{}, {}]}
)");
    ComponentsIterator<Leaf> it(Find("A"), true, false, false);
    EXPECT_EQ(it.GetCount(), 2);
    // A new search replaces the former result: the count is 3, A's two leaves and the one on its
    // hidden child, not 5.
    it.Search(Find("A"), true, true, false);
    EXPECT_EQ(it.GetCount(), 3);
    const Ref<Leaf> off = Find("A/Off").Get<Leaf>();
    EXPECT_EQ(it.IndexOf(off.Get()), 2);
    it.Reverse();
    EXPECT_EQ(it.IndexOf(off.Get()), 0);
    it.Dispose();
    EXPECT_EQ(it.GetCount(), 0);
    EXPECT_THROW(it.Reverse(), std::logic_error);

    ComponentsIterator<Leaf> both;
    {
        // The inserter collects across calls and is closed by its scope before the result is read.
        // B was inserted first, so its leaves lead although A comes first in the scene.
        auto inserter = both.GetInserter();
        inserter.Insert(Find("B"), true, false, false);
        inserter.Insert(Find("A"), false, false, false);
    }
    ASSERT_EQ(both.GetCount(), 4);
    EXPECT_EQ(&both[0]->Owner(), &Find("B"));
}

TEST_F(Pools, DatabasesForgetWhatIsGone) {
    WeakObjectDatabase<Leaf> db;
    int added = 0, removed = 0;
    db.ObjectAdded.Add(nullptr, [&](Ref<Leaf>) { ++added; });
    db.ObjectRemoved.Add(nullptr, [&](Ref<Leaf>) { ++removed; });
    auto& a = Make("A").Add<Leaf>();
    auto& b = Make("B").Add<Leaf>();
    db.Add(&a);
    // The second Add of the same object is ignored and raises no event, so three calls count as
    // two. Removing a leaf that was never added is silent too.
    db.Add(&a);
    db.Add(&b);
    db.Remove(&Make("C").Add<Leaf>());
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 0);
    Engine::Destroy(b.Owner());
    Frames(1);
    EXPECT_EQ(db.GetObjects().size(), 1u);
    EXPECT_EQ(removed, 0) << "forgotten silently";

    ObjectDatabase<int> plain;
    auto one = std::make_shared<int>(1), three = std::make_shared<int>(3);
    plain.Register(one);
    // Nothing else holds this pointer, so the object dies when the statement ends; the database
    // does not keep its entries alive.
    plain.Register(std::make_shared<int>(2));
    plain.Register(three);
    const auto alive = plain.GetAllAlive();
    ASSERT_EQ(alive.size(), 2u);
    EXPECT_EQ(*alive[0], 3) << "newest first";
    EXPECT_EQ(plain.Size(), 2u);
}

} // namespace
} // namespace Mirrowen::Core
