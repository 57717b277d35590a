// Where sockets put what they receive, dropped by real touches: a row filled in turn that closes up, turns by
// name, and a socket that admits nothing while two things crowd it.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/sockets/anchors.hpp"
#include "extensions/sockets/looks_in_sockets.hpp"
#include "extensions/sockets/one_at_a_time.hpp"
#include "extensions/sockets/places_in_a_socket.hpp"
#include "extensions/sockets/shows_where_it_goes.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Builds small rooms from text, drags toys into their sockets with simulated touches, and checks
// the parent, position, turn and look each toy ends up with. Toy() and Shelf() return scene text
// that the tests join and pass to Room(), while Thing(), TheShelf() and Place() look into the room
// that results. Most drops go through Carry(), but tests that need a toy still held, or two
// fingers at once, drive TouchScript step by step and run the frames themselves.
class Placement : public ExtensionsTest {
protected:
    // A toy on the floor at x that fits sockets tagged Room\Shelf.
    static std::string Toy(const std::string& name, float x) {
        // The text is indented to be a list item under the floor's children, so callers put one "
        // children:" line before the first toy. It ends in a newline, which lets several toys be
        // joined with a plain +.
        return "    - name: " + name + "\n      at: [" + std::to_string(x) + R"(, 0.3]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {socketTags: [{socketTag: {name: Room\Shelf}}]}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:📕"}}]}
)";
    }
    // A wide shelf at the top of the view; `extra` adds components and children.
    static std::string Shelf(const std::string& extra, int capacity = -1) {
        // The text in extra follows the socket's line directly, so it must be indented by two
        // spaces to belong to the shelf, and must end in a newline. With its centre at {0, 2} and
        // size 6 by 1.5, the shelf covers x from -3 to 3 and y from 1.25 to 2.75.
        return R"(
- name: Shelf
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [6, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Shelf}, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true, maxAcceptedItems: )" +
               std::to_string(capacity) + "}\n" + extra;
    }
    // The path starts at the floor, so this finds a toy only while it lies there. Tests take their
    // references before the first carry, because a received toy gets another parent.
    MWDraggableObject& Thing(const std::string& name) { return *Find("Floor/" + name).Get<MWDraggableObject>(); }
    MWSocket& TheShelf() { return *Find("Shelf").Get<MWSocket>(); }
    // Where an object sits: the name of its parent.
    static std::string Place(MWDraggableObject& d) {
        // An object without a parent gives an empty name, so a failed comparison prints a readable
        // value instead of following a null pointer.
        return d.GetTransform().Parent() ? d.GetTransform().Parent()->Owner().Name() : "";
    }
};

TEST_F(Placement, ARowFillsFirstFreeFirstAndClosesUp) {
    Room(Shelf(R"(  MWEOrderedSocketPositions: {positions: [./A, ./B, ./C]}
  children:
    - {name: A, at: [-2, 0]}
    - {name: B, at: [0, 0]}
    - {name: C, at: [2, 0]}
)"),
         "  children:\n" + Toy("X", -5) + Toy("Y", -4) + Toy("Z", -3) + Toy("W", 4));
    MWDraggableObject &x = Thing("X"), &y = Thing("Y"), &z = Thing("Z"), &w = Thing("W");
    // All three are let go at the same point, x 0.5, which is nearest to B. They still fill A, B
    // and C in that order, so the order of arrival decides and not the distance.
    for (MWDraggableObject* d : {&x, &y, &z})
        Carry(d->WorldPosition(), {0.5f, 2});
    EXPECT_EQ(Place(x), "A");
    EXPECT_EQ(Place(y), "B");
    EXPECT_EQ(Place(z), "C");
    // The shelf stands at x 0 and C is 2 to its right, so the world position is 2.
    EXPECT_NEAR(z.WorldPositionX(), 2, 1e-3f);

    // Taking the middle one out closes the row: C's moves to B, and a new one takes the free end.
    Carry(y.WorldPosition(), {-4, -1});
    EXPECT_FALSE(TheShelf().Contains(y));
    EXPECT_EQ(Place(z), "B");
    EXPECT_NEAR(z.WorldPositionX(), 0, 1e-3f);
    // The drop at x -1 lies between A and B, both taken by now, so W has to go to the end of the
    // row that the closing up left free.
    Carry(w.WorldPosition(), {-1, 2});
    EXPECT_EQ(Place(w), "C");

    // With A emptied, every object behind the gap moves down by one.
    Carry(x.WorldPosition(), {4, -1});
    // Z goes from B to A and W from C to B, which leaves C without children. Checking C as well
    // catches an object that was moved but also left behind.
    EXPECT_EQ(Place(z), "A");
    EXPECT_EQ(Place(w), "B");
    EXPECT_EQ(Find("Shelf/C").GetTransform().ChildCount(), 0);
}

