// The grooming room: the pattern machine's window and arrows, the shower head that washes a pet plain, the nook's
// curtains, and the things kept hidden across a restart.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "extensions/fire_and_water/shower_head.hpp"
#include "locations/petstore/grooming/kept_hidden.hpp"
#include "locations/petstore/grooming/pattern_machine.hpp"
#include "locations/petstore/grooming/pet_curtains.hpp"
#include "petstore_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::CharState;
using Extensions::MWCShowerPSPlayer;
using Extensions::MWEPetController;

// The machine's window over its platform at (-3, -2); the arrows in a row above; a cat, a dog and a hamster on the
// floor. Cats get stripes, spots and dots, in that order; dogs dots and stripes.
constexpr const char* Machine = R"(
- {name: Platform, use: toys/socket, at: [-3, -2], with: {id: 950, tag: Pets\PetSitArea, size: [2.4, 1.4]}}
- name: Machine
  at: [-3, 2]
  MWCPetstorePatternChanger:
    catPatterns:
      - {sitPattern: art/petstore/grooming/stripes_sit, standPattern: art/petstore/grooming/stripes_stand}
      - {sitPattern: art/pets/spots_sit, standPattern: art/pets/spots_stand}
      - {sitPattern: art/petstore/grooming/dots_sit, standPattern: art/petstore/grooming/dots_stand}
    dogPatterns:
      - {sitPattern: art/petstore/grooming/dots_sit, standPattern: art/petstore/grooming/dots_stand}
      - {sitPattern: art/petstore/grooming/stripes_sit, standPattern: art/petstore/grooming/stripes_stand}
    cat: {patternPos: [0.1, 0.2], bodyPos: [0.1, 0.2]}
    dog: {patternPos: [-0.1, 0], bodyPos: [-0.1, 0]}
    pattern: "./Shown pattern#SpriteRenderer"
    body: "./Shown body#SpriteRenderer"
    catBodyPattern: "./Shown third#SpriteRenderer"
    leftArrow: "/Left#MWClickableObject"
    rightArrow: "/Right#MWClickableObject"
    downArrow: "/Down#MWClickableObject"
    socket: "/Platform#MWSocket"
    stars: "./Stars#MWEInstantiateParticleSystem"
  children:
    - {name: Shown body, SpriteRenderer: {enabled: false}}
    - {name: Shown pattern, SpriteRenderer: {enabled: false}}
    - {name: Shown third, SpriteRenderer: {enabled: false}}
    - {name: Stars, MWEInstantiateParticleSystem: {sprite: "emoji:⭐", loop: false}}
- {name: Left, use: toys/tappable, at: [2, 2], with: {picture: "emoji:◀️", size: [1, 1], wiggle: [0, 0, 0]}}
- {name: Down, use: toys/tappable, at: [3.5, 2], with: {picture: "emoji:⬇️", size: [1, 1], wiggle: [0, 0, 0]}}
- {name: Right, use: toys/tappable, at: [5, 2], with: {picture: "emoji:▶️", size: [1, 1], wiggle: [0, 0, 0]}}
- {name: Cat, use: pets/cat, at: [0, -3.4], MWIdentifier: {ID: 951}}
- {name: Dog, use: pets/dog, at: [3, -3.4], MWIdentifier: {ID: 952}}
- {name: Hamster, use: pets/hamster, at: [5.5, -3.4], MWIdentifier: {ID: 953}}
)";

// The window and the pet are read apart: Shown() names the sprite in the machine's pattern layer,
// Worn() the standing sprite kept on the pet, so a test can tell browsing with the arrows from
// changing the pet. Each test starts by seating one pet on the platform; the arrows are worked by
// real taps at their places in the room.
class PatternMachineTest : public PetstoreTest {
protected:
    PatternMachineTest() {
        Room(Machine);
        for (const char* pet : {"Cat", "Dog", "Hamster"})
            Pet(pet).ResetDirtPatterns(); // the roll at creation may have made it dirty
    }
    MWCPetstorePatternChanger& Changer() { return Component<MWCPetstorePatternChanger>("Machine"); }
    // The argument is the last word of a child's name in the room text: "pattern" finds "Shown
    // pattern", and "body" and "third" work the same way. Renaming one of those children means
    // changing the callers too.
    Engine::SpriteRenderer& Window(const std::string& layer) {
        return Component<Engine::SpriteRenderer>("Shown " + layer);
    }
    // Index 1 is the pattern layer and index 0 the body beneath it. This gives the renderer, with
    // the sprite and alpha drawn right now, whereas Worn() reads the sprite stored for the
    // standing pose.
    Ref<Engine::SpriteRenderer> FurLayer(const char* pet) { return Pet(pet).visualData.bodyRenderers[1]; }
    std::string Shown() { return SpriteOf(Ref<Engine::SpriteRenderer>(&Window("pattern"))); }
    std::string Worn(const char* pet) { return SpriteOf(Pet(pet).visualData.standSprites[1]); }
};

