// The cockpit under real touches: the parachute jump and its spare packs, the microwave, the warning button, the
// recliner, the loose wire, the emergency door and the control wheels.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/cockpit/birds.hpp"
#include "locations/airport/cockpit/control_wheels.hpp"
#include "locations/airport/cockpit/microwave.hpp"
#include "locations/airport/cockpit/parachute_sky.hpp"
#include "locations/airport/cockpit/recliner.hpp"
#include "locations/airport/cockpit/short_circuit.hpp"
#include "locations/airport/flight/emergency_door.hpp"
#include "locations/airport/flight/speed_lever.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// The doorway of a flying aeroplane, two spare packs on their shelf, and two dolls.
class Jump : public AirportTest {
protected:
    Jump() {
        WakePoses();
        Room(R"(
- name: Mennen Speed Stick
  at: [-6, 3]
  layer: 8
  BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSpeedLever: {}
- name: Doorway
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 0}
  MWCAirportParachuteSky: {leverScript: "/Mennen Speed Stick", parachutePool: /Spares, camPos: [0, 20, -10],
                           topOfEntrance: [-3, 2, 0], landingPlace: "", groundY: -3.2, landingCamera: [0, 0, -10]}
- name: Spares
  at: [-5, 1]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharAccessory}, maxAcceptedItems: 2, objectsSplits: 2}
  children:
    - {name: Parachute one, use: characters/parachute, with: {loose_id: 11, worn_id: 12, open_id: 13, down_id: 14}, MWIdentifier: {ID: 10}}
    - {name: Parachute two, use: characters/parachute, with: {loose_id: 16, worn_id: 17, open_id: 18, down_id: 19}, MWIdentifier: {ID: 15}}
- {name: Girl, use: characters/girl, at: [-1, -3.4]}
- {name: Boy, use: characters/boy, at: [1, -3.4]}
- {name: Backpack, use: toys/draggable, at: [6, -3.3], with: {id: 20, picture: "emoji:🎒", tags: [{socketTag: {name: Default\CharAccessory}}]}}
- {name: Door far away, at: [30, 0]}
)");
        sky = Find("Doorway").Get<MWCAirportParachuteSky>();
        spares = Find("Spares").Get<Core::MWSocket>();
        Find("Mennen Speed Stick").Get<MWCAirportSpeedLever>()->inAir = true;
    }
    Ref<Core::MWSocket> Slot(const char* doll) {
        return Named(doll).Get<MWECharacterController>()->socketData.accesory;
    }
    // Carried by a finger into the doorway and let go there.
    void CarryIn(const char* doll) {
        Press(Thing(doll).WorldPosition() + Vec2{0, 2.6f}); // by the head, not by what she wears
        DragTo({4, 0.5f}, 12);
        Release();
    }
    Ref<MWCAirportParachuteSky> sky;
    Ref<Core::MWSocket> spares;
};

TEST_F(Jump, ADollWithoutAParachuteJumpsWithASpareThatComesBackAfterTheLanding) {
    CarryIn("Girl");
    ASSERT_FALSE(sky->Idle()) << "she jumps";
    EXPECT_EQ(spares->Count(), 1);
    EXPECT_EQ(Slot("Girl")->Count(), 1) << "wearing the spare";
    EXPECT_NEAR(Named("Girl").GetTransform().Position().y, 20, 0.01f) << "hanging in the sky";
    CarryIn("Boy");
    EXPECT_EQ(Slot("Boy")->Count(), 0) << "one jump at a time: nobody else is taken in";
    EXPECT_EQ(spares->Count(), 1);
    RunFor(10.5f);
    EXPECT_NEAR(Named("Girl").GetTransform().Position().x, -3, 0.01f) << "down over the landing place";
    RunFor(3.5f);
    EXPECT_EQ(Slot("Girl")->Count(), 1) << "she keeps it a moment after landing";
    RunFor(2.5f);
    EXPECT_EQ(Slot("Girl")->Count(), 0);
    EXPECT_EQ(spares->Count(), 2) << "the spare is back on the shelf";
    EXPECT_TRUE(sky->Idle());
}

