// Objects made together lie together, and a block goes back to the heap with the last object in it and not before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/object/made_together.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

template <std::size_t Size>
class Filler : public Object {
public:
    Filler() = default;
    unsigned char bytes[Size] = {};
};
using Small = Filler<200>;
using Large = Filler<100000>; // more than a block is meant to hold many of

class alignas(64) Aligned : public Object {
public:
    Aligned() = default;
    unsigned char bytes[40] = {};
};

bool AlignedTo(const void* p, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

// Makes objects until one lands in a block other than the one before it; that one is last.
std::vector<Object*> MakeUntilABlockOpens() {
    std::vector<Object*> made{new Small};
    for (;;) {
        made.push_back(new Small);
        if (MadeTogetherBlocks::BlockOf(made.back()) != MadeTogetherBlocks::BlockOf(made[made.size() - 2]))
            return made;
    }
}

class MadeTogetherTest : public Testing::WorldTest {
protected:
    void SetUp() override {
        if (!MadeTogetherBlocks::Enabled())
            GTEST_SKIP() << "this build takes every object from the heap";
    }
};

TEST_F(MadeTogetherTest, ObjectsMadeInAScopeLieInOrderAndTheRestComeFromTheHeap) {
    std::vector<Object*> inside;
    Object* before = new Small;
    Object *large = nullptr, *aligned = nullptr;
    {
        const MadeTogether together;
        const std::vector<Object*> opening = MakeUntilABlockOpens(); // so that what follows lies in one block
        for (Object* o : opening)
            if (o != opening.back())
                delete o;
        inside.push_back(opening.back());
        for (int i = 0; i < 2; ++i)
            inside.push_back(new Small);
        {
            const MadeTogether nested;
            inside.push_back(new Small);
        }
        inside.push_back(new Small);
        large = new Large;
        aligned = new Aligned;
    }
    Object* after = new Small;
    auto* apart = new Aligned;
    for (std::size_t i = 1; i < inside.size(); ++i) // one after another, the prefix between them
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(inside[i]) - reinterpret_cast<std::uintptr_t>(inside[i - 1]),
                  (sizeof(Small) + 15) / 16 * 16 + 16)
            << i;
    for (Object* o : inside)
        EXPECT_NE(MadeTogetherBlocks::BlockOf(o), nullptr);
    EXPECT_EQ(MadeTogetherBlocks::BlockOf(aligned), MadeTogetherBlocks::BlockOf(inside[0]));
    for (Object* heap : {before, after, large, static_cast<Object*>(apart)})
        EXPECT_EQ(MadeTogetherBlocks::BlockOf(heap), nullptr);
    EXPECT_TRUE(AlignedTo(aligned, 64));
    EXPECT_TRUE(AlignedTo(apart, 64));
    for (Object* o : inside)
        delete o;
    for (Object* o : {before, after, large, aligned, static_cast<Object*>(apart)})
        delete o;
}

// A whole block of objects, and the one that opened the block after it: the whole block is handed back exactly when
// its last object goes, whatever the order of the frees, and the block being filled stays even when empty.
TEST_F(MadeTogetherTest, AFullBlockGoesWithItsLastObjectWhateverTheOrderOfFrees) {
    enum class Order { Forward, Backward, LastMadeFirst, NextBlockEmptiedBeforeTheLast };
    for (const Order order :
         {Order::Forward, Order::Backward, Order::LastMadeFirst, Order::NextBlockEmptiedBeforeTheLast}) {
        SCOPED_TRACE(static_cast<int>(order));
        const MadeTogether together;
        std::vector<Object*> before = MakeUntilABlockOpens();
        std::vector<Object*> block{before.back()};
        before.pop_back();
        std::vector<Object*> rest = MakeUntilABlockOpens();
        Object* next = rest.back();
        rest.pop_back();
        block.insert(block.end(), rest.begin(), rest.end());
        for (Object* o : before)
            delete o;
        const std::size_t live = MadeTogetherBlocks::Live(), spare = MadeTogetherBlocks::Spare();
        const void* emptied = MadeTogetherBlocks::BlockOf(block.front());
        if (order == Order::Backward)
            std::reverse(block.begin(), block.end());
        if (order == Order::LastMadeFirst || order == Order::NextBlockEmptiedBeforeTheLast)
            std::rotate(block.begin(), block.end() - 1, block.end());
        for (std::size_t i = 0; i < block.size(); ++i) {
            if (order == Order::NextBlockEmptiedBeforeTheLast && i + 1 == block.size()) {
                delete next;
                next = nullptr;
            }
            EXPECT_EQ(MadeTogetherBlocks::Live(), live) << "handed back before its last object, at " << i;
            delete block[i];
        }
        EXPECT_EQ(MadeTogetherBlocks::Live(), live - 1);
        EXPECT_EQ(MadeTogetherBlocks::Spare(), spare + 1) << "kept for the next block to be filled";
        const std::vector<Object*> again = MakeUntilABlockOpens();
        EXPECT_EQ(MadeTogetherBlocks::BlockOf(again.back()), emptied) << "the block emptied last is filled next";
        EXPECT_EQ(MadeTogetherBlocks::Spare(), spare);
        for (Object* o : again)
            delete o;
        delete next;
    }
}

