// The stage's small machines: the stars that light together on every seventh tap, the platform that brings a thing
// down to the stage and goes up empty, the pets' stand that places each kind of pet, and the juice machine that
// answers only while a cup stands under it.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/beautycontest/stage/juice_cup.hpp"
#include "locations/beautycontest/stage/pet_stand.hpp"
#include "locations/beautycontest/stage/stage_platform.hpp"
#include "locations/beautycontest/stage/stars.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEInstantiateParticleSystem;

class StagePropsTest : public LocationTest {};

// Star C has no Sparkle child, so the seventh tap also has to get past a star with nothing to
// light.
constexpr const char* Stars = R"(
- name: Stars
  MWCBeautyContestStageStarsManager: {}
  children:
    - {name: Star A, use: toys/tappable, at: [-4, 2], with: {picture: "emoji:⭐"}, MWCBeautyContestClickableStar: {}, children: [{name: Sparkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]}
    - {name: Star B, use: toys/tappable, at: [0, 2], with: {picture: "emoji:⭐"}, MWCBeautyContestClickableStar: {}, children: [{name: Sparkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]}
    - {name: Star C, use: toys/tappable, at: [4, 2], with: {picture: "emoji:⭐"}, MWCBeautyContestClickableStar: {}}
)";

TEST_F(StagePropsTest, SixTapsSparkleTheStarAloneAndTheSeventhLightsThemAllAndStartsAgain) {
    Room(Stars);
    // One clip for each tap of a round: tap n plays chimes[n - 1], so the first tap plays c0 and
    // the seventh c6. The three stars share the same list, though only Star A is tapped.
    std::vector<Ref<Engine::AudioClip>> chimes;
    for (const char* name : {"c0", "c1", "c2", "c3", "c4", "c5", "c6"})
        chimes.push_back(Clip(name));
    for (const char* star : {"Star A", "Star B", "Star C"})
        Component<MWCBeautyContestClickableStar>(star).sounds = chimes;
    auto& a = Component<MWCBeautyContestClickableStar>("Star A");
    auto& sparkleA = Component<MWEInstantiateParticleSystem>("Stars/Star A/Sparkle");
    auto& sparkleB = Component<MWEInstantiateParticleSystem>("Stars/Star B/Sparkle");
    for (int tap = 1; tap <= 6; ++tap) {
        Tap({-4, 2});
        EXPECT_EQ(a.clickCounter, tap);
        EXPECT_TRUE(Playing(chimes[tap - 1])) << "tap " << tap;
        EXPECT_TRUE(sparkleA.isPlaying);
        EXPECT_FALSE(sparkleB.isPlaying) << "tap " << tap;
    }
    // The counter already reads 0 after this tap, not 7, yet the chime is still the last one, at
    // index 6. The clip therefore has to be chosen by the count before it wraps.
    Tap({-4, 2});
    EXPECT_EQ(a.clickCounter, 0);
    EXPECT_TRUE(sparkleB.isPlaying); // every star of the group lights with the seventh tap
    EXPECT_TRUE(Playing(chimes[6]));
    Tap({-4, 2});
    EXPECT_EQ(a.clickCounter, 1); // the count starts again: the eighth tap is a first one
}

// Load is a root object of its own and not a child of Platform, so it moves with the platform only
// because MWCIAPPlatform carries its socket along. Both start at y 9. Gift has the tag that Load
// asks for, and so it can be received.
constexpr const char* Platform = R"(
- name: Platform
  at: [0, 9]
  MWCIAPPlatform: {ps: "./Dust#MWEInstantiateParticleSystem", pull: "/Pull#MWClickableObject", socket: "/Load#MWSocket"}
  children:
    - {name: Dust, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
    - {name: Pole, MWEObjectAnimation: {objects: [./One, ./Two], frameSpeed: 0.1, loop: true}, children: [{name: One}, {name: Two, active: false}]}
- {name: Pull, use: toys/tappable, at: [-5, 0], with: {picture: "emoji:🔔"}}
- {name: Load, use: toys/socket, at: [0, 9], with: {id: 77380, tag: Beautycontest\Platform}}
- {name: Gift, use: toys/draggable, at: [3, 0], with: {id: 77381, picture: "emoji:🎁", tags: [{socketTag: {name: Beautycontest\Platform}}]}}
)";

TEST_F(StagePropsTest, ThePlatformComesDownWithItsLoadDropsItAndGoesUpEmptyItsPolesTurningMeanwhile) {
    Room(Platform);
    auto& platform = Component<MWCIAPPlatform>("Platform");
    auto& socket = Component<MWSocket>("Load");
    auto& pole = Component<Extensions::MWEObjectAnimation>("Pole");
    ASSERT_TRUE(socket.Receive(Thing("Gift")));
    Frames(30);
    Tap({-5, 0});
    EXPECT_TRUE(platform.Moving());
    // At 2 units a second, 1.5 s brings the platform about 3 units down, near y 6. That is half
    // way to the bottom stop at y 3.
    RunFor(1.5f);
    EXPECT_TRUE(pole.isPlaying);
    EXPECT_LT(platform.WorldPositionY(), 9.f);
    EXPECT_NEAR(socket.WorldPositionY(), platform.WorldPositionY(), 1e-4);
    EXPECT_EQ(socket.Count(), 1);
    // Had this pull restarted or turned the trip, the load would not be gone 1.6 s later: 1.5 +
    // 1.6 = 3.1 s is only just past the 3 s that the way down takes.
    Tap({-5, 0}); // on its way: a second pull changes nothing
    RunFor(1.6f); // 6 units at 2 a second: at the bottom
    EXPECT_EQ(socket.Count(), 0);
    // The way up takes 3 s as well. 3.1 + 3.2 = 6.3 s is past the 6 s of the whole trip, so both
    // platform and socket must be back at y 9.
    RunFor(3.2f);
    EXPECT_FALSE(platform.Moving());
    EXPECT_NEAR(platform.WorldPositionY(), 9.f, 1e-4);
    EXPECT_NEAR(socket.WorldPositionY(), 9.f, 1e-4);
    EXPECT_EQ(socket.Count(), 0);
    EXPECT_LT(Thing("Gift").WorldPositionY(), 3.f); // it fell from the bottom stop
    EXPECT_FALSE(pole.isPlaying);
    // Stopping also puts the animation back on its first frame, whichever of the two it was
    // showing.
    EXPECT_EQ(pole.index, 0);
}

// The three kinds have places that differ in x, and the cat's alone has a y other than 0, so (0.5,
// 0.25) shows that the cat's own entry was used.
constexpr const char* PetStand = R"(
- name: Stand
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWIdentifier: {ID: 77382}
  MWSocket: {socketTag: {name: Pets\PetSitArea}}
  MWCBeautyContestPetsSocketPosition: {dogPosition: [-1, 0, 0], catPosition: [0.5, 0.25, 0], bunnyPosition: [1, 0, 0]}
- {name: Cat, use: pets/cat, at: [4, -2], MWIdentifier: {ID: 77383}}
)";

