// Shifters lay what is dropped into a socket into slots, by real touches: nearest to the drop, in turn, or at
// random; a lifted socket limit comes back after each drop, a full shifter shuts the socket to its objects, and a
// slot survives a save and load through the object's saved fields.
#include <gtest/gtest.h>

#include <set>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/sockets/socket_slots.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Holder = MWEShifterDataHolder;

// Sets up one shifter with three slots, drops toys on the shelf it serves and checks which slot
// each one takes and what becomes of the shelf's contents. Wake() makes the data holder and comes
// before Shelf(), which builds the room; the toys then find their shifter through its ID. The
// holder is not part of the room, so the fixture has to shut it down and destroy it itself.
class Shifters : public ExtensionsTest {
protected:
    ~Shifters() override {
        // The holder is null when a test has already taken it down. Clearing the shared Instance
        // afterwards keeps the next test from reaching a destroyed holder.
        if (holder) {
            holder->HandleDisable();
            Engine::DestroyImmediate(*holder);
        }
        Holder::Instance = nullptr;
    }
    // One shifter of three slots, 2 apart, for sockets tagged Room\Shelf.
    void Wake(Holder::OrderingStyle style, bool keepInSocket) {
        holder = new Holder();
        Holder::Shifter s;
        s.uniqueID = 7;
        s.name = "shelf row";
        s.orderingStyle = style;
        s.keepInSocket = keepInSocket;
        s.socketTag.name = "Room\\Shelf";
        for (float x : {-2.f, 0.f, 2.f})
            s.modules.push_back({{x, 0}, 15, 0.8f, Core::FlipDirection::None, {}});
        // The shifter is copied into the list, so it must be complete by this line, and
        // HandleAwake runs only once the list is filled.
        holder->shifters.push_back(s);
        holder->HandleAwake();
    }
    static std::string Toy(const std::string& name, float x) {
        // Only shifter 7 exists here, so the toy's first ID, 3, matches nothing and must be passed
        // over without stopping the search.
        return "    - name: " + name + "\n      at: [" + std::to_string(x) + R"(, 0.3]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {socketTags: [{socketTag: {name: Room\Shelf}}]}
      MWEDraggableShifter: {shifterIDs: [3, 7]}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🧸"}}]}
)";
    }
    void Shelf(int capacity, int toys) {
        std::string floor = "  children:\n";
        for (int i = 0; i < toys; ++i)
            floor += Toy("T" + std::to_string(i), -6 + 1.2f * i);
        // The shelf hangs under a wall so that a toy freed beside the socket has a parent that can
        // be checked: it must end up as a child of Wall.
        Room(R"(
- name: Wall
  children:
    - name: Shelf
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [6, 1.5], isTrigger: true}
      MWSocket: {socketTag: {name: Room\Shelf}, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true, maxAcceptedItems: )" +
                 std::to_string(capacity) + "}\n",
             floor);
    }
    // The lookup works only while the toy is a child of the floor. The tests that move several
    // toys therefore collect pointers first and hide this method behind a local T that reads from
    // them.
    MWEDraggableShifter& T(int i) { return *Find("Floor/T" + std::to_string(i)).Get<MWEDraggableShifter>(); }
    MWSocket& TheShelf() { return *Find("Wall/Shelf").Get<MWSocket>(); }
    static MWEDraggableShifter& Of(MWDraggableObject& d) { return *d.Get<MWEDraggableShifter>(); }

    Holder* holder = nullptr;
};

TEST_F(Shifters, NearestSlotsTakeThreeFreedThingsAndAFullShifterShutsTheSocket) {
    Wake(Holder::OrderingStyle::Nearest, false);
    Shelf(1, 4);
    MWEDraggableShifter* toys[] = {&T(0), &T(1), &T(2), &T(3)};
    auto T = [&](int i) -> MWEDraggableShifter& { return *toys[i]; };
    // The slots lie at x -2, 0 and 2, so a drop at 1.8 is nearest to slot 2, one at -1.7 to slot 0
    // and one at 0.2 to slot 1.
    const float xs[] = {1.8f, -1.7f, 0.2f};
    const int slots[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MWEDraggableShifter& t = T(i);
        Carry(t.WorldPosition(), {xs[i], 2});
        EXPECT_EQ(t.inModule, slots[i]);
        EXPECT_EQ(t.selectedSocket.Get(), &TheShelf());
        // The socket accepts a single item, yet three toys pass through it, because keepInSocket
        // is false and each one is let out again once it has its slot.
        EXPECT_FALSE(TheShelf().Contains(*t.Draggable())) << "freed beside the socket";
        EXPECT_EQ(t.GetTransform().Parent(), &Find("Wall").GetTransform());
        EXPECT_NEAR(t.WorldPositionX(), -2.f + 2.f * static_cast<float>(slots[i]), 1e-3f);
        EXPECT_NEAR(t.WorldPositionY(), 2, 1e-3f);
        EXPECT_NEAR(t.Draggable()->Sprites()->GetTransform().LocalEulerAngles().z, 15, 1e-3f);
        EXPECT_EQ(TheShelf().maxAcceptedItems, 1) << "the lifted limit is back";
    }
    // The 0 is the shifter's place in the holder's list, not its uniqueID, which is 7.
    EXPECT_TRUE(holder->IsShifterFull(TheShelf(), 0));
    Carry(T(3).WorldPosition(), {0, 2});
    EXPECT_EQ(T(3).inModule, -1);
    EXPECT_FALSE(TheShelf().Contains(*T(3).Draggable())) << "a full shifter's socket ignores its objects";
}