TEST_F(Placement, NamesTurnWhatTheyHoldAndWithOnlyTheListAdmitByExactLetters) {
    struct Case {
        bool only;
        bool takesCapitalised;
    };
    // The two cases differ in how "Cup" is treated. With only the list, the name must hold "cup"
    // in exact letters, so "Cup" is refused; without that limit it is taken, and the rule still
    // turns it by 30. The name "bluecup" fits both ways, since the text may stand anywhere in the
    // name.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.only ? "only the list" : "any");
        Room(Shelf(std::string("  MWERotateInSocket: {rotateList: [{containName: cup, rotate: 30}], onlyAcceptList: ") +
                   (c.only ? "true" : "false") + "}\n"),
             "  children:\n" + Toy("Cup", -4) + Toy("bluecup", -2));
        MWDraggableObject &capital = Thing("Cup"), &lower = Thing("bluecup");
        Carry(lower.WorldPosition(), {0, 2});
        ASSERT_TRUE(TheShelf().Contains(lower));
        EXPECT_NEAR(lower.GetTransform().LocalEulerAngles().z, 30, 1e-3f);
        Carry(lower.WorldPosition(), {4, -1});
        EXPECT_NEAR(lower.GetTransform().LocalEulerAngles().z, 0, 1e-3f) << "the socket's removal turns it back";
        Carry(capital.WorldPosition(), {0, 2});
        EXPECT_EQ(TheShelf().Contains(capital), c.takesCapitalised);
        if (c.takesCapitalised) {
            EXPECT_NEAR(capital.GetTransform().LocalEulerAngles().z, 30, 1e-3f) << "the turn ignores letter case";
        }
        // Both roots go at once, so the lookups of the next round find the new shelf and floor.
        // The references taken in this round are dead from here on, which is why they are declared
        // inside the loop.
        Engine::DestroyImmediate(Find("Shelf"));
        Engine::DestroyImmediate(Find("Floor"));
    }
}

TEST_F(Placement, TwoThingsHeldOverTheSocketAtOnceAreBothRefused) {
    Room(Shelf("  MWELimitSocketInteractionToOne: {}\n"), "  children:\n" + Toy("A", -4) + Toy("B", 4));
    MWDraggableObject &a = Thing("A"), &b = Thing("B");
    // Two fingers bring both over the shelf; the first lets go while the second still holds.
    TouchScript::Down(1, Pixel(a.WorldPosition()));
    // The first argument is the finger's number. Both fingers stay down through the loop below,
    // which Carry() could not do as it is used here, one finished drag after another.
    TouchScript::Down(2, Pixel(b.WorldPosition()));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        const float t = i / 8.f;
        // Each finger moves in eight equal steps, one per frame. At i = 4, t is 0.5 and the first
        // finger is at {-2.5, 1.15}, just under the shelf; at i = 8 it is at {-1, 2}, inside it.
        TouchScript::Move(1, Pixel(Vec2{-4, 0.3f} + (Vec2{-1, 2} - Vec2{-4, 0.3f}) * t));
        TouchScript::Move(2, Pixel(Vec2{4, 0.3f} + (Vec2{1, 2} - Vec2{4, 0.3f}) * t));
        Frames(1);
    }
    // Both toys rest over the shelf for a few more frames, so the socket has had time to notice
    // the pair before the first finger lifts.
    Frames(6);
    TouchScript::Up(1, Pixel({-1, 2}));
    Frames(20);
    EXPECT_FALSE(TheShelf().Contains(a));
    // Alone over it, the second is taken.
    TouchScript::Up(2, Pixel({1, 2}));
    Frames(20);
    EXPECT_TRUE(TheShelf().Contains(b));
}

