// A cell's door and its keys under real touches: only the station's two keys go into the lock, only a key lets the
// shut door be tapped open, the key is stuck while the door is open, a shut ground-floor cell takes no poster, and
// closing freezes what lies on the cell's floor.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/ground_floor/cell_door.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Sets up one cell door with its lock, floor, poster place and loose things, then drives it by
// carrying keys and tapping, and checks the door's colliders, pictures and physics. Build puts
// three of these frame entries under the door and fills the shared door and lock references, so it
// comes first in each test. A key in the lock turns on the shut frame's tap area; a tap then swaps
// the frames and changes the floor, the key's collider and the poster place. Load behaviour is
// checked by raising the Loaded hook on the running room.
std::string Frame(const char* name, bool active, bool tappable) {
    std::string s = std::string("    - {name: ") + name + ", layer: 8, active: " + (active ? "true" : "false");
    if (tappable)
        s += std::string(", BoxCollider2D: {size: [1.5, 3.9], isTrigger: true, enabled: ") +
             (std::string(name) == "Open" ? "true" : "false") + "}";
    return s + ", children: [{name: Key picture, SpriteRenderer: {sprite: \"emoji:🔑\", enabled: false}}]}\n";
}

class CellDoor : public LocationTest {
protected:
    // The room name goes into the door's RoomName and decides whether a shut door also shuts the
    // poster place.
    void Build(const char* room = "GroundFloorRoom") {
        // The Door object's own collider stands for the bars, while the Shut and Open frames carry
        // separate tap areas; Shut's starts disabled and Open's enabled. The Half frame has none.
        // The Spoon carries both the key and the poster tag, so a refusal by the lock cannot come
        // from a missing tag.
        const std::string yaml = std::string(R"(
- name: Door
  at: [-1, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 3.9]}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
  MWCPoliceCellDoor: {state0: ./Shut, state1: ./Half, state2: ./Open, coll: /Cell floor, posterSocket: /Poster place, socket: /Lock, room: {RoomName: )") +
                                 room + "}}\n  children:\n" + Frame("Shut", true, true) + Frame("Half", false, false) +
                                 Frame("Open", false, true) + R"(
- {name: Lock, use: toys/socket, at: [1.5, 0], with: {id: 67205, tag: Police\Key, size: [0.9, 1.1]}}
- {name: Poster place, use: toys/socket, at: [4, 1], with: {id: 67207, tag: Police\Poster, size: [1.6, 1.8]}}
- {name: Cell floor, at: [2, -1], layer: 9, EdgeCollider2D: {points: [[0, 0], [3, 0]], isTrigger: true}, MWPlacementCollider: {}}
- {name: 105_others_keys, use: toys/draggable, at: [-5, -2.8], with: {id: 67203, size: [0.9, 0.6], picture: "emoji:🔑", tags: [{socketTag: {name: Police\Key}}]}}
- {name: 105_others_keys_2, use: toys/draggable, at: [-3.5, -2.8], with: {id: 67204, size: [0.9, 0.6], picture: "emoji:🔑", tags: [{socketTag: {name: Police\Key}}]}}
- {name: Spoon, use: toys/draggable, at: [5, -2.8], with: {id: 67299, size: [0.9, 0.6], picture: "emoji:🥄", tags: [{socketTag: {name: Police\Key}}, {socketTag: {name: Police\Poster}}]}}
- {name: Poster, use: toys/draggable, at: [3, -2.8], with: {id: 67209, size: [1, 1], picture: "emoji:🖼️", tags: [{socketTag: {name: Police\Poster}}]}}
)";
        Room(yaml);
        door = Find("Door").Get<MWCPoliceCellDoor>();
        lock = Find("Lock").Get<MWSocket>();
        RunFor(0.3f);
    }
    void CarryThing(const char* name, Vec2 to) { Carry(Thing(name).WorldPosition(), to); }
    bool Shows(const char* path) { return Find(path).ActiveSelf(); }
    // The floor is passable while its collider is a trigger and solid otherwise, so the answer is
    // the trigger flag reversed.
    bool FloorSolid() { return !Find("Cell floor").Get<Engine::EdgeCollider2D>()->IsTrigger(); }
    bool TapArea() { return Find("Door/Shut").Get<Engine::BoxCollider2D>()->Enabled(); }
    // Reads the renderer's own flag, which can be checked on a frame that is not the one showing.
    bool KeyPicture(const char* frame) {
        return Find(std::string("Door/") + frame + "/Key picture").Get<Engine::SpriteRenderer>()->Enabled();
    }
    Ref<MWCPoliceCellDoor> door;
    Ref<MWSocket> lock;
};

TEST_F(CellDoor, TheLockTakesTheTwoKeysAndNothingElse) {
    Build();
    CarryThing("Spoon", {1.5f, 0});
    EXPECT_EQ(lock->Count(), 0) << "a spoon with the key's tag is still no key";
    for (const char* key : {"105_others_keys", "105_others_keys_2"}) {
        CarryThing(key, {1.5f, 0});
        EXPECT_TRUE(lock->Contains(Thing(key))) << key;
        // The first key is taken out again so that the second one also meets an empty lock.
        lock->Remove(Thing(key));
        Frames(2);
    }
}

