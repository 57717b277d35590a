// The dressing room's sewing machine and the photo room's backdrop stand, umbrella and its string, fan and wig stand.
#include <gtest/gtest.h>

#include <string>

#include "core/physics/mw_physics.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/dressing_room/sewing_machine.hpp"
#include "locations/fashionshow/photo_room/backdrop_stand.hpp"
#include "locations/fashionshow/photo_room/photo_umbrella.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A hat of the dressing room, with its three decorations (flower, bow, star, butterfly) and its sparkle.
std::string Hat(const char* name, int id, float x) {
    // Ends with a line break so that the entry can be added straight to a room's text. The name
    // serves both the object, by which the tests find it, and the hat's own settings.
    return std::string("- {name: ") + name + ", use: fashionshow/sewing_hat, at: [" + std::to_string(x) +
           ", 2], with: {name: " + name + ", id: " + std::to_string(id) + "}}\n";
}

// Sewing needs two places filled: the plate, which carries the machine's component and takes the
// hat, and the peg, which takes the thread. The animator and the sparks sit on a separate object
// that the component refers to.
class SewingMachineTest : public LocationTest {
protected:
    void SetUp() override {
        Room(std::string(R"(
- name: Machine
  Animator:
    controller:
      name: Sewing
      defaultState: Default
      states: [{name: Default, clip: {name: Default, length: 1}}, {name: sewingMachine, clip: {name: sewingMachine, length: 1, loop: true}}]
  children: [{name: Sparks, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]
- {name: Peg, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Test\Thread}, MoveToAnimation: false}}
- name: Plate
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: FashionShow\SewingHat}, MoveToAnimation: false}
  MWCFashionShowSewingMachine: {ps: /Machine/Sparks, anim: /Machine, threadSocket: /Peg}
- {name: Spool, use: toys/draggable, at: [-3, -2], with: {id: 20, picture: "emoji:🧵", tags: [{socketTag: {name: Test\Thread}}]}}
)") + Hat("Hat", 21, -5));
        machine = &Component<MWCFashionShowSewingMachine>("Plate");
        plate = &Component<MWSocket>("Plate");
        peg = &Component<MWSocket>("Peg");
    }
    bool Shown(const char* part) {
        return Thing("Hat").GetTransform().Find(std::string("Sprites/") + part)->Owner().ActiveSelf();
    }
    // A thing can be picked up only while its draggable collider is enabled, so this tells whether
    // the machine holds on to it.
    bool Takeable(const char* thing) { return Thing(thing).Physics()->DraggableCollider()->Enabled(); }
    std::string State() { return Component<Engine::Animator>("Machine").StateName(); }

    MWCFashionShowSewingMachine* machine = nullptr;
    MWSocket *plate = nullptr, *peg = nullptr;
};

TEST_F(SewingMachineTest, AHatWaitsForThreadAndThenComesOutDecorated) {
    ASSERT_TRUE(plate->Receive(Thing("Hat")));
    Frames(2);
    EXPECT_FALSE(machine->Sewing()) << "no thread yet";
    // Scripted before the thread goes on, because that is what starts the sewing. Counting flower,
    // bow, star, butterfly from 0, a draw of 2 is the star.
    Engine::ScriptDraws({2});
    ASSERT_TRUE(peg->Receive(Thing("Spool")));
    Frames(2);
    EXPECT_TRUE(machine->Sewing());
    EXPECT_EQ(State(), "sewingMachine");
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Machine/Sparks").isPlaying);
    EXPECT_FALSE(Takeable("Hat"));
    EXPECT_FALSE(Takeable("Spool"));
    // Sewing ends in steps. At 0.7 seconds there is no sparkle yet; by 0.9 the hat is decorated
    // and both things can be taken; by 1.1 the machine is back at rest.
    RunFor(0.7f);
    EXPECT_FALSE(Shown("Sparkle"));
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Decorations/Star"));
    EXPECT_FALSE(Shown("Decorations/Flower"));
    EXPECT_TRUE(Shown("Sparkle"));
    EXPECT_TRUE(Takeable("Hat"));
    EXPECT_TRUE(Takeable("Spool"));
    RunFor(0.2f);
    EXPECT_EQ(State(), "Default");
    EXPECT_FALSE(machine->Sewing());

    // Sewn again, the hat shows one decoration of its group, drawn anew.
    ASSERT_TRUE(plate->Remove(Thing("Hat")));
    Engine::ScriptDraws({0});
    ASSERT_TRUE(plate->Receive(Thing("Hat")));
    RunFor(1.1f);
    EXPECT_TRUE(Shown("Decorations/Flower"));
    // The star from the first sewing has to be hidden, or the hat would gather one more decoration
    // each time.
    EXPECT_FALSE(Shown("Decorations/Star"));
}

