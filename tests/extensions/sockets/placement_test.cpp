// Where sockets put what they receive, dropped by real touches: a row filled in turn that closes up, turns by
// name, and a socket that admits nothing while two things crowd it.
#include <gtest/gtest.h>

#include "extensions/extensions_fixture.hpp"
#include "extensions/sockets/mwe_socket_placement.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Placement : public ExtensionsTest {
protected:
    // A toy on the floor at x that fits sockets tagged Room\Shelf.
    static std::string Toy(const std::string& name, float x) {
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
        return R"(
- name: Shelf
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [6, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Shelf}, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true, maxAcceptedItems: )" +
               std::to_string(capacity) + "}\n" + extra;
    }
    MWDraggableObject& Thing(const std::string& name) { return *Find("Floor/" + name).Get<MWDraggableObject>(); }
    MWSocket& TheShelf() { return *Find("Shelf").Get<MWSocket>(); }
    // Where an object sits: the name of its parent.
    static std::string Place(MWDraggableObject& d) {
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
    for (MWDraggableObject* d : {&x, &y, &z})
        Carry(d->WorldPosition(), {0.5f, 2});
    EXPECT_EQ(Place(x), "A");
    EXPECT_EQ(Place(y), "B");
    EXPECT_EQ(Place(z), "C");
    EXPECT_NEAR(z.WorldPositionX(), 2, 1e-3f);

    // Taking the middle one out closes the row: C's moves to B, and a new one takes the free end.
    Carry(y.WorldPosition(), {-4, -1});
    EXPECT_FALSE(TheShelf().Contains(y));
    EXPECT_EQ(Place(z), "B");
    EXPECT_NEAR(z.WorldPositionX(), 0, 1e-3f);
    Carry(w.WorldPosition(), {-1, 2});
    EXPECT_EQ(Place(w), "C");

    // With A emptied, every object behind the gap moves down by one.
    Carry(x.WorldPosition(), {4, -1});
    EXPECT_EQ(Place(z), "A");
    EXPECT_EQ(Place(w), "B");
    EXPECT_EQ(Find("Shelf/C").GetTransform().ChildCount(), 0);
}

TEST_F(Placement, NamesTurnWhatTheyHoldAndWithOnlyTheListAdmitByExactLetters) {
    struct Case {
        bool only;
        bool takesCapitalised;
    };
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
        Engine::DestroyImmediate(Find("Shelf"));
        Engine::DestroyImmediate(Find("Floor"));
    }
}

TEST_F(Placement, TwoThingsHeldOverTheSocketAtOnceAreBothRefused) {
    Room(Shelf("  MWELimitSocketInteractionToOne: {}\n"), "  children:\n" + Toy("A", -4) + Toy("B", 4));
    MWDraggableObject &a = Thing("A"), &b = Thing("B");
    // Two fingers bring both over the shelf; the first lets go while the second still holds.
    TouchScript::Down(1, Pixel(a.WorldPosition()));
    TouchScript::Down(2, Pixel(b.WorldPosition()));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        const float t = i / 8.f;
        TouchScript::Move(1, Pixel(Vec2{-4, 0.3f} + (Vec2{-1, 2} - Vec2{-4, 0.3f}) * t));
        TouchScript::Move(2, Pixel(Vec2{4, 0.3f} + (Vec2{1, 2} - Vec2{4, 0.3f}) * t));
        Frames(1);
    }
    Frames(6);
    TouchScript::Up(1, Pixel({-1, 2}));
    Frames(20);
    EXPECT_FALSE(TheShelf().Contains(a));
    // Alone over it, the second is taken.
    TouchScript::Up(2, Pixel({1, 2}));
    Frames(20);
    EXPECT_TRUE(TheShelf().Contains(b));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