// A doll whose accessory place keeps something else cannot take the spare: it goes back to the shelf, nobody jumps
// and nothing else is opened as a parachute.
TEST_F(Jump, ADollWhoseAccessoryPlaceIsTakenDoesNotJumpAndTheSpareStaysOnTheShelf) {
    ASSERT_TRUE(Slot("Girl")->Receive(Thing("Backpack")));
    CarryIn("Girl");
    EXPECT_TRUE(sky->Idle());
    EXPECT_EQ(spares->Count(), 2);
    EXPECT_EQ(Slot("Girl")->FirstChild(), Ref<Core::MWDraggableObject>(&Thing("Backpack")));
}

// A doll wearing a parachute of her own jumps with it and keeps it; the shelf is left alone. The landing ends the
// jump's own motions only: a door elsewhere still slides on to where it was going.
TEST_F(Jump, ADollWithHerOwnParachuteKeepsItAndTheLandingStopsOnlyTheJumpsMotions) {
    spares->Remove(Thing("Parachute one"));
    ASSERT_TRUE(Slot("Boy")->Receive(Thing("Parachute one")));
    auto slide = Engine::Tween::Move(Find("Door far away"), {40, 0, 0}, 30);
    CarryIn("Boy");
    ASSERT_FALSE(sky->Idle());
    EXPECT_EQ(spares->Count(), 1);
    RunFor(16);
    EXPECT_TRUE(sky->Idle());
    EXPECT_EQ(Slot("Boy")->FirstChild(), Ref<Core::MWDraggableObject>(&Thing("Parachute one")));
    EXPECT_EQ(spares->Count(), 1);
    EXPECT_TRUE(slide.IsActive()) << "not every motion of the airport stops at a landing";
}

// On the ground nobody jumps; and a save during a jump ends it at once, with the doll at the landing place and
// the spare back on its shelf, so that no save keeps her in the sky.
TEST_F(Jump, NobodyJumpsOnTheGroundAndASaveEndsAJumpAtOnce) {
    Find("Mennen Speed Stick").Get<MWCAirportSpeedLever>()->inAir = false;
    CarryIn("Girl");
    EXPECT_TRUE(sky->Idle());
    Find("Mennen Speed Stick").Get<MWCAirportSpeedLever>()->inAir = true;
    CarryIn("Girl");
    ASSERT_FALSE(sky->Idle());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(sky->Idle());
    EXPECT_NEAR(Named("Girl").GetTransform().Position().x, -3, 0.01f);
    EXPECT_LT(Named("Girl").GetTransform().Position().y, 0);
    EXPECT_EQ(spares->Count(), 2);
}

