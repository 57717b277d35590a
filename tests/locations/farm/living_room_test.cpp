// The farmhouse's living room: the mixer, the oven, the fireplace and its log bucket, the candles, the magnets, the
// snow globe and the armchair that empties a doll's hands.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/recipes/recipe_machine.hpp"
#include "locations/farm/living_room/candles.hpp"
#include "locations/farm/living_room/empty_handed_place.hpp"
#include "locations/farm/living_room/fireplace.hpp"
#include "locations/farm/living_room/magnets.hpp"
#include "locations/farm/living_room/mixer.hpp"
#include "locations/farm/living_room/oven.hpp"
#include "locations/farm/living_room/snow_globe.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// --- The mixer: its head at (0, 2) turns about its foot; the cup place at (0, 0); a bowl waits on the floor.

class MixerTest : public LocationTest {
protected:
    // The text in `more` is put ahead of the mixer's own objects, so a test can add things that
    // point at the mixer by path, such as "/Mixer#MWCFarmHouseMixer". The whisk starts at (1,
    // -0.5) under the head, the same point as mixerHandOnMixer, so its place before and after a
    // cup can be compared. The cup place sits at (0, -1) below a mixer at (0, 1), which puts it at
    // the world's origin. The bowl carries the tag of that socket, and `cupFlag` sets isCupInside
    // without putting any bowl there.
    void Mixer(bool cupFlag, const std::string& more = {}) {
        Room(more + std::string(R"(
- {name: Bowl, use: toys/draggable, at: [-4, -3], with: {id: 701, picture: "emoji:🥣", size: [1, 0.8], tags: [{socketTag: {name: Farm\MixerCup}}]}}
- name: Mixer
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFarmHouseMixer: {top: "./Head#Transform", mixerhand: "./Head/Whisk#Transform", mixerHandInCup: [0, 0.5], mixerHandOnMixer: [1, -0.5], isCupInside: )") +
             (cupFlag ? "true" : "false") + R"(}
  children:
    - {name: Head, rotation: 90, children: [{name: Whisk, at: [1, -0.5]}]}
    - {name: Cup place, at: [0, -1], layer: 8, BoxCollider2D: {size: [1.5, 1], isTrigger: true}, MWIdentifier: {ID: 702}, MWSocket: {socketTag: {name: Farm\MixerCup}, MoveToAnimation: false}}
)");
        mixer = &Component<MWCFarmHouseMixer>("Mixer");
    }
    // The head's tilt in degrees about its parent: 90 is the raised position it is built with, 0
    // is fully down.
    float Head() { return Named("Head").GetTransform().LocalEulerAngles().z; }
    // Taps reach the mixer through its own collider, so a disabled collider is what makes it deaf.
    // The cup place has a separate collider that this does not look at.
    bool Deaf() { return !Named("Mixer").Get<Engine::BoxCollider2D>()->Enabled(); }

    MWCFarmHouseMixer* mixer = nullptr;
};

// Times count from the first tap: at about 1.2 s the head is down, at 3.4 s the rise has just
// begun, and at 4.5 s it is over, since it runs from 3.3 s to 4.3 s. isUp turns true when the rise
// starts, while the collider stays off until the head has arrived, so the two are checked
// separately.
TEST_F(MixerTest, WithABowlTheHeadGoesDownMixesAndRisesByItself) {
    Mixer(false);
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Bowl")));
    Frames(3);
    EXPECT_TRUE(mixer->isCupInside);
    // The whisk moves under the bowl's sprites, not under the bowl's root, once the bowl has been
    // noticed as a cup.
    EXPECT_EQ(Named("Whisk").GetTransform().Parent(), &Thing("Bowl").Sprites()->GetTransform());
    Tap({0, 1});
    EXPECT_FALSE(mixer->isUp);
    EXPECT_TRUE(Deaf());
    EXPECT_FALSE(Thing("Bowl").Physics()->Get<Engine::Rigidbody2D>()->Simulated()) << "the bowl is held still";
    RunFor(1.2f);
    EXPECT_NEAR(Head(), 0, 0.5f);
    Tap({0, 1}); // deaf while down
    EXPECT_FALSE(mixer->isUp);
    RunFor(2.2f); // the rise starts at 3.3 s and takes a second
    EXPECT_TRUE(mixer->isUp);
    EXPECT_TRUE(Deaf());
    RunFor(1.1f);
    EXPECT_NEAR(Head(), 90, 0.5f);
    EXPECT_FALSE(Deaf());
    EXPECT_TRUE(Thing("Bowl").Physics()->Get<Engine::Rigidbody2D>()->Simulated());
}

// The flag left set over an empty place means no cup: the head only nods, and nothing is looked for in the place.
TEST_F(MixerTest, AnEmptyPlaceIsNoCupWhateverTheFlagSays) {
    // The room is built with the flag true but the bowl left on the floor, so the flag must
    // already have been corrected before the first tap.
    Mixer(true);
    EXPECT_FALSE(mixer->isCupInside);
    Tap({0, 1});
    // 1.15 s falls just after the rise begins at 1.1 s; with a cup the head would still be down at
    // this moment. The next 1.1 s bring the total to 2.25 s, past the end of the one-second rise
    // at 2.1 s.
    RunFor(1.15f);
    EXPECT_TRUE(mixer->isUp) << "without a cup the rise starts at 1.1 s";
    RunFor(1.1f);
    EXPECT_FALSE(Deaf());
}

// The save comes at 1.5 s, with the head down and the rise still waiting for 3.3 s. The head must
// be up and the collider on as soon as the hook returns, with no frames run in between, because
// what is saved is the state at that moment. Three more seconds carry the clock to 4.5 s, beyond
// the time at which the old cycle would have raised the head.
TEST_F(MixerTest, ASaveDuringACycleFindsTheHeadUpAndTheMixerFree) {
    Mixer(false);
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Bowl")));
    Frames(3);
    Tap({0, 1});
    RunFor(1.5f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(mixer->isUp);
    EXPECT_NEAR(Head(), 90, 0.5f);
    EXPECT_FALSE(Deaf());
    RunFor(3);
    EXPECT_TRUE(mixer->isUp) << "the cancelled rise does not come back";
}

// The checks follow Remove directly, without a frame in between, so the whisk has to return during
// the removal itself. The bowl could otherwise be carried off with the whisk still parented to its
// sprites. The expected x of 1 is that of mixerHandOnMixer.
TEST_F(MixerTest, TakingTheBowlOutPutsTheWhiskBackOnTheHead) {
    Mixer(false);
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Bowl")));
    Frames(3);
    ASSERT_TRUE(Component<MWSocket>("Cup place").Remove(Thing("Bowl")));
    EXPECT_FALSE(mixer->isCupInside);
    EXPECT_EQ(Named("Whisk").GetTransform().Parent(), &Named("Head").GetTransform());
    EXPECT_NEAR(Named("Whisk").GetTransform().LocalPosition().x, 1, 1e-4f);
}

// A recipe made in a bowl that is not yet in the mixer waits for it, half a second at a time.
TEST_F(MixerTest, ARecipeMadeStartsTheMixerOnceABowlStandsInIt) {
    // The recipe has no ingredients, so ProcessRecipe(0) can succeed at once with an empty bowl.
    // Its `mixer` path ties the crafting component to the mixer built after it.
    Mixer(false, R"(
- name: Recipe bowl
  MWECrafting: {mixer: "/Mixer#MWCFarmHouseMixer", recipes: [{name: cake, ingredients: []}]}
)");
    ASSERT_TRUE(Component<Extensions::MWECrafting>("Recipe bowl").ProcessRecipe(0));
    // One second spans about two of the half-second checks, and the mixer must stay still through
    // them.
    RunFor(1);
    EXPECT_TRUE(mixer->isUp) << "no bowl yet";
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Bowl")));
    // 0.6 s is longer than one half-second wait, so a check is bound to fall after the bowl has
    // arrived. It is also well short of the 3.3 s at which the head would rise again, so isUp
    // still shows that the mixer started.
    RunFor(0.6f);
    EXPECT_FALSE(mixer->isUp);
}

// --- The oven: its button at (3, 2) with the flame below its first child, the door at (0, 2) with two frames.

class OvenTest : public LocationTest {
protected:
    // The mould has its own two-state machine, which leaves Dough for Baked on the event isTrue,
    // so baking can be read from the state's name. The door's two pictures change at a frame speed
    // of 0.05, and the flame starts inactive two levels below the knob. The door at (0, 2) and the
    // knob at (3, 2) are two units apart at their centres plus one more, so a tap on one does not
    // touch the other's collider.
    void SetUp() override {
        Room(R"(
- name: cookie_mold_0
  use: toys/draggable
  at: [-4, -3]
  with: {id: 711, picture: "emoji:🍪", tags: [{socketTag: {name: Farm\Oven}}]}
  StateMachine: {machineName: Cookies, startState: Dough, states: [{name: Dough, transitions: [{event: isTrue, to: Baked}]}, {name: Baked}]}
- {name: Inside, at: [0, 0], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 712}, MWSocket: {socketTag: {name: Farm\Oven}, MoveToAnimation: false}}
- name: Door
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWIdentifier: {ID: 713}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  children: [{name: Shut, SpriteRenderer: {}}, {name: Open, active: false, SpriteRenderer: {}}]
- {name: Heat, MWEInstantiateParticleSystem: {sprite: "emoji:💨", loop: false}}
- name: Knob
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {}
  MWCFarmHouseOvenButton: {stoveSocket: "/Inside#MWSocket", rdoorClickable: {_target: "/Door", _typeId: "Game:Mirrowen.Core.MWClickableObject"}, heatParticle: "/Heat#MWEInstantiateParticleSystem"}
  children: [{name: Fire, children: [{name: Flame, active: false, SpriteRenderer: {}}]}]
)");
        Frames(8);
        oven = &Component<MWCFarmHouseOvenButton>("Knob");
    }
    // The door's animation; its index is 0 when the door is shut and 1 when it is open, following
    // the order of its `objects` list.
    Extensions::MWEClickObjectAnimation& Door() { return Component<Extensions::MWEClickObjectAnimation>("Door"); }
    // Reads the flame object's own active flag, which is what the knob switches, and not whether
    // its parents are active.
    bool Flame() { return Named("Flame").ActiveSelf(); }

    MWCFarmHouseOvenButton* oven = nullptr;
};

// The door is opened first so that its closing can be seen when the oven goes on. The knob is
// tapped again 0.3 s into the bake and must ignore it, and the further 5 s end at about 5.3 s,
// just past the five-second bake. hasCooked then stays set until the door is next opened, which
// plays the heat and clears the flag, so a later opening has no heat left to let out.
TEST_F(OvenTest, ACookieMouldBakesForFiveSecondsThenTheOvenGoesOffAndTheDoorLetsTheHeatOutOnce) {
    ASSERT_TRUE(Component<MWSocket>("Inside").Receive(Thing("cookie_mold_0")));
    Tap({0, 2}); // the door opens
    RunFor(0.3f);
    ASSERT_EQ(Door().index, 1);
    Tap({3, 2});
    EXPECT_TRUE(oven->isOn);
    EXPECT_TRUE(Flame());
    RunFor(0.3f);
    EXPECT_EQ(Door().index, 0) << "switching on shuts the door";
    Tap({3, 2}); // deaf while it bakes
    EXPECT_TRUE(oven->isOn);
    RunFor(5);
    EXPECT_FALSE(oven->isOn);
    EXPECT_FALSE(Flame());
    EXPECT_TRUE(oven->hasCooked);
    EXPECT_EQ(Engine::StateMachine::Find(Named("cookie_mold_0"))->ActiveStateName(), "Baked");
    Tap({0, 2});
    RunFor(0.3f);
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Heat").isPlaying);
    EXPECT_FALSE(oven->hasCooked);
}

// Six seconds is longer than a full bake, so an oven that timed itself without a mould would be
// off by then. The second tap also shows that the knob keeps listening when nothing is baking,
// unlike during a bake.
TEST_F(OvenTest, EmptyItBurnsUntilSwitchedOff) {
    Tap({3, 2});
    RunFor(6);
    EXPECT_TRUE(oven->isOn);
    Tap({3, 2});
    EXPECT_FALSE(oven->isOn);
    EXPECT_FALSE(Flame());
}

// --- The fireplace and the log bucket.

class FireplaceTest : public PooledLocationTest {
protected:
    // The stone carries the same two tags as Log 1 and Log 2, so the sockets accept it and it is
    // left to the fireplace and the bucket to turn it away. Log 3 fits the bucket alone. The
    // bucket's socket has a limit of -1 and takes all three logs, and the three drawn logs begin
    // with their renderers disabled.
    void SetUp() override {
        Room(R"(
- {name: Log 1, use: toys/draggable, at: [-5, -3], with: {id: 721, picture: "emoji:🪵", tags: [{socketTag: {name: Farm\Hearth}}, {socketTag: {name: Farm\LogBucket}}]}}
- {name: Log 2, use: toys/draggable, at: [-4, -3], with: {id: 722, picture: "emoji:🪵", tags: [{socketTag: {name: Farm\Hearth}}, {socketTag: {name: Farm\LogBucket}}]}}
- {name: Log 3, use: toys/draggable, at: [-3, -3], with: {id: 723, picture: "emoji:🪵", tags: [{socketTag: {name: Farm\LogBucket}}]}}
- {name: Stone, use: toys/draggable, at: [-2, -3], with: {id: 724, picture: "emoji:🪨", tags: [{socketTag: {name: Farm\Hearth}}, {socketTag: {name: Farm\LogBucket}}]}}
- name: Fireplace
  MWCFirePlace: {logSocket: "./Hearth#MWSocket", partInst: ["./Small#MWEInstantiateParticleSystem"], bigFire: "./Blaze#MWEInstantiateParticleSystem", sound: sounds/fire_crackle}
  children:
    - {name: Hearth, at: [0, 0], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 725}, MWSocket: {socketTag: {name: Farm\Hearth}, MoveToAnimation: false}}
    - {name: Tap, at: [0, 2], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Small, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}
    - {name: Blaze, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}
- name: Bucket
  at: [4, 0]
  MWCLogBucket: {socket: "./Inside#MWSocket", logSprites: ["./Drawn 1#SpriteRenderer", "./Drawn 2#SpriteRenderer", "./Drawn 3#SpriteRenderer"]}
  children:
    - {name: Drawn 1, SpriteRenderer: {enabled: false}}
    - {name: Drawn 2, SpriteRenderer: {enabled: false}}
    - {name: Drawn 3, SpriteRenderer: {enabled: false}}
    - {name: Inside, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 726}, MWSocket: {socketTag: {name: Farm\LogBucket}, maxAcceptedItems: -1, MoveToAnimation: false}}
)");
        Frames(2);
        fire = &Component<MWCFirePlace>("Fireplace");
    }
    // Asks the particle system itself whether it is emitting, so it sees the actual flames and not
    // just the flag of the effect component that Blazing reads.
    bool Burning(const char* name) {
        return Component<Extensions::MWEInstantiateParticleSystem>(name).ParticleSystem()->IsEmitting();
    }
    bool Blazing() { return Component<Extensions::MWEInstantiateParticleSystem>("Blaze").isPlaying; }
    // Puts a log in the hearth and gives the fireplace two frames to burn it. A failed ASSERT_TRUE
    // in here leaves this helper but not the calling test, which runs on to its own checks.
    void Burn(const char* log) {
        ASSERT_TRUE(Component<MWSocket>("Hearth").Receive(Thing(log)));
        Frames(2);
    }
    // `k` counts from 1, as in the names "Drawn 1" to "Drawn 3". The renderer's enabled flag is
    // read, since the drawn logs stay active while hidden.
    bool Drawn(int k) { return Component<Engine::SpriteRenderer>("Drawn " + std::to_string(k)).Enabled(); }

    MWCFirePlace* fire = nullptr;
};