// Fills `count` blocks in a scope of their own: the objects of each, and the block they lie in.
struct Room {
    std::vector<std::vector<Object*>> blocks;
    std::vector<const void*> places;
};
Room MakeRoom(std::size_t count) {
    Room room;
    const MadeTogether together;
    std::vector<Object*> carried = MakeUntilABlockOpens(); // the block filled before is no one's
    for (Object* o : carried)
        if (o != carried.back())
            delete o;
    carried = {carried.back()};
    while (room.blocks.size() < count) {
        std::vector<Object*> more = MakeUntilABlockOpens();
        Object* next = more.back();
        more.pop_back();
        more.insert(more.begin(), carried.begin(), carried.end());
        room.places.push_back(MadeTogetherBlocks::BlockOf(more.front()));
        room.blocks.push_back(std::move(more));
        carried = {next};
    }
    delete carried.front(); // the block being filled stays open, and is no one's either
    return room;
}
void Free(Room& room, bool backward) {
    if (backward)
        std::reverse(room.blocks.begin(), room.blocks.end());
    for (std::vector<Object*>& block : room.blocks)
        for (Object* o : block)
            delete o;
    room.blocks.clear();
}

// Emptied blocks are kept for the room that replaces the one freed: as many as are still in use, and 64 whatever is
// in use; those emptied longest ago go back to the heap. They are handed out the last emptied first, so that a room
// fills first the blocks whose lines its take-down has just read.
TEST_F(MadeTogetherTest, EmptiedBlocksAreKeptForTheRoomInUseAndHandedOutLastEmptiedFirst) {
    struct Case {
        const char* what;
        std::size_t freed, standing;
        bool backward;
        std::size_t kept;
    };
    const Case cases[] = {
        {"a room freed with nothing else in use", 80, 0, false, 64},
        {"a room freed while a smaller one stands", 80, 20, false, 64},
        {"a room freed while the one replacing it stands", 80, 80, false, 80},
        {"the same, freed last block first", 80, 80, true, 80},
        {"a small room freed", 5, 0, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room standing = MakeRoom(c.standing);
        MadeTogetherBlocks::GiveBackSpare(); // what earlier cases kept
        Room freed = MakeRoom(c.freed);
        std::vector<const void*> emptied = freed.places; // in the order they are emptied
        if (c.backward)
            std::reverse(emptied.begin(), emptied.end());
        Free(freed, c.backward);
        EXPECT_EQ(MadeTogetherBlocks::Spare(), c.kept);
        // The next room's first block closes the one left open, which, emptied, is kept too and handed out first.
        Room next = MakeRoom(c.kept);
        EXPECT_LE(MadeTogetherBlocks::Spare(), 1u) << "the next room filled the kept blocks";
        std::vector<const void*> handed;
        for (const void* place : next.places)
            if (std::find(emptied.begin(), emptied.end(), place) != emptied.end())
                handed.push_back(place);
        // All but at most one of the kept, the last emptied first.
        ASSERT_GE(handed.size() + 1, c.kept);
        handed.resize(c.kept - 1);
        EXPECT_EQ(handed, std::vector<const void*>(emptied.rbegin(),
                                                   emptied.rbegin() + static_cast<std::ptrdiff_t>(c.kept - 1)))
            << "the last emptied first";
        Free(next, false);
        Free(freed, false);
        Free(standing, false);
    }
}

// What the world destroys goes through the same frees: the blocks of a tree made together go back once its memory
// goes, and not while its parts must still be readable, to the end of the frame of their destruction.
TEST_F(MadeTogetherTest, ATreeMadeTogetherIsReadableUntilItsMemoryGoes) {
    std::vector<SceneObject*> toys;
    std::set<const void*> blocks;
    {
        const MadeTogether together;
        for (int i = 0; i < 1000; ++i) {
            auto* toy = new SceneObject("Toy" + std::to_string(i));
            toy->Add<Rigidbody2D>();
            toys.push_back(toy);
            for (const Object* part :
                 {static_cast<const Object*>(toy), static_cast<const Object*>(toy->Components()[0]),
                  static_cast<const Object*>(toy->Components()[1])}) {
                ASSERT_NE(MadeTogetherBlocks::BlockOf(part), nullptr) << i;
                blocks.insert(MadeTogetherBlocks::BlockOf(part));
            }
        }
    }
    ASSERT_GE(blocks.size(), 3u);
    const std::size_t live = MadeTogetherBlocks::Live();
    std::vector<Ref<SceneObject>> refs(toys.begin(), toys.end());
    for (SceneObject* toy : toys)
        world.DestroyImmediate(*toy);
    for (std::size_t i = 0; i < toys.size(); ++i)
        EXPECT_EQ(refs[i].Resident(), toys[i]) << "kept to the end of the frame";
    EXPECT_EQ(MadeTogetherBlocks::Live(), live);
    Frames(1);
    for (const Ref<SceneObject>& r : refs)
        EXPECT_EQ(r.Resident(), nullptr);
    EXPECT_EQ(MadeTogetherBlocks::Live(), live - (blocks.size() - 1)) << "all but the one being filled";
}

} // namespace
} // namespace Mirrowen::Engine