TEST_F(Placement, ACarriedThingShowsItsSocketLookWhileHeldOverAndInIt) {
    Room(Shelf(""), std::string("  children:\n") + R"(    - name: Jar
      at: [-4, 0.3]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {socketTags: [{socketTag: {name: Room\Shelf}}]}
      MWEGameObjectSwapInSocket: {defaultGameObject: ./Sprites/Closed, preview: true, modules: [{socketTag: {name: Room\Shelf}, gameObject: ./Sprites/Open}]}
      MWEChangeStateInSocket: {defaultSprite: "emoji:🫙", states: [{socketTag: {name: Room\Shelf}, stateInSocket: "emoji:🍯"}]}
      children:
        - name: Sprites
          MWSprites: {}
          children:
            - {name: Closed, SpriteRenderer: {sprite: "emoji:🫙"}}
            - {name: Open, SpriteRenderer: {sprite: "emoji:🍯"}}
)");
    MWDraggableObject& jar = Thing("Jar");
    auto shows = [&](const char* name) {
        // ActiveSelf reads the picture's own switch, so the answer does not depend on whether a
        // parent is active.
        return jar.GetTransform().Find("Sprites/" + std::string(name))->Owner().ActiveSelf();
    };
    EXPECT_TRUE(shows("Closed"));
    EXPECT_FALSE(shows("Open"));
    TouchScript::Down(1, Pixel(jar.WorldPosition()));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        // The drag ends at the shelf's centre with the finger still down, so what shows next can
        // come only from the preview and not from a receive.
        TouchScript::Move(1, Pixel(Vec2{-4, 0.3f} + (Vec2{0, 2} - Vec2{-4, 0.3f}) * (i / 8.f)));
        Frames(1);
    }
    EXPECT_TRUE(shows("Open")) << "the preview over the shelf";
    EXPECT_FALSE(shows("Closed"));
    // Leaving without a release shows the default again.
    for (int i = 1; i <= 6; ++i) {
        // The way out goes from {0, 2} to {4, -1} in six steps. By the third the finger is at {2,
        // 0.5}, and the jar, 0.6 high, has wholly left the shelf, whose lower edge is at 1.25.
        TouchScript::Move(1, Pixel(Vec2{0, 2} + (Vec2{4, -1} - Vec2{0, 2}) * (i / 6.f)));
        Frames(1);
    }
    EXPECT_TRUE(shows("Closed"));
    EXPECT_FALSE(shows("Open"));
    // This release is over no socket, so the jar is free again and the carry below tests a real
    // receive from a clean start.
    TouchScript::Up(1, Pixel({4, -1}));
    Frames(30);
    Carry(jar.WorldPosition(), {0, 2});
    ASSERT_TRUE(TheShelf().Contains(jar));
    EXPECT_TRUE(shows("Open"));
    // Closed is switched off here in favour of Open, yet its renderer has still been given the new
    // sprite. The swap of objects and the change of sprite work side by side on the same jar.
    EXPECT_EQ(jar.GetTransform().Find("Sprites/Closed")->Owner().Get<Engine::SpriteRenderer>()->GetSprite()->Name(),
              "emoji:🍯")
        << "the first renderer shows the socket's sprite";
}