TEST_F(PatternMachineTest, ACatShowsInTheWindowAtItsOwnPatternAndTheArrowsGoRoundBothWays) {
    Seat("Cat", "Platform"); // the cat wears spots, the second of its list
    EXPECT_TRUE(Changer().isSmthInSocket);
    EXPECT_EQ(Changer().current, 1);
    EXPECT_TRUE(Window("pattern").Enabled());
    EXPECT_TRUE(Window("body").Enabled());
    EXPECT_TRUE(Window("third").Enabled());
    EXPECT_EQ(Shown(), "spots_stand");
    EXPECT_EQ(SpriteOf(Ref<Engine::SpriteRenderer>(&Window("body"))), "four_legs_stand");
    EXPECT_EQ(Window("body").GetColor(), Pet("Cat").visualData.bodyRenderers[0]->GetColor());
    // The y tells the two entries apart: the cat's patternPos has 0.2 there and the dog's has 0,
    // so a window placed by the wrong entry fails here.
    EXPECT_NEAR(Window("pattern").GetTransform().LocalPosition().y, 0.2f, 1e-4f);

    struct Step {
        const char* arrow;
        int current;
        const char* shown;
    };
    // The steps build on each other, so their order matters. From spots at 1, Left gives 0 and
    // Left again wraps to 2, the last of three; Right wraps from 2 back to 0 and then reaches 1,
    // where the test began.
    for (const Step& p : {Step{"Left", 0, "stripes_stand"}, Step{"Left", 2, "dots_stand"},
                          Step{"Right", 0, "stripes_stand"}, Step{"Right", 1, "spots_stand"}}) {
        Tap({Named(p.arrow).GetTransform().Position().x, 2});
        EXPECT_EQ(Changer().current, p.current) << p.arrow;
        EXPECT_EQ(Shown(), p.shown) << p.arrow;
    }
    EXPECT_EQ(Worn("Cat"), "spots_stand") << "only the down arrow changes the pet";
}

TEST_F(PatternMachineTest, TheDownArrowPutsThePatternOnThePetWithAFadeThatAPressAgainRestarts) {
    Seat("Cat", "Platform");
    // The right arrow moves the window from spots at 1 to dots at 2. The pet still wears spots
    // until the tap on the down arrow at x 3.5.
    Tap({5, 2}); // dots
    Tap({3.5f, 2});
    EXPECT_EQ(Worn("Cat"), "dots_stand");
    // Both poses get the new pattern, not just the one on show; otherwise the cat would go back to
    // spots as soon as it sat down.
    EXPECT_EQ(SpriteOf(Pet("Cat").visualData.sitSprites[1]), "dots_sit");
    EXPECT_EQ(Pet("Cat").charState(), CharState::Standing);
    EXPECT_EQ(SpriteOf(FurLayer("Cat")), "dots_stand");
    EXPECT_LT(FurLayer("Cat")->GetColor().a, 0.9f) << "fading in";
    RunFor(0.1f);
    Tap({3.5f, 2});
    EXPECT_LT(FurLayer("Cat")->GetColor().a, 0.5f) << "a second press starts the fade from nothing again";
    // Half a second outlasts the 0.3 s fade, so the two bounds below look at what the finished
    // fade left behind. Together they allow only an alpha above 0.9999 and strictly below 1; code
    // that set the layer to 1 at the end would fail the second.
    RunFor(0.5f);
    EXPECT_GT(FurLayer("Cat")->GetColor().a, 0.9999f);
    // The last blend comes on the last frame before the 0.3 s are up, and nothing puts the layer at 1 after it.
    EXPECT_LT(FurLayer("Cat")->GetColor().a, 1.f) << "a shade short of opaque, as the blend left it";
}