// The microwave: a press while it runs is not taken, so the door opens once, when the first run ends.
TEST_F(AirportTest, TheMicrowaveIgnoresAPressWhileItRunsAndOpensOnceAtTheEnd) {
    Room(R"(
- name: Microwave
  MWCAirportMicrowave: {cookTime: 4, socketCollider: ./Inside, doorClickable: ./Door, onOffButton: ./Button, onLight: ./Glow}
  children:
    - {name: Glow, active: false}
    - name: Inside
      layer: 8
      BoxCollider2D: {size: [1.5, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Consumables\Plate}}
    - name: Door
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [1.5, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children: [{name: Shut}, {name: Open, active: false}]
    - name: Button
      at: [3, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
- {name: Bread, use: food/bread, at: [-4, -3.3], MWIdentifier: {ID: 30}}
)");
    auto& oven = *Find("Microwave").Get<MWCAirportMicrowave>();
    Tap({3, 0});
    EXPECT_FALSE(oven.Cooking()) << "empty";
    Tap({0, 2});
    ASSERT_TRUE(oven.isOpen);
    ASSERT_TRUE(Find("Microwave/Inside").Get<Core::MWSocket>()->Receive(Thing("Bread")));
    Tap({3, 0});
    EXPECT_FALSE(oven.Cooking()) << "the door is open";
    Tap({0, 2});
    Tap({3, 0});
    ASSERT_TRUE(oven.Cooking());
    EXPECT_TRUE(Find("Microwave/Glow").ActiveSelf());
    RunFor(2);
    Tap({3, 0});
    RunFor(2.1f);
    EXPECT_FALSE(oven.Cooking());
    EXPECT_TRUE(oven.isOpen) << "open once the first run is over";
    RunFor(2.5f);
    EXPECT_TRUE(oven.isOpen) << "and no second run shuts it again";
    EXPECT_FALSE(Find("Microwave/Glow").ActiveSelf());
}

// The warning light flashes from dark up to its own brightness each time it is switched on, wherever it was
// stopped the last time; the button sits lower while on.
TEST_F(AirportTest, TheWarningLightFlashesUpToItsOwnBrightnessEveryTime) {
    Room(R"(
- name: Warning button
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportFireButton: {button: ./Cap, flashingLight: /Light}
  children: [{name: Cap}]
- {name: Light, at: [0, 3], active: false, SpriteRenderer: {sprite: "emoji:🔴", color: [1, 1, 1, 0.9]}}
)");
    auto& light = *Find("Light").Get<Engine::SpriteRenderer>();
    Tap({0, 0});
    EXPECT_TRUE(Find("Light").ActiveSelf());
    EXPECT_NEAR(Find("Warning button/Cap").GetTransform().Position().y, -0.07f, 1e-4f);
    RunFor(0.4f);
    Tap({0, 0});
    EXPECT_FALSE(Find("Light").ActiveSelf());
    Tap({0, 0});
    RunFor(1.4f);
    EXPECT_GT(light.Alpha(), 0.7f) << "up to its own brightness, not to where it stopped";
}

// The recliner takes a second press only 0.65 s after the first.
TEST_F(AirportTest, TheReclinerTakesOnePressOfTwoCloseTogether) {
    Room(R"(
- name: Recliner
  MWCAirportReclinerChair: {clickable: ./Button, recliner: ./Back, socketSit: ./Sit, socketSleep: ./Lie, socketGOSleep: ./Lie,
                            reclinerRotDown: 70}
  children:
    - {name: Back}
    - {name: Sit, MWSocket: {socketTag: {name: Default\CharSitArea}}}
    - {name: Lie, MWSocket: {socketTag: {name: Default\CharSleepAreaRight}}}
    - {name: Button, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    auto& chair = *Find("Recliner").Get<MWCAirportReclinerChair>();
    ASSERT_TRUE(chair.sit);
    EXPECT_FLOAT_EQ(Find("Recliner/Lie").GetTransform().LocalPosition().y, 200) << "out of reach while upright";
    Tap({3, 0});
    RunFor(0.43f);
    Tap({3, 0});
    EXPECT_FALSE(chair.sit) << "the second press came too soon";
    RunFor(0.7f);
    Tap({3, 0});
    EXPECT_TRUE(chair.sit);
    EXPECT_FLOAT_EQ(Find("Recliner/Sit").GetTransform().LocalPosition().y, 0);
}

// The loose wire: four taps do nothing, the fifth makes it short out; a tap on the cut wire mends it.
TEST_F(AirportTest, TheLooseWireShortsOutAtTheFifthTapAndATapMendsIt) {
    Room(R"(
- name: Wire
  MWCAirportShortcircuit: {wireFull: ./Whole, wireCut: ./Cut}
  children:
    - {name: Whole}
    - {name: Cut, active: false}
    - {name: Area, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    auto& wire = *Find("Wire").Get<MWCAirportShortcircuit>();
    for (int i = 0; i < 4; ++i)
        Tap({0, 0});
    EXPECT_FALSE(wire.Cut());
    Tap({0, 0});
    EXPECT_TRUE(wire.Cut());
    Tap({0, 0});
    EXPECT_FALSE(wire.Cut()) << "mended";
    RunFor(10.5f);
    EXPECT_FALSE(wire.Cut()) << "the mended wire sets no fire";
}

// The emergency door opens at a tap, and a save writes it shut, as every start finds it; the door stays open in
// the game.
TEST_F(AirportTest, TheEmergencyDoorIsSavedShut) {
    AllowError("has no wind");
    Room(R"(
- name: Emergency door
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportEmergencyDoor: {movePos: 0, time: 0.5}
  children: [{name: Wheel}]
)");
    Tap({2, 0});
    RunFor(2);
    ASSERT_NEAR(Find("Emergency door").GetTransform().Position().x, 0, 0.01f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Find("Emergency door").GetTransform().Position().x, 2, 0.01f) << "as written";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_NEAR(Find("Emergency door").GetTransform().Position().x, 0, 0.01f) << "still open";
}

// A control wheel turns clockwise under a finger moving right, and upright again once let go.
TEST_F(AirportTest, AControlWheelTurnsWithTheFingerAndComesBackUpright) {
    Room(R"(
- name: Wheel
  layer: 8
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportPilotHandle: {turnSpeed: 120, returnSpeed: 90}
)");
    Press({-1, 0});
    DragTo({1, 0}, 10);
    const float z = Find("Wheel").GetTransform().EulerAngles().z;
    EXPECT_GT(z, 300.f) << "clockwise, a little";
    Release();
    RunFor(1.5f);
    const float back = Find("Wheel").GetTransform().EulerAngles().z;
    EXPECT_TRUE(back < 0.5f || back > 359.5f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
namespace Mirrowen::Locations::Testing {

// A microwave that holds a snack from the start runs at its button, and opens for it to be taken out.
TEST_F(AirportTest, TheMicrowaveCooksWhatItHoldsFromTheStart) {
    Room(R"(
- name: Microwave
  MWCAirportMicrowave: {cookTime: 4, socketCollider: ./Inside, doorClickable: ./Door, onOffButton: ./Button}
  children:
    - name: Inside
      layer: 8
      BoxCollider2D: {size: [1.1, 1.1], isTrigger: true}
      MWSocket: {socketTag: {name: Consumables\Plate}, GoToAnchorX: true, GoToAnchorY: true}
      children:
        - {name: Bread, use: food/bread, scale: 0.6, MWIdentifier: {ID: 30}}
    - name: Door
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [1.5, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
    - name: Button
      at: [3, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
)");
    EXPECT_EQ(Find("Microwave/Inside").Get<Core::MWSocket>()->Count(), 1);
    Tap({3, 0});
    EXPECT_TRUE(Find("Microwave").Get<MWCAirportMicrowave>()->Cooking());
    RunFor(4.2f);
    ASSERT_TRUE(Find("Microwave").Get<MWCAirportMicrowave>()->isOpen);
    RunFor(1.2f); // the snack browns for a second, out of reach
    ASSERT_TRUE(Find("Microwave").Get<MWCAirportMicrowave>()->isOpen);
    Carry(Thing("Bread").WorldPosition() + Vec2{0, 0.45f}, {-4, -2});
    EXPECT_EQ(Find("Microwave/Inside").Get<Core::MWSocket>()->Count(), 0) << "the warm snack is taken out";
}
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// The jump lamps: red while something is held over the doorway, and the green one blinks eleven times in 2.2 s
// when the scene asks, once only.
TEST_F(AirportTest, TheJumpLampsFollowTheDoorwayAndTheGreenOneBlinksOnce) {
    Room(R"(
- name: Doorway
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 0}
- name: Lamps
  at: [0, 3]
  MWCAirportParachuteLights: {parachuteSocket: /Doorway}
  children: [{name: Red}, {name: Green}]
- {name: Toy, use: toys/draggable, at: [-4, -3.3], with: {id: 40, picture: "emoji:🧸", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    auto& lamps = *Find("Lamps").Get<MWCAirportParachuteLights>();
    EXPECT_FALSE(Find("Lamps/Red").ActiveSelf());
    Press(Thing("Toy").WorldPosition() + Vec2{0, 0.1f});
    DragTo({0, -0.2f}, 10);
    EXPECT_TRUE(Find("Lamps/Red").ActiveSelf()) << "held over the doorway";
    DragTo({-5, -0.2f}, 10);
    EXPECT_FALSE(Find("Lamps/Red").ActiveSelf());
    Release();
    lamps.Green();
    int changes = 0;
    bool was = false;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        const bool now = Find("Lamps/Green").ActiveSelf();
        changes += now != was;
        was = now;
    }
    EXPECT_GE(changes, 10);
    EXPECT_FALSE(was) << "out after its blinks";
    lamps.Green();
    RunFor(0.5f);
    EXPECT_FALSE(Find("Lamps/Green").ActiveSelf()) << "a second call finds the count spent";
}

// A save writes the speed lever's handle at rest, wherever a manoeuvre has taken it, and puts it back after.
TEST_F(AirportTest, TheLeverIsSavedAtRest) {
    Room(R"(
- name: Engine button
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportEngineButton: {lever: "/Mennen Speed Stick"}
  children: [{name: Off}, {name: On}]
- name: Mennen Speed Stick
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSpeedLever: {buttonScript: "/Engine button"}
  children: [{name: Handle}, {name: Land icon}, {name: Take-off icon}]
)");
    Tap({-4, 2});
    Tap({0, 0});
    RunFor(1.5f);
    Engine::Transform& handle = Find("Mennen Speed Stick/Handle").GetTransform();
    ASSERT_GT(std::abs(handle.LocalEulerAngles().z), 5.f) << "leaning for the take-off";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(handle.LocalEulerAngles().z, 0, 1e-3f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_GT(std::abs(handle.LocalEulerAngles().z), 5.f);
    MWCAirportEngineButton::Instance = nullptr;
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// The sky's birds: the first flier is never the last bird, two fly at once, and a bird that has bumped into a doll
// turns cross, takes no second bump, and flies off to rest and fly again.
TEST_F(AirportTest, BirdsFlyTwoAtATimeAndABumpedBirdTakesNoSecondBump) {
    WakePoses();
    std::string yaml = "- name: Birds\n  MWCAirportBirdSpawner: {birds: [";
    for (int i = 1; i <= 6; ++i)
        yaml += std::string(i > 1 ? ", " : "") + "./Bird " + std::to_string(i);
    yaml += "], positions: [";
    for (int i = 1; i <= 6; ++i)
        yaml += std::string(i > 1 ? ", " : "") + "./To " + std::to_string(i);
    yaml += "], flySpeed: 4}\n  children:\n";
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        yaml += "    - {name: Bird " + n + ", at: [-6, " + n +
                "], use: airport/sky_bird, MWCAirportBirdTriggerer: {spawnerScript: .., moveToPos: ../Away}}\n";
        yaml += "    - {name: To " + n + ", at: [6, " + n + "]}\n";
    }
    yaml += "    - {name: Away, at: [0, 8]}\n- {name: Girl, use: characters/girl, at: [20, -3.4]}\n";
    Room(yaml);
    auto& birds = *Find("Birds").Get<MWCAirportBirdSpawner>();
    for (int round = 0; round < 20; ++round) {
        birds.StartStartSpawn(2, {}, {});
        Frames(1);
        EXPECT_LT(birds.index, 5) << "the last bird never flies first";
        EXPECT_NE(birds.index, birds.index2) << "two different birds";
        birds.Rest();
    }
    birds.StartStartSpawn(2, {}, {});
    Frames(1);
    const std::string first = "Birds/Bird " + std::to_string(birds.index + 1);
    auto& bird = *Find(first).Get<MWCAirportBirdTriggerer>();
    EXPECT_TRUE(Find(first + "/Looks").ActiveSelf()) << "seen while it flies";
    bird.CollidedWithCharacter(Ref<Core::MWDraggableObject>(&Thing("Girl")));
    EXPECT_TRUE(bird.Bumped());
    EXPECT_TRUE(Find(first + "/Looks/Cross").ActiveSelf());
    EXPECT_FALSE(Find(first + "/Looks/Usual").ActiveSelf());
    RunFor(1.5f);
    EXPECT_TRUE(bird.Bumped()) << "flying off, still cross";
    RunFor(4);
    EXPECT_FALSE(bird.Bumped()) << "rested and ready again";
    EXPECT_TRUE(Find(first + "/Looks/Usual").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