TEST_F(Placement, AHeldThingShowsAFadedCopyAtEachPlaceMadeForIt) {
    // The spot's ID of 51 equals the shell's own identifier, and that match makes it a place for
    // this shell. Its offset and its turn of 20 degrees are both expected on the copy.
    const std::string spot = R"(
  layer: 8
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Shelf}, GoToAnchorX: true, GoToAnchorY: true}
  children:
    - {name: Spot, at: [0.3, 0.1], rotation: [0, 0, 20], MWSimpleSensitiveTarget: {targets: Socket, ID: {_objectId: 51}}}
)";
    // Other gets the same socket with the text cut off before its children, so it accepts the
    // shell's tag but has no spot. That is why three sockets give only two copies.
    Room("- name: Left\n  at: [-4, 2]" + spot + "- name: Right\n  at: [4, 2]" + spot + "- name: Other\n  at: [0, 2]" +
             spot.substr(0, spot.find("  children")),
         std::string("  children:\n") + R"(    - name: Shell
      at: [0, 0.3]
      layer: 8
      MWIdentifier: {ID: 51}
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {socketTags: [{socketTag: {name: Room\Shelf}}]}
      MWEPlaceInSocket: {socket: {socketTag: {name: Room\Shelf}}}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🐚"}}]}
)");
    auto& shell = *Find("Floor/Shell").Get<MWEPlaceInSocket>();
    const Vec2 at = shell.WorldPosition();
    TouchScript::Down(1, Pixel(at));
    Frames(1);
    // The shell is lifted by 1 and stays at x 0, far from Left and Right, so the copies appear
    // because it is held and not because it is over their sockets.
    TouchScript::Move(1, Pixel(at + Vec2{0, 1}));
    Frames(2);
    ASSERT_EQ(shell.destroyGoGP.size(), 2u) << "one per socket with a place for it";
    for (const char* socket : {"Left", "Right"}) {
        SCOPED_TRACE(socket);
        Engine::Transform& copy = Find(std::string(socket) + "/Shell (place)").GetTransform();
        // The copy is a child of the socket, so it takes over the spot's local position unchanged.
        // The spot's turn is looked for on the Sprites child, not on the copy's root.
        EXPECT_EQ(copy.LocalPosition(), (Engine::Vec3{0.3f, 0.1f, 0}));
        EXPECT_NEAR(copy.Owner().GetInChildren<Engine::SpriteRenderer>()->GetColor().a, 0.5f, 1e-5f);
        EXPECT_EQ(copy.Owner().Get<Engine::BoxCollider2D>(), nullptr);
        EXPECT_NEAR(copy.Find("Sprites")->LocalEulerAngles().z, 20, 1e-3f);
    }
    TouchScript::Up(1, Pixel(at + Vec2{0, 1}));
    Frames(2);
    EXPECT_TRUE(shell.destroyGoGP.empty());
    // An emptied list alone would not prove that the copies were destroyed, so the socket is
    // searched for one too.
    EXPECT_EQ(Find("Left").GetTransform().Find("Shell (place)"), nullptr);
}