TEST_F(SewingMachineTest, AThreadWithoutAHatDoesNothing) {
    ASSERT_TRUE(peg->Receive(Thing("Spool")));
    // Longer than a whole sewing, so one started by mistake would have shown itself.
    RunFor(1.2f);
    EXPECT_FALSE(machine->Sewing());
    EXPECT_EQ(State(), "Default");
    EXPECT_TRUE(Takeable("Spool"));
}

TEST_F(SewingMachineTest, ASaveWhileSewingFinishesTheHatFirst) {
    // The thread goes on first here, the other way round from the first test: whichever comes
    // second starts the machine.
    ASSERT_TRUE(peg->Receive(Thing("Spool")));
    ASSERT_TRUE(plate->Receive(Thing("Hat")));
    // Well before the hat would be decorated, so everything checked below is the work of the save
    // hook.
    RunFor(0.3f);
    // No frame runs between this call and the checks, so the hook has to finish the hat, free both
    // things and stop the machine before it returns.
    machine->CallSaveHook(Engine::SaveMoment::Saving);
    EXPECT_FALSE(machine->Sewing());
    EXPECT_TRUE(Shown("Sparkle"));
    EXPECT_TRUE(Takeable("Hat"));
    EXPECT_TRUE(Takeable("Spool"));
    EXPECT_EQ(State(), "Default");
    RunFor(1);
    EXPECT_TRUE(Shown("Sparkle")) << "nothing left to run after the save";
}

class BackdropStandTest : public LocationTest {
protected:
    void SetUp() override {
        // The backdrop on show hangs at y 0 with sorting order 8; the other two wait 5 units up
        // with order 7, behind it.
        Room(R"(
- name: Stand
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowChangeBackground: {rope: ./Rope, backgrounds: [./A, ./B, ./C], sounds: [sounds/pop, sounds/chime, sounds/ding]}
  children:
    - {name: Rope, at: [1, 7.2]}
    - {name: A, SpriteRenderer: {sortingOrder: 8}}
    - {name: B, at: [0, 5], SpriteRenderer: {sortingOrder: 7}}
    - {name: C, at: [0, 5], SpriteRenderer: {sortingOrder: 7}}
)");
        stand = &Component<MWCFashionShowChangeBackground>("Stand");
        // Counts finished changes, so a tap that was ignored can be told from one that quietly
        // started another change.
        stand->OnBackgroundChanged.Add(nullptr, [this] { ++changes; });
    }
    float Y(const char* o) { return Find(std::string("Stand/") + o).GetTransform().LocalPosition().y; }
    int Order(const char* o) { return Component<Engine::SpriteRenderer>(std::string("Stand/") + o).SortingOrder(); }

    MWCFashionShowChangeBackground* stand = nullptr;
    int changes = 0;
};

