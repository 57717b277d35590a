// Objects found by id while thousands come and go, as a load of a full house makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/id_index.hpp"
#include "engine/object/object_table.hpp"
#include "engine/render/texture.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using ObjectIds = Testing::WorldTest;

TEST_F(ObjectIds, EveryLiveObjectIsFoundByItsIdAndNoGoneOne) {
    std::vector<Object*> live;
    std::vector<ObjectId> gone;
    for (int i = 0; i < 5000; ++i)
        live.push_back(new Texture());
    for (std::size_t i = 0; i < live.size(); i += 3) {
        gone.push_back(live[i]->Id());
        world.DestroyImmediate(*live[i]);
        live[i] = nullptr;
    }
    for (int i = 0; i < 5000; ++i)
        live.push_back(new Texture());
    std::size_t wrong = 0;
    for (Object* o : live)
        wrong += o && Object::FindById(o->Id()) != o;
    for (ObjectId id : gone)
        wrong += Object::FindById(id) != nullptr;
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(Object::FindById(0), nullptr);
}

// A load refills the slots its take-down emptied: whatever order thousands of objects went in, the objects made next
// take the lowest free slots one after another, and the table grows only once none is left.
TEST_F(ObjectIds, NewObjectsFillTheLowestFreeSlotsInOrder) {
    const ObjectTable& table = ObjectTable::Get();
    std::vector<Object*> made;
    for (int i = 0; i < 5000; ++i)
        made.push_back(new Texture());
    std::vector<std::uint32_t> emptied;
    for (std::uint32_t slot = 1; slot < table.Size(); ++slot)
        if (const Object* o = table.At(slot).object; o && std::ranges::find(made, o) != made.end() && slot % 3 != 0)
            emptied.push_back(slot);
    std::vector<Object*> going;
    for (const std::uint32_t slot : emptied)
        going.push_back(table.At(slot).object);
    std::ranges::shuffle(going, std::mt19937(11));
    for (Object* o : going)
        world.DestroyImmediate(*o);
    Frames();
    ASSERT_TRUE(std::ranges::all_of(emptied, [&](std::uint32_t slot) { return !table.At(slot).object; }));

    const std::uint32_t size = table.Size();
    std::uint32_t last = 0;
    std::size_t refilled = 0, outOfOrder = 0;
    while (refilled < emptied.size()) {
        const Object* o = new Texture();
        std::uint32_t slot = 1;
        while (slot < table.Size() && table.At(slot).object != o)
            ++slot;
        ASSERT_LT(slot, size) << "the table grew while " << emptied.size() - refilled << " emptied slots were free";
        outOfOrder += slot <= last;
        last = slot;
        refilled += std::ranges::binary_search(emptied, slot);
    }
    EXPECT_EQ(outOfOrder, 0u);
}