// A log's effect depends on the fire it meets: on a cold hearth it lights the small fire, on a
// burning one it adds the blaze. The hearth must be empty again after the first log, or there
// would be no room to burn the second. The tap then has to stop both effects.
TEST_F(FireplaceTest, TheFirstLogLightsTheFireTheSecondMakesItBlazeAndATapPutsAllOut) {
    Burn("Log 1");
    EXPECT_TRUE(fire->fireIsOn);
    EXPECT_TRUE(Burning("Small"));
    EXPECT_FALSE(Blazing());
    EXPECT_EQ(Component<MWSocket>("Hearth").Count(), 0) << "the log burns away";
    Burn("Log 2");
    EXPECT_TRUE(Blazing());
    Tap({0, 2});
    EXPECT_FALSE(fire->fireIsOn);
    EXPECT_FALSE(Burning("Small"));
    EXPECT_FALSE(Blazing());
}

// The log goes in at 60 s, and the last wait ends at about 120.5 s, just after the two minutes are
// up. The fire going out there shows that adding a log does not restart the time that began with
// the tap.
TEST_F(FireplaceTest, AFireLitByATapGoesOutTwoMinutesLaterBlazeAndAll) {
    Tap({0, 2});
    EXPECT_TRUE(fire->fireIsOn);
    RunFor(60);
    Burn("Log 1");
    EXPECT_TRUE(Blazing());
    RunFor(60.5f);
    EXPECT_FALSE(fire->fireIsOn);
    EXPECT_FALSE(Blazing());
}