TEST_F(StagePropsTest, ACatTakesItsPlaceOnTheStandAndIsPutThereAgainASecondAfterALoad) {
    Room(PetStand);
    auto& stand = Component<MWSocket>("Stand");
    auto& cat = Thing("Cat");
    ASSERT_TRUE(stand.Receive(cat));
    RunFor(1);
    EXPECT_NEAR(cat.LocalPositionX(), 0.5f, 1e-3);
    EXPECT_NEAR(cat.LocalPositionY(), 0.25f, 1e-3);
    // The cat is moved off its place first, so that 0.5 can come back only through the placing
    // that follows the load.
    cat.SetLocalPosition({0, 0});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // 0.8 s and then 0.8 + 0.4 = 1.2 s lie on either side of the one second delay.
    RunFor(0.8f);
    EXPECT_NEAR(cat.LocalPositionX(), 0, 1e-3); // not yet
    RunFor(0.4f);
    EXPECT_NEAR(cat.LocalPositionX(), 0.5f, 1e-3);
}

TEST_F(StagePropsTest, APetOfAnUnknownKindStaysWhereTheStandPutItAndIsLogged) {
    Room(PetStand);
    auto& cat = Thing("Cat");
    // 42 stands for a kind that the stand has no place for.
    cat.Get<Extensions::MWEPetController>()->bodyType = static_cast<Extensions::PetBodyType>(42);
    AllowError("Unknown pet type");
    cat.SetLocalPosition({2, 2});
    // The handler is called directly and not through Receive, so no socket moves the cat, and its
    // x of 2 shows that the handler left it alone.
    Component<MWCBeautyContestPetsSocketPosition>("Stand").HandleOnReveivedPet(&cat);
    EXPECT_NEAR(cat.LocalPositionX(), 2, 1e-3);
}

// Whether the machine answers is read from its BoxCollider2D, which the filler on the cup place
// switches on and off.
constexpr const char* JuiceMachine = R"(
- name: Juice machine
  at: [-3, 1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWIdentifier: {ID: 77384}
  MWClickableObject: {actAsBackground: false}
- name: Cup place
  use: toys/socket
  at: [-3, -1]
  with: {id: 77385, tag: Consumables\Dispenser}
  MWCBeautyContestWaterFiller: {rJuiceMachine: {_target: "/Juice machine#BoxCollider2D"}, rCupSocket: {_target: "/Cup place#MWSocket"}}
- {name: Cup, use: food/cup, at: [3, -3], MWIdentifier: {ID: 77386}}
)";

TEST_F(StagePropsTest, TheJuiceMachineAnswersExactlyWhileACupStandsUnderIt) {
    Room(JuiceMachine);
    auto& machine = Component<Engine::BoxCollider2D>("Juice machine");
    auto& place = Component<MWSocket>("Cup place");
    // There is no cup yet and the collider is still on: the filler reacts to cups coming and
    // going, and does not set the machine at the start.
    EXPECT_TRUE(machine.Enabled()); // untouched until the first cup
    ASSERT_TRUE(place.Receive(Thing("Cup")));
    Frames(2);
    EXPECT_TRUE(machine.Enabled());
    place.DiscardAll();
    RunFor(1);
    EXPECT_FALSE(machine.Enabled());
    // The same cup is put back after being discarded, which shows that the switching works for
    // more than one round.
    ASSERT_TRUE(place.Receive(Thing("Cup")));
    RunFor(1);
    EXPECT_TRUE(machine.Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