// Places chosen by who is dropped: an egg box whose cups take one egg each, a board whose holes each take their own
// shape wherever it is dropped, and hooks that each take their own key, turned as the hook is.
TEST_F(Placement, CupsTakeOneEachHolesTheirOwnShapeAndHooksTheirOwnKey) {
    // Like Toy(), but each object also gets an identifier and its own socket tag, since the places
    // in this test choose by who is dropped.
    auto thing = [](const std::string& name, float x, int id, const char* tag) {
        return "    - name: " + name + "\n      at: [" + std::to_string(x) +
               ", 0.3]\n      MWIdentifier: {ID: " + std::to_string(id) + R"(}
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.5, 0.5]}, {size: [0.5, 0.5], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {socketTags: [{socketTag: {name: )" +
               tag + R"(}}]}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🥚"}}]}
)";
    };
    // Children are placed relative to their socket: the box at x -4 has its cups at -4.8 and -3.2,
    // the board at 1 has its holes at 0 and 2, and the hook is at 5 - 0.6 = 4.4.
    Room(R"(
- name: Egg box
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [2.6, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Eggs}, maxAcceptedItems: 3, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
  children:
    - {name: Left, at: [-0.8, 0], MWEMultipleSocketTarget: {targets: Socket, radius: 0.15}}
    - {name: Right, at: [0.8, 0], MWEMultipleSocketTarget: {targets: Socket, radius: 0.15}}
- name: Board
  at: [1, 2]
  layer: 8
  BoxCollider2D: {size: [3, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Shapes}, maxAcceptedItems: 2, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
  children:
    - {name: Star hole, at: [-1, 0], MWEMultipleSocketPositionWithID: {targets: Socket, ID: {_objectId: 71}}}
    - {name: Moon hole, at: [1, 0], MWEMultipleSocketPositionWithID: {targets: Socket, ID: {_objectId: 72}}}
- name: Hooks
  at: [5, 2]
  layer: 8
  BoxCollider2D: {size: [2.4, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Hooks}, maxAcceptedItems: 2, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
  MWEPositionInSocket: {rmgList: [{receivedID: {_objectId: 81}, receivedTransform: ./Gold}]}
  children:
    - {name: Gold, at: [-0.6, 0.2], rotation: -30}
)",
         "  children:\n" + thing("Egg1", -6, 61, "Room\\Eggs") + thing("Egg2", -5, 62, "Room\\Eggs") +
             thing("Egg3", -4, 63, "Room\\Eggs") + thing("Star", -1, 71, "Room\\Shapes") +
             thing("Moon", 0, 72, "Room\\Shapes") + thing("Gold key", 4, 81, "Room\\Hooks") +
             thing("Other key", 6, 82, "Room\\Hooks"));
    Frames(30); // the hooks wait for their identifiers to be bound

    MWDraggableObject &egg1 = Thing("Egg1"), &egg2 = Thing("Egg2"), &egg3 = Thing("Egg3"), &star = Thing("Star"),
                      &moon = Thing("Moon");
    // An egg goes to the cup it is dropped over; a full cup takes no second one.
    Carry(egg1.WorldPosition(), {-4.8f, 1.8f});
    EXPECT_EQ(Place(egg1), "Left");
    // The socket has room for three and holds one, so its limit cannot be what refuses the second
    // egg. The cup below the drop is taken, and the egg returns to the floor instead of going to
    // the free cup.
    Carry(egg2.WorldPosition(), {-4.8f, 1.8f});
    EXPECT_EQ(Place(egg2), "Floor") << "one egg a cup";
    Carry(egg3.WorldPosition(), {-3.2f, 1.8f});
    EXPECT_EQ(Place(egg3), "Right");

    // A shape dropped over the other's hole still goes to its own.
    Carry(star.WorldPosition(), {2, 2});
    EXPECT_EQ(Place(star), "Star hole");
    Carry(moon.WorldPosition(), {0, 2});
    EXPECT_EQ(Place(moon), "Moon hole");

    // The gold key hangs on its hook, turned with it; a key without a hook stays out.
    MWDraggableObject& gold = Thing("Gold key");
    Carry(gold.WorldPosition(), {5.4f, 1.8f});
    ASSERT_TRUE(Find("Hooks").Get<MWSocket>()->Contains(gold));
    // Dropped at x 5.4, the key must move to the hook at {5 - 0.6, 2 + 0.2}. The hook's turn of
    // -30 reads back as 330, because the angle comes out between 0 and 360.
    EXPECT_NEAR(gold.WorldPositionX(), 4.4f, 1e-3f);
    EXPECT_NEAR(gold.WorldPositionY(), 2.2f, 1e-3f);
    EXPECT_NEAR(gold.GetTransform().LocalEulerAngles().z, 330, 1e-2f);
    MWDraggableObject& other = Thing("Other key");
    // This key has the right tag, and the socket holds one of its two, so what keeps it out is
    // that the list has no entry for ID 82.
    Carry(other.WorldPosition(), {5, 2});
    EXPECT_FALSE(Find("Hooks").Get<MWSocket>()->Contains(other));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