// Both Receive calls succeed because the tags match; the stone is dropped afterwards, within two
// frames. The second Receive also relies on the hearth having truly let go of the stone. No fire
// may start and no log may be drawn in the meantime.
TEST_F(FireplaceTest, AStoneFallsOutOfTheHearthAndTheBucket) {
    ASSERT_TRUE(Component<MWSocket>("Hearth").Receive(Thing("Stone")));
    Frames(2);
    EXPECT_EQ(Component<MWSocket>("Hearth").Count(), 0);
    EXPECT_FALSE(fire->fireIsOn);
    ASSERT_TRUE(Component<MWSocket>("Inside").Receive(Thing("Stone")));
    Frames(2);
    EXPECT_EQ(Component<MWSocket>("Inside").Count(), 0);
    EXPECT_FALSE(Drawn(1));
}

// The drawn logs stand for a number and not for particular logs. With three inside, taking out Log
// 1 hides "Drawn 3" and leaves the first two, so the pictures vanish from the end whichever log is
// taken. The hiding is checked right after Remove, without waiting for a frame.
TEST_F(FireplaceTest, TheBucketShowsALogForEachLogPutInAndHidesTheLastTakenOut) {
    MWSocket& inside = Component<MWSocket>("Inside");
    for (const char* log : {"Log 1", "Log 2", "Log 3"})
        ASSERT_TRUE(inside.Receive(Thing(log)));
    Frames(2);
    EXPECT_TRUE(Drawn(1) && Drawn(2) && Drawn(3));
    EXPECT_EQ(Component<MWCLogBucket>("Bucket").index, 3);
    ASSERT_TRUE(inside.Remove(Thing("Log 1")));
    EXPECT_TRUE(Drawn(2));
    EXPECT_FALSE(Drawn(3));
}

