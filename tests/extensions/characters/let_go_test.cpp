// Where a thing ends when it is let go high over a doll or comes free at her mouth, on a room's floor as locations lay
// it (an area to stand on with a ledge at its back, the wall above): it falls to the floor just in front of the doll's
// feet, is drawn in front of her and is the first thing a finger picks there, however high it was let go.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/food/food.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Core::MWDraggableObject;

class LetGo : public ThingsTest {
protected:
    LetGo() {
        // The floor's area reaches from the menu line to its back ledge at 2.3; the girl stands on it at y 0.2, her
        // head high up the wall. The crown goes on the hair only, as in the dress-up corner.
        LoadScene(R"(
- name: Floor
  use: rooms/floor
  at: [-7.68, 0]
  children:
    - name: Girl
      use: characters/girl
      at: [7.68, 0.2]
      children:
        - name: Sprites
          children:
            - {name: Wig, children: [{name: Curly wig, use: wearables/curly_wig}]}
    - name: Crown
      use: wearables/crown
      at: [11, 1]
      MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharHat}}, {socketTag: {name: Default\CharLeftHand}}]}
      MWECharacterReceiveLimiter: {targetSocketTag: {name: Default\CharHat}, checkSocketTags: [{name: Default\CharWig}]}
    - {name: Teddy, use: toys/draggable, at: [12.5, 1], with: {picture: "emoji:🧸", id: 0}}
    - {name: Surprise cookie, use: food/surprise_cookie, at: [4, 1]}
)");
        Frames(3);
        girl = Thing("Girl").Get<MWECharacterController>().Get();
        doll = girl->DraggableObject().Get();
    }
    float Bottom(MWDraggableObject& d) { return d.Physics()->SupportCollider()->GetBounds().Min().y; }
    float Feet() { return Bottom(*doll); }
    // Lands on the floor just in front of the doll's feet, drawn in front of her, and a finger there lifts it.
    void ExpectInFront(MWDraggableObject& thing) {
        ASSERT_NE(thing.GetTransform().Parent(), nullptr);
        EXPECT_EQ(thing.GetTransform().Parent()->Owner().Name(), "Floor") << "not on the floor's area";
        EXPECT_LT(Bottom(thing), Feet()) << "behind her feet";
        EXPECT_GT(Bottom(thing), Feet() - 0.1f) << "not at her feet";
        EXPECT_GT(thing.SortingOrder(), doll->SortingOrder()) << "drawn behind her";
        const Engine::Bounds grip = thing.Physics()->DraggableCollider()->GetBounds();
        const Vec2 at{grip.center.x, grip.center.y};
        Hold(at, at + Vec2{3, 0});
        EXPECT_TRUE(thing.IsMoving()) << "a finger on it picks something else";
        Release();
    }

    MWECharacterController* girl = nullptr;
    MWDraggableObject* doll = nullptr;
};

// Let go over her head, where the wig keeps the crown off the hair, and at her mouth, with nothing to take it.
TEST_F(LetGo, AThingLetGoHighOverADollFallsInFrontOfHer) {
    struct Case {
        const char* name;
        Vec2 at;
    };
    for (const Case& c : {Case{"Crown", girl->socketData.hat->WorldPosition()},
                          Case{"Teddy", girl->socketData.mouth->WorldPosition()}}) {
        SCOPED_TRACE(c.name);
        MWDraggableObject& thing = *Thing(c.name).Get<MWDraggableObject>();
        Bring(thing, c.at);
        RunFor(1.5f);
        EXPECT_FALSE(thing.HaveASocketParent());
        ExpectInFront(thing);
        EXPECT_EQ(girl->socketData.wig->Count(), 1) << "the wig came off";
    }
}

// The cat mask baked into the cookie drops out at the last bite, held to her mouth.
TEST_F(LetGo, TheMaskOutOfAFoodEatenAtTheMouthFallsInFrontOfTheDoll) {
    MWDraggableObject& cookie = *Thing("Surprise cookie").Get<MWDraggableObject>();
    MWDraggableObject& mask = *Thing("Surprise mask").Get<MWDraggableObject>();
    Hold(cookie.WorldPosition(), girl->socketData.mouth->WorldPosition());
    HoldThingAt(cookie, girl->socketData.mouth->WorldPosition());
    for (int i = 0; i < 600 && !mask.Owner().ActiveSelf(); ++i)
        Frames(1);
    ASSERT_TRUE(mask.Owner().ActiveSelf()) << "the cookie was not eaten up";
    Release();
    RunFor(1.5f);
    ExpectInFront(mask);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