TEST_F(PatternMachineTest, APetWithAPatternNotInTheListStartsAtTheLast) {
    Seat("Dog", "Platform"); // spots are no dog pattern here
    // The dog's list is dots at 0 and stripes at 1. The spots it wears are in neither place, so
    // the index falls to the last entry, 1, and the window shows stripes although the dog does not
    // wear them.
    EXPECT_EQ(Changer().current, 1);
    EXPECT_EQ(Shown(), "stripes_stand");
    EXPECT_FALSE(Window("third").Enabled()) << "a dog has no third layer";
}

TEST_F(PatternMachineTest, AHamsterGetsNoWindowAndTakingItOutFinishesAnyFade) {
    Seat("Hamster", "Platform");
    // The socket does hold the hamster, yet this flag stays false: it speaks of a pet the machine
    // has patterns for, and the room text lists only cats and dogs. The taps that follow must
    // therefore leave the index at 0.
    EXPECT_FALSE(Changer().isSmthInSocket);
    EXPECT_FALSE(Window("pattern").Enabled());
    Tap({5, 2});
    Tap({3.5f, 2});
    EXPECT_EQ(Changer().current, 0);
    Ref<Engine::SpriteRenderer> fur = FurLayer("Hamster");
    Color c = fur->GetColor();
    // No fade is running here. The alpha is set by hand to look like one broken off at 0.3, so
    // that the 1 expected after the pet leaves can only come from the machine's handling of the
    // leaving.
    c.a = 0.3f;
    fur->SetColor(c);
    Component<MWSocket>("Platform").DiscardAll();
    Frames(2);
    EXPECT_FLOAT_EQ(fur->GetColor().a, 1);
    EXPECT_FALSE(Window("pattern").Enabled());
}

TEST_F(PatternMachineTest, DyeingTheCatInTheMachineRecoloursTheWindowAndLeavingEmptiesIt) {
    Seat("Cat", "Platform");
    // The first argument picks the layer, here the pattern at index 1, and the second the shade.
    // The window is compared with the pet's own fur layer, so the test need not know which colour
    // shade 3 is.
    Pet("Cat").Dye(1, 3);
    EXPECT_EQ(Window("pattern").GetColor(), FurLayer("Cat")->GetColor());
    Component<MWSocket>("Platform").DiscardAll();
    Frames(2);
    EXPECT_FALSE(Changer().isSmthInSocket);
    EXPECT_FALSE(Window("pattern").Enabled());
    EXPECT_FALSE(Window("third").Enabled());
    // The window's layers are switched off by now but keep their last colour, and that colour is
    // the only trace of whether the machine still listens to the cat. Dyeing it with shade 4
    // instead of 3 would show up here if it did.
    const Color shown = Window("pattern").GetColor();
    Pet("Cat").Dye(1, 4);
    EXPECT_EQ(Window("pattern").GetColor(), shown) << "a pet that left is no longer followed";
}

// A shower head on its hose over a tub at (0, -2.6); a cat stands in the tub.
constexpr const char* Shower = R"(
- {name: Tub, use: toys/socket, at: [0, -2.6], with: {id: 960, tag: Pets\PetSitArea, size: [3, 1.4]}}
- {name: Bubbles, MWEInstantiateParticleSystem: {sprite: art/food/puff, loop: false}}
- name: Hose
  at: [3, 3]
  MWEHose: {backLine: ./Back, frontLine: ./Front, end: ./Nozzle}
  children:
    - {name: Back, LineRenderer: {useWorldSpace: false}}
    - {name: Front, LineRenderer: {useWorldSpace: false}}
    - name: Nozzle
      use: toys/draggable
      at: [-3, -1]
      with: {id: 961, picture: art/petstore/grooming/shower_head, size: [1.2, 1.2]}
      MWCShowerPSPlayer:
        psInst: "./Water#MWEInstantiateParticleSystem"
        psInstBubbles: /Bubbles
        rPetSocket: "/Tub#MWSocket"
        hose: "..#MWEHose"
        orderOnHold: 33
      children:
        - {name: Water, MWEInstantiateParticleSystem: {sprite: art/fire_and_water/drop}}
- {name: Cat, use: pets/cat, at: [-5, -3.4], MWIdentifier: {ID: 962}}
- {name: Bird, use: pets/bird, at: [5, -3.4], MWIdentifier: {ID: 963}}
)";