// --- The candles, the magnets and the snow globe.

class SmallToysTest : public LocationTest {
protected:
    // The magnet starts at z 0.5, so a later z of 0 must come from the drag. The two corner
    // objects bound it to -1..1 on both axes. The snow globe has a thin solid collider at its foot
    // and a trigger one unit high over its whole picture; with its origin at (4, -3), the middle
    // of that trigger is (4, -2.5), where the test presses.
    void SetUp() override {
        Room(R"(
- name: Candles
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCandles: {part1: "./Flame#MWEInstantiateParticleSystem"}
  children: [{name: Flame, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}]
- name: Board
  MWCFarmHouseMagnets: {magnets: ["/Magnet#MWClickableObject"], lowerLeftLimit: "./Low#Transform", upperRightLimit: "./High#Transform"}
  children: [{name: Low, at: [-1, -1]}, {name: High, at: [1, 1]}]
- {name: Magnet, at: [0, 0, 0.5], layer: 8, BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {sprite: "emoji:❤️"}}
- name: Snow globe
  at: [4, -3]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 0.2], offset: [0, 0.1]}, {size: [1, 1], offset: [0, 0.5], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWIdentifier: {ID: 731}
  MWCSnowGlobePS: {psInst: "./Snow#MWEInstantiateParticleSystem"}
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, at: [0, 0.5], SpriteRenderer: {sprite: "emoji:🔮"}}]}
    - {name: Snow, MWEInstantiateParticleSystem: {sprite: "emoji:❄️"}}
)");
    }
    // Whether the candles' flame effect is playing, read from the effect so that it can be held
    // against the candles' own isOn.
    bool Lit() { return Component<Extensions::MWEInstantiateParticleSystem>("Flame").isPlaying; }
};