TEST_F(Shifters, InTurnTheRowClosesUpWhenOneIsTakenAndRandomFillsEveryFreeSlot) {
    for (auto style : {Holder::OrderingStyle::Sequential, Holder::OrderingStyle::Random}) {
        const bool sequential = style == Holder::OrderingStyle::Sequential;
        SCOPED_TRACE(sequential ? "in turn" : "at random");
        Wake(style, true);
        Shelf(-1, 4);
        MWEDraggableShifter* toys[] = {&T(0), &T(1), &T(2), &T(3)};
        auto T = [&](int i) -> MWEDraggableShifter& { return *toys[i]; };
        std::set<int> taken;
        for (int i = 0; i < 3; ++i) {
            // Every toy is dropped at x 2, right at slot 2, so filling 0, 1, 2 in turn cannot come
            // from nearness.
            Carry(T(i).WorldPosition(), {2, 2});
            EXPECT_TRUE(TheShelf().Contains(*T(i).Draggable())) << "kept as the socket's content";
            if (sequential) {
                EXPECT_EQ(T(i).inModule, i);
            }
            taken.insert(T(i).inModule);
        }
        // The random order itself is not checked, only that three drops gave three different slots
        // and left none free.
        EXPECT_EQ(taken, (std::set<int>{0, 1, 2}));
        if (sequential) {
            Carry(T(1).WorldPosition(), {-4, -1});
            EXPECT_EQ(T(1).inModule, -1);
            EXPECT_EQ(T(2).inModule, 1) << "the one behind moved down";
            EXPECT_NEAR(T(2).WorldPositionX(), 0, 1e-3f);
            // The drop is at slot 0's position, but the row has closed up to slots 0 and 1, so the
            // new toy gets slot 2.
            Carry(T(3).WorldPosition(), {-2, 2});
            EXPECT_EQ(T(3).inModule, 2);
        }
        // The next round wakes a new holder and builds a new room, so the old ones go first. The
        // null pointer keeps the destructor from destroying this holder again if the test stops
        // early.
        holder->HandleDisable();
        Engine::DestroyImmediate(*holder);
        holder = nullptr;
        Engine::DestroyImmediate(Find("Wall"));
        Engine::DestroyImmediate(Find("Floor"));
    }
}

TEST_F(Shifters, ASlotOutlivesASaveAndLoad) {
    Wake(Holder::OrderingStyle::Nearest, true);
    Shelf(-1, 2);
    MWEDraggableShifter& t = T(0);
    Carry(t.WorldPosition(), {1.9f, 2});
    ASSERT_EQ(t.inModule, 2);
    // The save stores the object beside its socket, with its slot in its fields.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(TheShelf().Contains(*t.Draggable()));
    EXPECT_EQ(t.GetTransform().Parent(), &Find("Wall").GetTransform());
    const Engine::TypeInfo& type = Engine::TypeOf<MWEDraggableShifter>();
    for (const char* field : {"selectedSocket", "inShifter", "inModule"})
        EXPECT_NE(type.FindField(field), nullptr) << field << " is saved";
    // The toy is moved away from its slot, so the x of 2 checked after loading can only come from
    // the slot being applied again.
    t.GetTransform().SetPosition({-5, 0, 0});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(TheShelf().Contains(*t.Draggable()));
    EXPECT_EQ(t.inModule, 2);
    EXPECT_NEAR(t.WorldPositionX(), 2, 1e-3f);
    // The pointer is checked with ASSERT because the next line follows it, and an EXPECT would let
    // the test run on into a null.
    ASSERT_NE(holder->References(TheShelf(), 0), nullptr);
    EXPECT_EQ(holder->References(TheShelf(), 0)->size(), 1u) << "it counts for fullness";
    EXPECT_FALSE(holder->IsEmptyNode(TheShelf(), 0, 2));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