// The water clip is given to the head after LoadRoom and before the first Frames, so the head has
// its sound from the first frame the test runs. The fixture keeps its own Ref to the clip because
// Playing() is asked about that very clip.
class ShowerTest : public PetstoreTest {
protected:
    void SetUp() override {
        water = Clip("water");
        LoadRoom(Shower);
        Head().waterSoundLoop = water;
        Frames(2);
    }
    MWCShowerPSPlayer& Head() { return Component<MWCShowerPSPlayer>("Nozzle"); }
    // Asked for afresh at each press, since a held head can move. At the start it is at (0, 2):
    // the nozzle's (-3, -1) added to the hose's (3, 3), straight above the tub at x 0.
    Vec2 HeadAt() { return Head().WorldPosition(); }
    // A pet in the tub, dyed, dirty and wearing the cat's spots.
    void Groomed(const char* pet) {
        const auto& cat = Pet("Cat").visualData;
        // Taken into Refs of their own before anything changes, so the sprites stay at hand when
        // the pet is the cat itself. For another pet they are what makes it wear the cat's spots,
        // so every test can look for the same sprite name.
        const Ref<Engine::Sprite> sit = cat.sitSprites[1], stand = cat.standSprites[1];
        Seat(pet, "Tub");
        Pet(pet).ApplyPatterns(sit, stand);
        Pet(pet).Dye(0, 2);
        Pet(pet).SetDirtPatterns();
        // The pet must be standing before the wash; otherwise finding it seated afterwards would
        // prove nothing.
        Pet(pet).ChangeToStanding();
        Frames(1);
    }
    Ref<Engine::AudioClip> water;
};

TEST_F(ShowerTest, HeldForTwoSecondsItWashesTheCatPlainAndSitsItDown) {
    Groomed("Cat");
    // An ASSERT, because the later check for a clean cat would pass without any washing if the cat
    // had not been dirty to begin with.
    ASSERT_TRUE(Pet("Cat").IsDirty());
    Press(HeadAt());
    RunFor(0.3f);
    EXPECT_TRUE(Head().Water()->IsEmitting());
    EXPECT_TRUE(Playing(water));
    EXPECT_TRUE(Named("Bubbles").Get<Extensions::MWEInstantiateParticleSystem>()->ParticleSystem()->IsPlaying());
    EXPECT_NEAR(Named("Bubbles").GetTransform().Position().x, Thing("Cat").WorldPosition().x, 1e-3f);
    // With the 0.3 s before, the head has now been held for 2.3 s, just past the two seconds a
    // wash takes.
    RunFor(2.0f);
    const MWEPetController& cat = Pet("Cat");
    EXPECT_FALSE(cat.visualData.standSprites[1]) << "the pattern is washed off";
    EXPECT_FALSE(cat.IsDirty());
    EXPECT_EQ(cat.charState(), CharState::Sitting);
    // The head is still held while the dye goes, 5.8 s in all by the end of this wait. The dye
    // outlasts the pattern and the dirt, so its colour is checked only here, against shade 0
    // rather than the shade 2 that Groomed() put on.
    RunFor(3.5f);
    EXPECT_EQ(cat.visualData.bodyRenderers[0]->GetColor(), cat.colorShades[0]) << "the dye fades away";
    Release();
    RunFor(0.1f);
    EXPECT_FALSE(Head().Water()->IsEmitting());
    EXPECT_FALSE(Playing(water));
}

TEST_F(ShowerTest, LetGoSoonerItWashesNothingAndTheNextPressCountsAfresh) {
    Groomed("Cat");
    Press(HeadAt());
    // A tenth of a second short of the two needed. If this time were carried over, the next press
    // would wash the cat after 0.1 s; the spots still there 1.5 s into it show that the count
    // began again at zero.
    RunFor(1.9f);
    Release();
    RunFor(0.5f);
    EXPECT_EQ(SpriteOf(Pet("Cat").visualData.standSprites[1]), "spots_stand");
    Press(HeadAt());
    RunFor(1.5f);
    EXPECT_EQ(SpriteOf(Pet("Cat").visualData.standSprites[1]), "spots_stand");
    // The second press has now lasted 1.5 + 0.9 = 2.4 s by itself, which is enough.
    RunFor(0.9f);
    EXPECT_FALSE(Pet("Cat").visualData.standSprites[1]);
    Release();
}