TEST_F(SmallToysTest, ATapLightsTheCandlesAndTheNextBlowsThemOut) {
    Tap({-4, 2});
    EXPECT_TRUE(Component<MWCCandles>("Candles").isOn);
    EXPECT_TRUE(Lit());
    Tap({-4, 2});
    EXPECT_FALSE(Component<MWCCandles>("Candles").isOn);
    EXPECT_FALSE(Lit());
}

// A single press lasts through all three moves, so the magnet must recover from being stopped at
// an edge. Dragging to (3, 0.5) limits x alone and gives (1, 0.5), (-3, -3) limits both and gives
// (-1, -1), and (0.4, 0.2) lies inside and is reached as it is. x and y have a small tolerance, z
// must be exactly 0.
TEST_F(SmallToysTest, AHeldMagnetFollowsTheFingerInsideItsFrameAtZZero) {
    const std::pair<Vec2, Vec2> moves[] = {{{3, 0.5f}, {1, 0.5f}}, {{-3, -3}, {-1, -1}}, {{0.4f, 0.2f}, {0.4f, 0.2f}}};
    Press({0, 0});
    for (const auto& [to, expected] : moves) {
        DragTo(to);
        Frames(2);
        const Vec3 p = Named("Magnet").GetTransform().Position();
        EXPECT_NEAR(p.x, expected.x, 0.05f);
        EXPECT_NEAR(p.y, expected.y, 0.05f);
        EXPECT_EQ(p.z, 0);
    }
    Release();
}