// Ids drawn from a narrow range are given, taken out and given again in any order, where ids handed out in order
// come and go in runs: pages fill, empty and are taken again, against a map that cannot get it wrong.
TEST(IdIndex, AgreesWithAMapOverRandomInsertsAndRemovals) {
    IdIndex index;
    std::unordered_map<ObjectId, Object*> expected;
    std::mt19937 random(7);
    std::uniform_int_distribution<ObjectId> ids(1, 6000);
    std::uniform_int_distribution<int> action(0, 2);
    std::size_t wrong = 0;
    for (int step = 0; step < 200000; ++step) {
        const ObjectId id = ids(random);
        auto* object = reinterpret_cast<Object*>(static_cast<std::uintptr_t>(step + 1) * 8);
        switch (action(random)) {
        case 0:
            index.Insert(id, object);
            expected[id] = object;
            break;
        case 1:
            index.Erase(id);
            expected.erase(id);
            break;
        default: {
            const auto it = expected.find(id);
            wrong += index.Find(id) != (it == expected.end() ? nullptr : it->second);
        }
        }
    }
    for (ObjectId id = 1; id <= 6000; ++id) {
        const auto it = expected.find(id);
        wrong += index.Find(id) != (it == expected.end() ? nullptr : it->second);
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(index.Size(), expected.size());
}

// A load makes its objects one after another and then walks them: neighbouring ids must lie in neighbouring entries,
// also when the new ids are far past those of what has lived since the start, which they must not pile up on.
TEST(IdIndex, IdsHandedOutTogetherLieTogether) {
    IdIndex index;
    auto* object = reinterpret_cast<Object*>(std::uintptr_t{64});
    for (ObjectId id = 1; id <= 20000; ++id)
        index.Insert(id, object);
    for (const ObjectId start : {20001, 5000000, 5000000 + 65536}) {
        constexpr ObjectId Batch = 10000;
        for (ObjectId id = start; id < start + Batch; ++id)
            index.Insert(id, object);
        int together = 0, far = 0;
        for (ObjectId id = start; id + 1 < start + Batch; ++id) {
            const std::size_t a = *index.PlaceOf(id), b = *index.PlaceOf(id + 1);
            together += b == a + 1;
            far += (b > a ? b - a : a - b) > 64 * 16;
        }
        EXPECT_GT(together, Batch * 9 / 10) << "from " << start;
        EXPECT_LT(far, Batch / 20) << "from " << start;
        for (ObjectId id = start; id < start + Batch; ++id)
            index.Erase(id);
    }
    EXPECT_EQ(index.Size(), 20000u);
    EXPECT_EQ(index.Find(19999), object);
    EXPECT_EQ(index.Find(5000001), nullptr);
}

// What the index keeps beside its entries (the count of live ids, the pages that hold one, the emptied pages kept)
// against each way they could go wrong: an id given twice, a removal of what is not there, the last id of a page
// going, a page taken again after it was emptied, ids on the edges of pages and shelves and of the id range.
TEST(IdIndex, ItsCountsAndPagesFollowEveryInsertAndRemoval) {
    struct Step {
        bool insert;
        ObjectId id;
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
        std::size_t size, pages, spare;
        std::vector<ObjectId> found, missing;
    };
    const std::vector<Case> cases = {
        {"an id given twice counts once", {{true, 7}, {true, 7}}, 1, 1, 0, {7}, {6, 8}},
        {"a removal of an id never given", {{true, 7}, {false, 8}, {false, 5000000}, {false, -5}}, 1, 1, 0, {7}, {8}},
        {"an id removed twice", {{true, 7}, {true, 8}, {false, 7}, {false, 7}}, 1, 1, 0, {8}, {7}},
        {"the last id of a page goes", {{true, 7}, {true, 600}, {false, 7}}, 1, 1, 1, {600}, {7}},
        {"an emptied page taken again holds only what is new",
         {{true, 1}, {true, 2}, {false, 1}, {false, 2}, {true, 3}},
         1,
         1,
         0,
         {3},
         {1, 2}},
        {"neighbours across the edge of a page", {{true, 511}, {true, 512}, {false, 511}}, 1, 1, 1, {512}, {511}},
        {"neighbours across the edge of a shelf",
         {{true, (1 << 20) - 1}, {true, 1 << 20}, {false, 1 << 20}},
         1,
         1,
         1,
         {(1 << 20) - 1},
         {1 << 20}},
        {"the ends of the id range",
         {{true, INT_MAX}, {true, INT_MIN}, {true, -2}},
         3,
         3,
         0,
         {INT_MAX, INT_MIN, -2},
         {INT_MAX - 1, INT_MIN + 1, -1, 0}},
    };
    for (const Case& c : cases) {
        IdIndex index;
        std::unordered_map<ObjectId, Object*> given;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            auto* object = reinterpret_cast<Object*>(static_cast<std::uintptr_t>(i + 1) * 8);
            if (step.insert) {
                index.Insert(step.id, object);
                given[step.id] = object;
            } else {
                index.Erase(step.id);
            }
        }
        EXPECT_EQ(index.Size(), c.size) << c.name;
        EXPECT_EQ(index.Pages(), c.pages) << c.name;
        EXPECT_EQ(index.SparePages(), c.spare) << c.name;
        for (const ObjectId id : c.found)
            EXPECT_EQ(index.Find(id), given[id]) << c.name << ": " << id;
        for (const ObjectId id : c.missing) {
            EXPECT_EQ(index.Find(id), nullptr) << c.name << ": " << id;
            EXPECT_FALSE(index.PlaceOf(id)) << c.name << ": " << id;
        }
    }
}

// A run of loads, each making a room's worth of objects and taking down the one before: the pages in use stay those
// of two rooms, and those the take-down empties are filled again rather than made afresh.
TEST(IdIndex, ARunOfLoadsKeepsToTwoRoomsOfPages) {
    IdIndex index;
    auto* object = reinterpret_cast<Object*>(std::uintptr_t{64});
    for (ObjectId id = 1; id <= 3000; ++id)
        index.Insert(id, object); // what lives from the start
    const std::size_t lasting = index.Pages();
    constexpr ObjectId Room = 60000;
    ObjectId next = 3001;
    for (int load = 0; load < 20; ++load) {
        for (ObjectId id = next; id < next + Room; ++id)
            index.Insert(id, object);
        if (load > 0)
            for (ObjectId id = next - Room; id < next; ++id)
                index.Erase(id);
        next += Room;
    }
    EXPECT_EQ(index.Size(), 3000u + Room);
    EXPECT_LE(index.Pages(), lasting + Room / 512 + 2);
    EXPECT_GT(index.SparePages(), 0u);
    EXPECT_EQ(index.Find(next - 1), object);
    EXPECT_EQ(index.Find(next - Room - 1), nullptr);
    EXPECT_EQ(index.Find(2999), object);
}

} // namespace
} // namespace Mirrowen::Engine