TEST_F(BackdropStandTest, ATapPullsTheRopeAndTheNextBackdropSlidesDownInASecond) {
    Tap({0, 0});
    EXPECT_EQ(stand->index, 1);
    // The next backdrop is raised to 9 at the tap, above the 8 of the one on show, so that it
    // slides down in front. Once in place it takes the 8 itself.
    EXPECT_EQ(Order("B"), 9);
    RunFor(0.15f);
    EXPECT_LT(Y("Rope"), 7.0f) << "pulled";
    // 0.45 seconds in: the rope's part is over and the slide has yet to begin.
    RunFor(0.3f);
    EXPECT_NEAR(Y("B"), 5, 0.01f) << "waiting at the top";
    EXPECT_NEAR(Y("Rope"), 7.2f, 0.01f) << "and the rope back up";
    Tap({0, 0}); // deaf while it changes
    // At 0.75 seconds the backdrop is on its way, and the bounds leave out both ends.
    RunFor(0.3f);
    EXPECT_GT(Y("B"), 0.5f);
    EXPECT_LT(Y("B"), 4.5f);
    RunFor(0.35f);
    EXPECT_NEAR(Y("B"), 0, 0.01f);
    EXPECT_NEAR(Y("A"), 5, 0.01f);
    EXPECT_EQ(Order("B"), 8);
    EXPECT_EQ(stand->index, 1);
    // The index still at 1 and a single change show that the tap in the middle was dropped, not
    // kept for later.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(stand->Changing());
}

TEST_F(BackdropStandTest, AfterTheLastBackdropTheFirstComesDownAgain) {
    for (int i = 0; i < 3; ++i) {
        Tap({0, 0});
        // Longer than the one second a change takes, so each tap finds the stand listening. The
        // index goes 1, 2 and back to 0.
        RunFor(1.1f);
    }
    EXPECT_EQ(stand->index, 0);
    EXPECT_NEAR(Y("A"), 0, 0.01f);
    EXPECT_NEAR(Y("C"), 5, 0.01f);
    EXPECT_EQ(changes, 3);
}

TEST_F(BackdropStandTest, ASaveDuringAChangePutsTheBackdropDownAndTheStandListensAgain) {
    Tap({0, 0});
    // Shortly after the rope's pull, with the backdrop still near the top.
    RunFor(0.5f);
    // The checks follow with no time run, so the hook itself has to put both backdrops, the rope
    // and the sorting order in their final places.
    stand->CallSaveHook(Engine::SaveMoment::Saving);
    EXPECT_FALSE(stand->Changing());
    EXPECT_NEAR(Y("B"), 0, 0.01f);
    EXPECT_NEAR(Y("A"), 5, 0.01f);
    EXPECT_NEAR(Y("Rope"), 7.2f, 0.01f);
    EXPECT_EQ(Order("B"), 8);
    // If the box stayed disabled, taps would find nothing to land on and the stand would be deaf
    // for good.
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Stand").Enabled());
    Tap({0, 0});
    EXPECT_EQ(stand->index, 2);
}

