// A food bowl filled from a box of pet food held over it and eaten from at a mouth, under real frames and touches.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/pets/pet_food.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Covers two chains that meet in the bowl: a box pours portions into it, and a mouth empties it.
// `Hold` drags a thing to a spot and leaves the finger down, and the time then spent in `RunFor`
// drives the steps. `LetGo` lifts the finger at the spot `Hold` stored, so it must follow a
// `Hold`.
class PetFood : public ExtensionsTest {
protected:
    PetFood() {
        Room(R"(
- name: Things
  children:
  - {name: Bowl, use: pets/food_bowl, at: [0, -3], with: {id: 1}}
  - {name: Box, use: pets/pet_food, at: [5, -2.8], with: {id: 2}}
  - {name: Mouth, at: [-5, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWHovering: {hoverTag: {name: Animals\AnimalMouth}}}
)");
        bowl = Find("Things/Bowl").Get<MWEPetFoodBowl>().Get();
        box = Find("Things/Box").Get<MWEPetFood>().Get();
    }
    // A finger takes the thing and holds it so that its sensing point is over `over`.
    void Hold(MWBehaviour& thing, Vec2 over) {
        const Vec2 from = thing.WorldPosition();
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        // From (0, -3) to (-5, 0) the finger moves (-0.625, 0.375) a frame. The `8.f` matters:
        // integer division would give 0 until the last move.
        for (int i = 1; i <= 8; ++i) {
            TouchScript::Move(1, Pixel(from + (over - from) * (i / 8.f)));
            Frames(1);
        }
        for (int i = 0; i < 3; ++i) {
            TouchScript::Move(1, Pixel(over + (over - thing.WorldPosition())));
            Frames(1);
        }
        finger = over + (over - thing.WorldPosition());
    }
    void LetGo() {
        TouchScript::Up(1, Pixel(finger));
        Frames(3);
    }
    Vec2 Opening() { return Find("Things/Bowl/Opening").Get<MWBehaviour>()->WorldPosition(); }
    MWEPetFoodBowl* bowl = nullptr;
    MWEPetFood* box = nullptr;
    Vec2 finger;
};

TEST_F(PetFood, ABoxOverTheBowlPoursAPortionEachStepUntilEmptyAndComesBackFull) {
    const Vec2 start = box->WorldPosition();
    Hold(*box, Opening());
    RunFor(1.3f);
    EXPECT_EQ(bowl->Portions(), 0) << "the first portion falls at the end of the first step";
    const Ref<Engine::ParticleSystem> kibble = box->PourParticles();
    ASSERT_TRUE(kibble) << "the box makes its kibble stream itself";
    EXPECT_FALSE(kibble->IsPlaying());
    EXPECT_EQ(kibble->Get<Engine::ParticleSystemRenderer>()->sprite->Name(), "kibble");
    RunFor(0.3f);
    EXPECT_TRUE(kibble->IsPlaying()) << "kibble falls with the portion";
    // That makes 4.6 s over the bowl, which fits steps of about 1.5 s: portions at 1.5, 3 and 4.5
    // s. The box is gone by 6.2 s, a step after the third.
    RunFor(3);
    EXPECT_EQ(bowl->Portions(), 3);
    EXPECT_EQ(box->CurrentState(), 3);
    RunFor(1.6f);
    EXPECT_FALSE(box->Owner().ActiveSelf()) << "the emptied box vanishes";
    LetGo();
    RunFor(2.1f);
    ASSERT_TRUE(box->Owner().ActiveSelf());
    EXPECT_EQ(box->CurrentState(), 0);
    EXPECT_NEAR(box->WorldPosition().x, start.x, 1e-3f);
}

TEST_F(PetFood, ReleasingTheBoxMidStepAddsNothing) {
    Hold(*box, Opening());
    RunFor(1);
    LetGo();
    // Two seconds have now passed, so a step that ran on after the release would have dropped its
    // portion.
    RunFor(1);
    EXPECT_EQ(bowl->Portions(), 0);
    EXPECT_FALSE(box->IsPouring());
}

TEST_F(PetFood, ABowlIsEatenAtAMouthOnePortionAtATimeAndReportsEmptyOneCycleLate) {
    bowl->addFood({});
    bowl->addFood({});
    Hold(*bowl, {-5, 0});
    RunFor(1.6f);
    EXPECT_EQ(bowl->Portions(), 1);
    // The portions go at about 1.5 and 3 s, so at 3.1 s the count is 0 while `hasFood` still
    // holds; the cycle ending near 4.5 s clears it.
    RunFor(1.5f);
    EXPECT_EQ(bowl->Portions(), 0);
    EXPECT_TRUE(bowl->hasFood());
    RunFor(1.5f);
    EXPECT_FALSE(bowl->hasFood());
    LetGo();
}

TEST_F(PetFood, ABowlBackFromItsPoolIsEatenFromOnceRefilled) {
    bowl->addFood({});
    bowl->Get<Core::MWDraggableObject>()->DestroyMe();
    Frames(2);
    bowl->Owner().SetActive(true);
    // The earlier portion is lost in the pool, so the one eaten below can only be the refill.
    EXPECT_EQ(bowl->Portions(), 0);
    bowl->addFood({});
    Hold(*bowl, {-5, 0});
    RunFor(1.6f);
    EXPECT_EQ(bowl->Portions(), 0);
    LetGo();
}

TEST_F(PetFood, ASaveWhileTheEmptiedBoxIsAwayBringsItBack) {
    Hold(*box, Opening());
    RunFor(6.2f);
    ASSERT_FALSE(box->Owner().ActiveSelf());
    LetGo();
    // Only three frames follow the release, far short of the 2.1 s the pouring test waits, so it
    // is the save that brings the box back.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(box->Owner().ActiveSelf());
    EXPECT_EQ(box->CurrentState(), 0);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