TEST_F(CellDoor, OnlyAKeyOpensItAndStaysStuckWhileItIsOpen) {
    Build();
    EXPECT_FALSE(TapArea());
    Tap({-1, 1});
    // The door opens within 0.3 seconds further down, so half a second is enough for a wrongly
    // accepted tap to show.
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Door/Shut")) << "without a key the shut door takes no tap";

    CarryThing("105_others_keys", {1.5f, 0});
    MWDraggableObject& key = Thing("105_others_keys");
    ASSERT_TRUE(lock->Contains(key));
    EXPECT_TRUE(TapArea());
    EXPECT_TRUE(KeyPicture("Shut"));
    // The key stays in the socket but its sprites shrink to almost nothing, and the picture on the
    // door's frame is seen in its place.
    EXPECT_LT(key.Sprites()->GetTransform().LocalScale().x, 0.01f) << "the key has gone into the lock";

    Tap({-1, 1});
    // These checks run before any further time passes: the opened flag, the solid floor and the
    // stuck key come with the tap, not with the end of the animation.
    EXPECT_TRUE(door->isOpened);
    EXPECT_TRUE(FloorSolid());
    EXPECT_FALSE(key.Get<Engine::BoxCollider2D>()->Enabled()) << "stuck in the lock while the door opens";
    EXPECT_TRUE(KeyPicture("Half") && KeyPicture("Open"));
    RunFor(0.3f);
    EXPECT_TRUE(Shows("Door/Open"));
    EXPECT_FALSE(Find("Door").Get<Engine::BoxCollider2D>()->Enabled()) << "the bars are out of the way";
    // Closing makes the floor passable after a delay; this second shows that opening sets off no
    // such change.
    RunFor(1);
    EXPECT_TRUE(FloorSolid());

    // The same point now hits the Open frame's tap area, since the Shut frame is hidden.
    Tap({-1, 1});
    EXPECT_FALSE(door->isOpened);
    EXPECT_TRUE(key.Get<Engine::BoxCollider2D>()->Enabled()) << "free again as the door shuts";
    RunFor(0.3f);
    EXPECT_TRUE(Shows("Door/Shut"));
    EXPECT_TRUE(Find("Door").Get<Engine::BoxCollider2D>()->Enabled());
    // The floor turns passable some time after the door has shut, so it is checked after 1.3
    // seconds in all.
    RunFor(1);
    EXPECT_FALSE(FloorSolid()) << "a shut cell's floor is passable";

    lock->Remove(key);
    Frames(2);
    EXPECT_FALSE(TapArea()) << "a key taken out leaves the shut door untappable";
    EXPECT_FALSE(KeyPicture("Shut"));
    // Taking the key out undoes the shrinking, so it is back at full size.
    EXPECT_FLOAT_EQ(key.Sprites()->GetTransform().LocalScale().x, 1);
}

// The poster place beside a ground-floor cell is shut while the door is, from the start on; elsewhere it never is.
TEST_F(CellDoor, AShutGroundFloorCellTakesNoPoster) {
    Build();
    CarryThing("Poster", {4, 1});
    EXPECT_EQ(Find("Poster place").Get<MWSocket>()->Count(), 0);
    CarryThing("105_others_keys", {1.5f, 0});
    Tap({-1, 1});
    RunFor(0.5f);
    // The refused poster is fetched from wherever it dropped; the one thing changed since the
    // first try is the open door.
    CarryThing("Poster", {4, 1});
    EXPECT_EQ(Find("Poster place").Get<MWSocket>()->Count(), 1) << "the open cell takes it";
}

TEST_F(CellDoor, APosterPlaceOutsideTheGroundFloorIsNeverShut) {
    Build("FirstFloorRoom");
    CarryThing("Poster", {4, 1});
    EXPECT_EQ(Find("Poster place").Get<MWSocket>()->Count(), 1);
}

// What lies on the floor when the door shuts is frozen; a thing that came onto it while it shut is left to move.
TEST_F(CellDoor, ClosingFreezesWhatLiesOnTheFloor) {
    Build();
    Engine::Transform& floor = Find("Cell floor").GetTransform();
    MWDraggableObject& spoon = Thing("Spoon");
    MWDraggableObject& poster = Thing("Poster");
    // Without gravity the two things stay put once they are free to move, and a change of their
    // kinematic state can come from the door alone.
    for (MWDraggableObject* d : {&spoon, &poster})
        d->Get<Engine::Rigidbody2D>()->SetGravityScale(0);
    // Being a child of the floor is what counts as lying on it; the true keeps the spoon at its
    // world position.
    spoon.GetTransform().SetParent(&floor, true);
    // The spoon must start out free to move, or the freeze could not be seen.
    spoon.Physics()->SetKinematic(false);
    // Starts the closing of the floor directly, with no key or tap, so the half second below is
    // counted from this call.
    door->DisableColl();
    RunFor(0.5f);
    // The poster joins while the closing is still under way, after the things to freeze have been
    // settled.
    poster.GetTransform().SetParent(&floor, true);
    RunFor(0.6f);
    EXPECT_TRUE(spoon.Physics()->Kinematic());
    EXPECT_FALSE(poster.Physics()->Kinematic()) << "the newcomer";
    EXPECT_FALSE(FloorSolid());
}

TEST_F(CellDoor, AfterALoadAShutCellsFloorIsSolidForHalfASecondAndAnOpenOnesStaysSolid) {
    Build();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(FloorSolid());
    // The slack of 0.05 seconds lets the half second run out before the floor is checked.
    RunFor(0.55f);
    EXPECT_FALSE(FloorSolid());

    CarryThing("105_others_keys", {1.5f, 0});
    Tap({-1, 1});
    RunFor(1.5f);
    ASSERT_TRUE(door->isOpened);
    // The same hook with the door open: the wait is repeated to show that no timer makes this
    // floor passable.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(0.55f);
    EXPECT_TRUE(FloorSolid());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