// The two objects refer to each other: the string asks whether the umbrella is open before it
// switches the light, and the umbrella resets the string when it closes. Their boxes lie apart, so
// a tap at (0, 0) reaches only the umbrella and one at (3, 0) only the string.
class PhotoUmbrellaTest : public LocationTest {
protected:
    void SetUp() override {
        Room(R"(
- name: Umbrella
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowPhotoUmbrella: {stringSwitch: /String, lightt: ./Light, umbrellaOn: ./Open, umbrellaOff: ./Closed}
  children: [{name: Open, active: false}, {name: Closed}, {name: Light, active: false}]
- name: String
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [0.8, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowUmbrellaString: {umbrellaStatus: /Umbrella, lightOn: /Umbrella/Light}
)");
        umbrella = &Component<MWCFashionShowPhotoUmbrella>("Umbrella");
        pull = &Component<MWCFashionShowUmbrellaString>("String");
    }
    void Pull() {
        Tap({3, 0});
        // Waits until the string is back up, because a tap during the movement is ignored.
        RunFor(0.6f);
    }
    bool Lit() { return Find("Umbrella/Light").ActiveSelf(); }

    MWCFashionShowPhotoUmbrella* umbrella = nullptr;
    MWCFashionShowUmbrellaString* pull = nullptr;
};

TEST_F(PhotoUmbrellaTest, TheStringSwitchesTheLightOnlyWhileTheUmbrellaIsOpen) {
    Pull();
    EXPECT_FALSE(Lit()) << "closed, the pull only sounds";
    // A pull on the closed umbrella must not be remembered. Otherwise the first pull after opening
    // would count as the second and leave the light out.
    EXPECT_FALSE(pull->isOn);
    EXPECT_NEAR(pull->LocalPositionY(), 0, 0.01f) << "and the string is back up";
    Tap({0, 0});
    EXPECT_TRUE(umbrella->isOn);
    EXPECT_TRUE(Find("Umbrella/Open").ActiveSelf());
    Pull();
    EXPECT_TRUE(Lit());
    Pull();
    EXPECT_FALSE(Lit());
    // Lights it once more, so that closing has both a burning light and a switched string to
    // reset.
    Pull();
    EXPECT_TRUE(Lit());
    Tap({0, 0}); // closing puts the light out and resets the string
    EXPECT_FALSE(Lit());
    EXPECT_FALSE(pull->isOn);
    EXPECT_TRUE(Find("Umbrella/Closed").ActiveSelf());
    Tap({0, 0});
    Pull();
    EXPECT_TRUE(Lit()) << "the first pull after opening lights it";
}

TEST_F(PhotoUmbrellaTest, AStringPulledTwiceAtOnceMovesOnce) {
    Tap({0, 0});
    // Plain taps instead of Pull, whose wait would let the string come to rest in between.
    Tap({3, 0});
    Tap({3, 0}); // during the pull
    RunFor(0.6f);
    // Had both taps counted, the second would have put the light out again.
    EXPECT_TRUE(Lit());
    EXPECT_NEAR(pull->LocalPositionY(), 0, 0.01f);
}

class FanAndWigStandTest : public LocationTest {};

TEST_F(FanAndWigStandTest, TheFansSwitchTurnsItsBladesAndWindOnAndOff) {
    Room(R"(
- name: Fan
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true, circularPlay: true}
  MWCFashionShowFan: {on: "emoji:🟢", off: "emoji:🔴", button: ./Switch, particle: ./Wind}
  children: [{name: A}, {name: B, active: false}, {name: Switch, SpriteRenderer: {}}, {name: Wind, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
)");
    auto& fan = Component<MWCFashionShowFan>("Fan");
    // One tap has to start three things together: the switch's picture, the wind and the blades.
    Tap({0, 0});
    EXPECT_TRUE(fan.IsOn());
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Fan/Switch").SpriteNow(), fan.on.Get());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Fan/Wind").isPlaying);
    RunFor(0.25f);
    EXPECT_TRUE(Find("Fan/B").ActiveSelf()) << "the blades turn";
    Tap({0, 0});
    EXPECT_FALSE(fan.IsOn());
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Fan/Switch").SpriteNow(), fan.off.Get());
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Fan/Wind").isPlaying);
    EXPECT_TRUE(Find("Fan/A").ActiveSelf()) << "stopped at the first frame";
}

TEST_F(FanAndWigStandTest, AWigTakenOffItsStandRestsOnSurfacesAgain) {
    Room(R"(
- {name: Stand, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharWig}, MoveToAnimation: false}, MWCFashionActivateWigSupportcoll: {}}
- {name: Curly wig, use: wearables/curly_wig, at: [3, 0]}
)");
    auto& stand = Component<MWSocket>("Stand");
    auto& wig = Thing("Curly wig");
    ASSERT_TRUE(stand.Receive(wig));
    Frames(2);
    // Disabled by hand so that the check at the end means something: a collider that had been on
    // all along would pass without the stand doing anything.
    wig.Physics()->SupportCollider()->SetEnabled(false);
    ASSERT_TRUE(stand.Remove(wig));
    // The collider has to be back within one frame of the wig leaving the stand.
    Frames(1);
    EXPECT_TRUE(wig.Physics()->SupportCollider()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
