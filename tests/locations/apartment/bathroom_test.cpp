// The bathroom: the tub's shower and tap run and stop their water, the raised water fades in and out over a second
// and turns back from where it is; getting in splashes or sounds hollow; whoever sits in the tub under the shower is
// rinsed on the tub's beat; the standing shower takes the bubbles off a doll put under it while it runs, and the
// shower's own rinse follows the doll last put into the tub.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/apartment/bathroom/bathtub.hpp"
#include "locations/apartment/bathroom/shower_bubbles.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

class BathtubTest : public LocationTest {
protected:
    BathtubTest() {
        Room(R"(
- name: Bubbles
  active: false
  ParticleSystem: {duration: 60, loop: false}
- name: Tub
  at: [0, -2.5]
  layer: 8
  BoxCollider2D: {size: [4, 1.5], isTrigger: true}
  MWIdentifier: {ID: 9901}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 3, objectsSplits: 3}
  MWCUniversalShowerTap: {socket: ., showerClickable: /Shower, tapClickable: /Tap, showerSound: sounds/water_run, tapSound: sounds/stream, enterWaterSound: sounds/splash, enterEmptySound: sounds/drop_heavy, showerParticle: /Shower/Water, tapParticle: /Tap/Water, waterRaisings: [./Water, ./Foam]}
  children:
    - {name: Water, SpriteRenderer: {sprite: "emoji:🟦", color: "#FFFFFF00"}}
    - {name: Foam, SpriteRenderer: {sprite: "emoji:⚪", color: "#FFFFFF00"}}
- name: Shower
  at: [-4, 2.5]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentShowerBubbleDestroyer1: {bathtubSocket: {_target: /Tub, _objectId: 9901, _typeId: "Game:Mirrowen.Core.MWSocket"}}
  children:
    - {name: Water, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
- name: Tap
  at: [4, 2.5]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children:
    - {name: Water, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
- {name: Girl, use: characters/girl, at: [-5, -3.2]}
- {name: Puppy, use: pets/dog, at: [5, -3.2]}
- {name: Duck, use: toys/draggable, at: [3, -3.2], with: {id: 9902, picture: "emoji:🦆", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
        girl = &Component<MWECharacterController>("Girl");
        girl->addShampoo(Ref<Engine::SceneObject>(&Named("Bubbles")), nullptr, 120);
    }
    MWCUniversalShowerTap& Tub() { return Component<MWCUniversalShowerTap>("Tub"); }
    float Alpha(const char* sprite = "Water") { return Component<Engine::SpriteRenderer>(sprite).GetColor().a; }
    bool Running(const char* water) { return Component<Extensions::MWEInstantiateParticleSystem>(water).isPlaying; }
    void GetIn(const char* who) {
        ASSERT_TRUE(Component<MWSocket>("Tub").Receive(Thing(who), false, true));
        Frames(1);
    }
    MWECharacterController* girl = nullptr;
};

TEST_F(BathtubTest, TheShowerRunsItsWaterAndTheBathFillsAndEmptiesOverASecondTurningBackFromWhereItIs) {
    Tap({-4, 2.5f});
    EXPECT_TRUE(Tub().showerIsRunning);
    EXPECT_TRUE(Sounding(Tub().showerSound));
    EXPECT_TRUE(Running("Shower/Water"));
    RunFor(0.5f);
    const float half = Alpha();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    EXPECT_FLOAT_EQ(Alpha("Foam"), half) << "every picture of the water follows the first";
    Tap({-4, 2.5f}); // off half-way: back down from where it stands, over a second
    EXPECT_FALSE(Sounding(Tub().showerSound));
    EXPECT_FALSE(Running("Shower/Water"));
    RunFor(0.5f);
    EXPECT_LT(Alpha(), half);
    EXPECT_GT(Alpha(), 0);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 0);

    Tap({-4, 2.5f});
    Tap({4, 2.5f});
    Tap({-4, 2.5f}); // shower off, the tap still runs: the water stays up
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(Sounding(Tub().tapSound));
    EXPECT_TRUE(Running("Tap/Water"));
}

// Frame by frame at 60 frames a second: the water shows its first sixtieth on the frame the shower is turned on,
// one more each frame, and stands exactly full on the frame its second is up, counting that first frame.
TEST_F(BathtubTest, TheWaterIsFullOnTheFrameItsSecondIsUp) {
    Tub().showerIsRunning = true;
    Tub().UpdateState();
    int full = 0;
    for (int frame = 1; frame <= 70 && !full; ++frame) {
        if (frame > 1)
            Frames(1);
        if (frame <= 3) {
            EXPECT_NEAR(Alpha(), frame / 60.f, 1e-5f) << "frame " << frame;
        }
        if (Alpha() == 1)
            full = frame;
    }
    EXPECT_EQ(full, 60);
}

TEST_F(BathtubTest, GettingInSplashesIntoTheWaterAndSoundsHollowInAnEmptyTubAToyNeither) {
    GetIn("Duck");
    EXPECT_FALSE(Sounding(Tub().enterEmptySound));
    GetIn("Puppy");
    EXPECT_TRUE(Sounding(Tub().enterEmptySound));
    EXPECT_FALSE(Sounding(Tub().enterWaterSound));
    Tap({4, 2.5f});
    RunFor(1.1f);
    GetIn("Girl");
    EXPECT_TRUE(Sounding(Tub().enterWaterSound));
}

TEST_F(BathtubTest, OnlyTheShowerRinsesTheTubsOccupantsFromThreeSecondsOnEveryFour) {
    Tap({4, 2.5f}); // the tap alone washes nothing
    GetIn("Girl");
    RunFor(3.2f);
    EXPECT_TRUE(girl->hasShampooPS());
    Tap({4, 2.5f});
    Tap({-4, 2.5f});
    RunFor(4); // the rinse at 7 s after she got in
    EXPECT_FALSE(girl->hasShampooPS());

    girl->addShampoo(Ref<Engine::SceneObject>(&Named("Bubbles")), nullptr, 120);
    GetIn("Puppy"); // a second occupant does not restart the beat: the next rinse is at 11 s
    RunFor(2);
    EXPECT_TRUE(girl->hasShampooPS());
    RunFor(2); // 11 s
    EXPECT_FALSE(girl->hasShampooPS());
    EXPECT_EQ(Tub().Occupants(), 2u);
    Component<MWSocket>("Tub").Discard(Thing("Girl"));
    Component<MWSocket>("Tub").Discard(Thing("Puppy"));
    Frames(3);
    EXPECT_EQ(Tub().Occupants(), 0u);
}

TEST_F(BathtubTest, TheShowersOwnRinseFollowsTheDollLastPutInOnlyAfterALoad) {
    auto& rinse = Component<MWCApartmentShowerBubbleDestroyer1>("Shower");
    GetIn("Duck");
    EXPECT_FALSE(rinse.hasChar) << "the tub is followed from the first load on";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    GetIn("Girl");
    EXPECT_TRUE(rinse.hasChar);
    EXPECT_EQ(rinse.charContr.Get(), girl);
    rinse.CheckShampoo();
    EXPECT_TRUE(girl->hasShampooPS()) << "no water running";
    Tap({-4, 2.5f});
    ASSERT_TRUE(rinse.ShowerIsOn());
    rinse.CheckShampoo();
    Frames(2);
    EXPECT_FALSE(girl->hasShampooPS());
}

class StandingShowerTest : public LocationTest {
protected:
    StandingShowerTest() {
        Room(R"(
- name: Bubbles
  active: false
  ParticleSystem: {duration: 60, loop: false}
- name: Rain head
  at: [0, 2.5]
  MWIdentifier: {ID: 9911}
  StateMachine: {machineName: Shower, startState: Off, variables: [{name: isRunning, kind: Bool, set: true}], states: [{name: Off}]}
- name: Shower floor
  at: [0, -2.5]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}}
  MWCApartmentShowerBubbleDestroyer: {RShowerFsm: {_objectId: 9911}}
- {name: Girl, use: characters/girl, at: [-5, -3.2]}
)");
        girl = &Component<MWECharacterController>("Girl");
        girl->addShampoo(Ref<Engine::SceneObject>(&Named("Bubbles")), nullptr, 120);
    }
    void UnderTheShower() {
        ASSERT_TRUE(Component<MWSocket>("Shower floor").Receive(Thing("Girl"), false, true));
        Frames(1);
    }
    MWECharacterController* girl = nullptr;
};

TEST_F(StandingShowerTest, ADollUnderTheRunningShowerLosesHerBubblesAtOnce) {
    UnderTheShower();
    EXPECT_TRUE(girl->hasShampooPS()) << "the water does not run";
    Component<MWSocket>("Shower floor").Discard(Thing("Girl"));
    RunFor(1);
    Component<Engine::StateMachine>("Rain head").SetBool("isRunning", true);
    UnderTheShower();
    EXPECT_FALSE(girl->hasShampooPS());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
