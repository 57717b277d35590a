// Objects found by id while thousands come and go, as a load of a full house makes them.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "engine/object/id_index.hpp"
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

// Ids drawn from a narrow range collide all the time, which ids handed out in order rarely do: every run of
// neighbours that a removal must close up is exercised, against a map that cannot get it wrong.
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

} // namespace
} // namespace Mirrowen::Engine