TEST_F(ShowerTest, ABirdKeepsItsPatternButLosesTheRest) {
    Groomed("Bird");
    Press(HeadAt());
    // The same 2.3 s hold that strips the cat's pattern. Dirt and pose change for the bird just as
    // they do for the cat, so the wash did take place and only the pattern was spared.
    RunFor(2.3f);
    Release();
    EXPECT_EQ(SpriteOf(Pet("Bird").visualData.standSprites[1]), "spots_stand");
    EXPECT_FALSE(Pet("Bird").IsDirty());
    EXPECT_EQ(Pet("Bird").charState(), CharState::Sitting);
}

// The nook's curtains, open at the start: 0.1 wide, and 1 wide shut.
constexpr const char* Curtains = R"(
- name: Curtains
  scale: [1, 0.8, 1]
  MWCPetstoreCurtainSocket:
    _curtains: "./Tap area#MWClickableObject"
    _curtainLeft: ./Left
    _curtainRight: ./Right
    _isCurtainOpened: true
  children:
    - {name: Tap area, layer: 8, BoxCollider2D: {size: [3, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Left, at: [-1.4, 0], scale: [0.1, 1, 1]}
    - {name: Right, at: [1.4, 0], scale: [-0.1, 1, 1]}
)";

TEST_F(PetstoreTest, TheCurtainsCloseInHalfASecondIgnoreTapsMeanwhileAndOpenAtTheNextTap) {
    Room(Curtains);
    auto& curtains = Component<MWCPetstoreCurtainSocket>("Curtains");
    auto scaleOf = [&](const char* c) { return Named(c).GetTransform().LocalScale(); };
    Tap({0, 0});
    EXPECT_TRUE(curtains.IsMoving());
    // The first tap starts a move of half a second, and the second falls 0.1 s into it. The wait
    // that follows ends 0.6 s after the first tap; had the second tap turned the curtains round,
    // they would not be found shut.
    RunFor(0.1f);
    Tap({0, 0}); // while they move
    RunFor(0.5f);
    EXPECT_FALSE(curtains.IsMoving());
    EXPECT_FALSE(curtains.IsOpened());
    EXPECT_FLOAT_EQ(scaleOf("Left").x, 1);
    // The right curtain is mirrored by a negative x scale, so it goes from -0.1 to -1 and back.
    // The sign has to survive the move, or the curtain would flip over.
    EXPECT_FLOAT_EQ(scaleOf("Right").x, -1);
    // The child is written with a y scale of 1; the 0.8 is the y scale of the Curtains object
    // above it.
    EXPECT_FLOAT_EQ(scaleOf("Left").y, 0.8f) << "the curtains take the height of their holder";
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_TRUE(curtains.IsOpened());
    EXPECT_FLOAT_EQ(scaleOf("Left").x, 0.1f);
    EXPECT_FLOAT_EQ(scaleOf("Right").x, -0.1f);
}

constexpr const char* Hidden = R"(
- {name: Lamp, SpriteRenderer: {sprite: "emoji:💡"}}
- {name: Keeper, MWCPetstoreSaveHandler: {list: [{go: /Lamp}]}}
)";

TEST_F(PetstoreTest, AThingHiddenAtASaveIsShownForItMarkedAndOnlyAShownThingLosesItsMark) {
    Room(Hidden);
    auto& keeper = Component<MWCPetstoreSaveHandler>("Keeper");
    Engine::SceneObject& lamp = Named("Lamp");
    lamp.SetActive(false);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(lamp.ActiveSelf()) << "switched on so that the save keeps it whole";
    EXPECT_FALSE(keeper.list[0].active);
    // No frame runs between the two saves, so the lamp is still on from the first. The keeper has
    // to remember that it switched the lamp on itself; going by the lamp's state alone, it would
    // now mark it as shown.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(keeper.list[0].active) << "still on only for the save: still hidden";
    // A second room stands for the restored one: its list already says active: false, while the
    // lamp itself starts switched on. The names end in 2 so that the lookups below cannot mean the
    // first room's objects.
    Room(R"(
- {name: Lamp 2, SpriteRenderer: {sprite: "emoji:💡"}}
- {name: Keeper 2, MWCPetstoreSaveHandler: {list: [{go: /Lamp 2, active: false}]}}
)");
    Frames(1);
    Engine::SceneObject& restored = Named("Lamp 2");
    EXPECT_FALSE(restored.ActiveSelf()) << "the restored room hides it again";
    // This looks like the state at the second save above, a lamp that is on with a mark of false,
    // but here the keeper did not switch it on. So this time the mark must turn true.
    restored.SetActive(true); // shown again by the child
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(Component<MWCPetstoreSaveHandler>("Keeper 2").list[0].active);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
