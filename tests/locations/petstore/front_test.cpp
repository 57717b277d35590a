// The shop front: the hydrant and its puddle, the hydrant with caps, the light chain and the toy box's landing sound.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/petstore/front/cap_hydrant.hpp"
#include "locations/petstore/front/drop_sound.hpp"
#include "locations/petstore/front/hydrant.hpp"
#include "locations/petstore/front/light_chain.hpp"
#include "petstore_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The puddle starts with an alpha of 0 and is a separate thing beside the hydrant, so turning the
// hydrant doesn't turn it.
constexpr const char* Hydrant = R"(
- {name: Puddle, SpriteRenderer: {sprite: "emoji:💧", color: [1, 1, 1, 0]}}
- name: Hydrant
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPetstoreHydrant: {particle: "./Water#MWEInstantiateParticleSystem", angleToRotate: 20, puddle: "/Puddle#SpriteRenderer"}
  children:
    - {name: Water, MWEInstantiateParticleSystem: {sprite: art/fire_and_water/drop}}
)";

class HydrantTest : public PetstoreTest {
protected:
    void SetUp() override { Room(Hydrant); }
    // Brings an angle above 180 down by 360, so that 359.9 reads as -0.1. Without this a hydrant a
    // hair past shut would look almost a full turn away from 0.
    float Angle() {
        const float z = Named("Hydrant").GetTransform().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    float Alpha() { return Named("Puddle").Get<Engine::SpriteRenderer>()->GetColor().a; }
    // The collider stands for being open to taps: it is off while the hydrant turns, and a tap
    // then finds nothing to hit.
    bool TakesTaps() { return Named("Hydrant").Get<Engine::BoxCollider2D>()->Enabled(); }
    bool Spraying() {
        return Named("Water").Get<Extensions::MWEInstantiateParticleSystem>()->ParticleSystem()->IsEmitting();
    }
};

TEST_F(HydrantTest, ATapOpensItAndThePuddleSpreadsAndTheNextShutsItAndThePuddleDries) {
    Tap({0, 0});
    EXPECT_FALSE(TakesTaps()) << "deaf while it turns";
    // Long enough for the turn to end, so the collider is on again and the second tap further down
    // is heard.
    RunFor(0.6f);
    EXPECT_NEAR(Angle(), 20, 1) << "within a frame's turn of open";
    EXPECT_TRUE(TakesTaps());
    EXPECT_TRUE(Spraying());
    RunFor(2.1f);
    EXPECT_GT(Alpha(), 0.95f);
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_NEAR(Angle(), 0, 1e-3f);
    EXPECT_FALSE(Spraying());
    // About 2.6 s after the shutting tap, still inside the wait of three seconds; the next check,
    // at about 5.6 s, is past both the wait and the drying.
    RunFor(2);
    EXPECT_GT(Alpha(), 0.95f) << "it waits three seconds before drying";
    RunFor(3);
    EXPECT_LT(Alpha(), 0.05f);
}

// The hydrant is opened, shut after 2.7 s and opened again about 1.5 s later, inside the three
// seconds of waiting. The last 5 s are longer than the wait and the drying together, so a drying
// that had not been called off would show.
TEST_F(HydrantTest, OpenedAgainWithinThreeSecondsThePuddleStays) {
    Tap({0, 0});
    RunFor(2.7f);
    Tap({0, 0});
    RunFor(1.5f);
    Tap({0, 0});
    RunFor(5);
    EXPECT_GT(Alpha(), 0.95f);
}

TEST_F(HydrantTest, ASaveWhileItTurnsFinishesTheTurn) {
    Tap({0, 0});
    RunFor(0.2f);
    // Comes 0.2 s into the turn, when the hydrant is tilted part of the way and deaf. No frame
    // runs before the checks, so the hook itself must set the full angle and switch the collider
    // on; otherwise the save would catch a hydrant between its two states.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Angle(), 20, 1e-3f);
    EXPECT_TRUE(TakesTaps());
}

constexpr const char* Caps = R"(
- {name: Puddle 1, SpriteRenderer: {sprite: "emoji:💧", color: [1, 1, 1, 0]}}
- {name: Puddle 2, SpriteRenderer: {sprite: "emoji:💧", color: [1, 1, 1, 0]}}
- {name: Puddle 3, SpriteRenderer: {sprite: "emoji:💧", color: [1, 1, 1, 0]}}
- name: Hydrant
  layer: 8
  BoxCollider2D: {size: [1.4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPetstoreHydrantPuddles:
    parts:
      - {cap: ./Cap 1, particleParent: "./Cap 1#MWEInstantiateParticleSystem", puddle: "/Puddle 1#SpriteRenderer", rotation: 90}
      - {cap: ./Cap 2, particleParent: "./Cap 2#MWEInstantiateParticleSystem", puddle: "/Puddle 2#SpriteRenderer", rotation: 90}
      - {cap: ./Cap 3, particleParent: "./Cap 3#MWEInstantiateParticleSystem", puddle: "/Puddle 3#SpriteRenderer", rotation: 90}
  children:
    - {name: Cap 1, MWEInstantiateParticleSystem: {sprite: art/fire_and_water/drop}}
    - {name: Cap 2, MWEInstantiateParticleSystem: {sprite: art/fire_and_water/drop}}
    - {name: Cap 3, MWEInstantiateParticleSystem: {sprite: art/fire_and_water/drop}}
)";

TEST_F(PetstoreTest, EachTapOfTheCapHydrantTogglesTheCapDrawnAndShutsTheOthers) {
    Room(Caps);
    auto& hydrant = Component<MWCPetstoreHydrantPuddles>("Hydrant");
    // Reads the state of a part by its index, which counts from 0: index 1 is the thing named Cap
    // 2.
    const auto open = [&](std::size_t i) { return hydrant.parts[i].isOpened; };
    // Fixes the next random draw, which picks the cap by index, so the test knows which one the
    // tap toggles.
    Engine::ScriptDraws({0});
    Tap({0, 0});
    RunFor(1.2f);
    EXPECT_TRUE(open(0));
    Engine::ScriptDraws({1}); // within the cooldown: not heard
    Tap({0, 0});
    RunFor(0.1f);
    // The draw is still waiting, which shows that the tap was dropped before a cap was picked. It
    // also stays for the next tap that is heard, so no new draw is set before that one.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 1u);
    RunFor(0.5f);
    Tap({0, 0}); // draws cap 2: it opens, cap 1 shuts
    RunFor(1.2f);
    EXPECT_FALSE(open(0));
    EXPECT_TRUE(open(1));
    EXPECT_NEAR(Named("Cap 1").GetTransform().EulerAngles().z, 0, 2) << "within a frame's turn of shut";
    RunFor(0.5f);
    // The same index as before, so the tap meets a cap that is already open. It shuts it and opens
    // no other in its place.
    Engine::ScriptDraws({1});
    Tap({0, 0}); // cap 2 again: it shuts, and none is open
    RunFor(1.2f);
    EXPECT_FALSE(open(0));
    EXPECT_FALSE(open(1));
    EXPECT_FALSE(open(2));
}

constexpr const char* Chain = R"(
- name: Lights
  children:
    - {name: Bulb 1, SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: Bulb 2, SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: Bulb 3, SpriteRenderer: {sprite: "emoji:💡"}}
- {name: Switch, use: toys/tappable, at: [3, 0], with: {picture: "emoji:🔘", wiggle: [0, 0, 0]}, MWCPetstoreLightOnOrToggle: {lights: /Lights}}
)";

class ChainTest : public PetstoreTest {
protected:
    void SetUp() override { Room(Chain); }
    // Counts the renderers that are switched on; a bulb is dark when its renderer is off, whatever
    // its colour.
    int Lit() {
        int n = 0;
        for (const char* b : {"Bulb 1", "Bulb 2", "Bulb 3"})
            n += Named(b).Get<Engine::SpriteRenderer>()->Enabled() ? 1 : 0;
        return n;
    }
    bool Lit(const char* bulb) { return Named(bulb).Get<Engine::SpriteRenderer>()->Enabled(); }
};

// The taps on the switch go round in turn: chase, off, flash, off. Each dark phase is checked
// after a full second, and after the chase also at once, so that a routine left running would be
// seen lighting a bulb again.
TEST_F(ChainTest, FirstTheLightsChaseThenTheyFlashTogetherAndOffIsDarkAtOnce) {
    EXPECT_EQ(Lit(), 0) << "dark at the start";
    Tap({3, 0});
    // A moment at which the first bulb is lit and the second not yet; 0.1 s later the second has
    // followed.
    RunFor(0.13f);
    EXPECT_TRUE(Lit("Bulb 1"));
    EXPECT_FALSE(Lit("Bulb 2"));
    RunFor(0.1f);
    EXPECT_TRUE(Lit("Bulb 2")) << "one after another";
    Tap({3, 0});
    EXPECT_EQ(Lit(), 0);
    RunFor(1);
    EXPECT_EQ(Lit(), 0) << "the chase ended";
    Tap({3, 0});
    RunFor(0.15f);
    EXPECT_EQ(Lit(), 0) << "the flashing starts after 0.2 s";
    RunFor(0.1f);
    EXPECT_EQ(Lit(), 3);
    // The checks lie half a second apart, at about 0.25, 0.75 and 1.25 s after the tap, and find
    // three, none and three. A count of one or two would mean that the bulbs don't switch
    // together.
    RunFor(0.5f);
    EXPECT_EQ(Lit(), 0) << "all together";
    RunFor(0.5f);
    EXPECT_EQ(Lit(), 3);
    Tap({3, 0});
    RunFor(1);
    EXPECT_EQ(Lit(), 0);
}

TEST_F(PetstoreTest, AToyOutOfTheBoxLandsWithTheSoundOfItsMaterialAMomentLater) {
    const Ref<Engine::AudioClip> plastic = Clip("plastic");
    // Leaves a single entry in the table, so the clip that is heard can only have been found
    // through the material Plastic.
    sound->dropSounds = {{Core::GeneralDropSoundClipsType::Plastic, plastic, 1}};
    Room(R"(
- name: Box
  use: toys/spawner
  with: {picture: "emoji:🧺"}
  MWCPetstorePlayDropSound: {dropSound: Plastic, waitTime: 0.4}
  children:
    - name: Pool
      children:
        - {name: Ball, use: toys/draggable, with: {id: 1060, picture: "emoji:🎾"}}
)");
    // Asserted, because without a ball out of the box the silence checked first would prove
    // nothing. The wait is 0.4 s; the checks at 0.2 and 0.5 s lie on either side of it.
    ASSERT_TRUE(Component<Core::MWClickSpawner>("Box").GenerateNewItem());
    RunFor(0.2f);
    EXPECT_FALSE(Playing(plastic)) << "not yet";
    RunFor(0.3f);
    EXPECT_TRUE(Playing(plastic));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