// Three frames with the finger down let the globe notice that it is held. After the release the
// snow must already have stopped when the next line asks.
TEST_F(SmallToysTest, TheSnowGlobeSnowsOnlyWhileItIsHeld) {
    Press({4, -2.5f});
    Frames(3);
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Snow").isPlaying);
    Release();
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Snow").isPlaying);
}

// --- The armchair that empties a doll's hands.

class EmptyHandedTest : public LocationTest {
protected:
    // The cup carries the tags of both hands, so the right hand used here can accept it. The
    // chair's socket takes a sitting doll, and MWCDiscardItemFromCharacter on the same object acts
    // on whoever sits down.
    void SetUp() override {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Cup, use: toys/draggable, at: [-2, -3], with: {id: 741, picture: "emoji:☕", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
- {name: Chair, at: [2, -2], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWIdentifier: {ID: 742}, MWSocket: {socketTag: {name: Default\CharSitArea}}, MWCDiscardItemFromCharacter: {}}
)");
        Frames(5);
        doll = &Component<Extensions::MWECharacterController>("Girl");
    }
    // The doll's right-hand socket; it can be used once SetUp has found the doll, and it is
    // dereferenced without a check.
    MWSocket& Hand() { return *doll->socketData.rightHand; }
    // A hand senses things through its collider, so a disabled one cannot be offered anything.
    bool HandOpen() { return Hand().Get<Engine::BoxCollider2D>()->Enabled(); }

    Extensions::MWECharacterController* doll = nullptr;
};

// The cup is given time to settle in the hand before the doll sits down. Emptying the hand is not
// enough: its collider must be off too, or the fallen cup could be picked up again at once.
// Leaving the chair has to turn the collider back on, otherwise the doll could hold nothing from
// then on.
TEST_F(EmptyHandedTest, ADollOnTheChairDropsWhatSheHoldsAndTakesNothingUntilSheLeaves) {
    ASSERT_TRUE(Hand().Receive(Thing("Cup")));
    Frames(10);
    ASSERT_TRUE(Component<MWSocket>("Chair").Receive(Thing("Girl")));
    Frames(10);
    EXPECT_EQ(Hand().Count(), 0) << "the cup falls";
    EXPECT_FALSE(HandOpen());
    ASSERT_TRUE(Component<MWSocket>("Chair").Remove(Thing("Girl")));
    Frames(2);
    EXPECT_TRUE(HandOpen());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
