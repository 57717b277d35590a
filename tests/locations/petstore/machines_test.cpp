// The clothes room's balloon pump and cabin curtains, the clinic's heart monitor and printer, and the lobby's
// capsule machine.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/toys/ball_with_toy.hpp"
#include "locations/petstore/clinic/heart_monitor.hpp"
#include "locations/petstore/clinic/printer.hpp"
#include "locations/petstore/clothes/balloon_pump.hpp"
#include "locations/petstore/clothes/cabin_curtains.hpp"
#include "locations/petstore/lobby/capsule_machine.hpp"
#include "petstore_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The pump at (0, 0) with its outlet at (3, 1); a red limp balloon on the floor at the left; `extra` are further
// fields of the pump.
std::string Pump(const char* extra = "") {
    // `extra` lands right behind the four spaces that end the first piece, so its first line is
    // already indented as a field of the pump. Each further line must bring its own newline and
    // four spaces, as LimitedPumpTest does; other indentation breaks the YAML. Left empty, it adds
    // only a blank line.
    return std::string(R"(
- name: Pump
  use: toys/socket
  at: [0, 0]
  with: {id: 1000, tag: Petstore\BalloonPump, size: [1.4, 1.4]}
  MWCPetstoreBalloonSpawnerController:
    spwner: "/Outlet#MWClickSpawner"
    onSpwnPs: "./Puff#MWEInstantiateParticleSystem"
    )") + extra +
           R"(
  children:
    - {name: Puff, MWEInstantiateParticleSystem: {sprite: art/food/puff, loop: false}}
- name: Outlet
  at: [3, 1]
  MWClickSpawner: {poolTransform: ./Pool}
  children:
    - name: Pool
      children:
        - {name: Big 1, use: petstore/balloon, with: {id: 1001, name: Big 1}}
        - {name: Big 2, use: petstore/balloon, with: {id: 1002, name: Big 2}}
        - {name: Big 3, use: petstore/balloon, with: {id: 1003, name: Big 3}}
- {name: Red balloon, use: petstore/limp_balloon, at: [-4, -3.4], with: {id: 1004, name: Red balloon, colour: "#E8654F"}}
- {name: Blue balloon, use: petstore/limp_balloon, at: [-5, -3.4], with: {id: 1005, name: Blue balloon, colour: "#4F8FC0"}}
- {name: Green balloon, use: petstore/limp_balloon, at: [-6, -3.4], with: {id: 1006, name: Green balloon, colour: "#9AD6AE"}}
- {name: Sock, use: toys/draggable, at: [5, -3.4], with: {id: 1007, picture: "emoji:🧦"}}
)";
}

// The room is loaded in SetUp and not in the constructor because `extra` goes into its text.
// GoogleTest calls SetUp once the whole object is built, so a derived fixture can set `extra` in
// its own constructor; this class's constructor would run too early to see it.
class PumpTest : public PetstoreTest {
protected:
    void SetUp() override {
        hiss = Clip("hiss");
        pop = Clip("pop");
        LoadRoom(Pump(extra));
        auto& pump = Controller();
        pump.inflateSound = hiss;
        pump.spwnedSound = pop;
        Frames(2);
    }
    MWCPetstoreBalloonSpawnerController& Controller() { return Component<MWCPetstoreBalloonSpawnerController>("Pump"); }
    // Lifts a thing and holds it over the pump.
    void HoldOverPump(const char* thing) {
        // The finger stays down at the end, since a balloon swells only while it is held there.
        // The caller goes on with the hold, drags the thing away or calls Release().
        Press(Thing(thing).WorldPosition());
        RunFor(0.3f);
        DragTo({0, 0.3f});
        BringTo(Thing(thing), {0, 0});
    }
    // Balloons waiting in the pool are inactive, so the active ones are those the pump has given
    // out. All three are looked at, whichever comes first.
    int OutOfThePump() {
        int out = 0;
        for (const char* big : {"Big 1", "Big 2", "Big 3"})
            out += Named(big).ActiveSelf() ? 1 : 0;
        return out;
    }
    float ScaleOf(const char* thing) { return Named(thing).GetTransform().LocalScale().x; }
    const char* extra = "";
    Ref<Engine::AudioClip> hiss, pop;
};

TEST_F(PumpTest, ABalloonHeldOverThePumpSwellsAndGivesABlownUpOneOfItsColour) {
    HoldOverPump("Red balloon");
    EXPECT_TRUE(Playing(hiss));
    EXPECT_NEAR(Named("Red balloon").GetTransform().LocalEulerAngles().z, 90, 0.01f) << "it stands up";
    RunFor(0.7f);
    EXPECT_EQ(OutOfThePump(), 1);
    EXPECT_TRUE(Playing(pop));
    // Takes the balloon that is out without insisting that Big 1 comes first. The colour to expect
    // is the limp balloon's #E8654F: E8 is 232 and 65 is 101, each divided by 255 for a colour
    // channel.
    const Ref<Engine::SpriteRenderer> colour =
        MWCPetstoreBalloonSpawnerController::ColourOf(Named("Big 1").ActiveSelf() ? Named("Big 1") : Named("Big 2"));
    EXPECT_NEAR(colour->GetColor().r, 232 / 255.f, 1e-3f);
    EXPECT_NEAR(colour->GetColor().g, 101 / 255.f, 1e-3f);
    Release();
}

TEST_F(PumpTest, TakenAwaySoonerItShrinksBackAndNothingComesOut) {
    HoldOverPump("Red balloon");
    RunFor(0.2f);
    // After 0.2 s the balloon is visibly bigger, so the return to 1 below is a real shrinking and
    // not a balloon that never swelled.
    EXPECT_GT(ScaleOf("Red balloon"), 1.05f);
    DragTo({-3, 2});
    // Had the swelling gone on after the balloon was taken away, 0.2 + 0.8 = 1 s would have been
    // plenty: the test above gets its blown-up balloon after a hold of 0.7 s.
    RunFor(0.8f);
    EXPECT_NEAR(ScaleOf("Red balloon"), 1, 0.01f);
    EXPECT_EQ(OutOfThePump(), 0);
    Release();
}

TEST_F(PumpTest, OtherThingsDoNotWorkThePump) {
    HoldOverPump("Sock");
    // Longer than the 0.7 s that is enough for a balloon, so the sock is not simply let go too
    // soon.
    RunFor(1);
    EXPECT_FALSE(Playing(hiss));
    EXPECT_EQ(OutOfThePump(), 0);
    Release();
}

class LimitedPumpTest : public PumpTest {
protected:
    // The second and third fields carry four spaces of their own to line up with the first, which
    // Pump() indents. The delay of 30 s is far longer than the few seconds the two rounds take, so
    // no limp balloon goes back before the limit is tested.
    LimitedPumpTest() { extra = "limitSpawns: true\n    limit: 2\n    respawnDelay: 30"; }
};

TEST_F(LimitedPumpTest, HoldsBackAtMostItsLimitOfLimpBalloonsAndThenGivesNoMore) {
    for (const char* limp : {"Red balloon", "Blue balloon"}) {
        HoldOverPump(limp);
        RunFor(0.7f);
        Release();
        // Gives the pump time after the release to put the limp balloon away; it is looked for
        // only then.
        RunFor(0.5f);
        EXPECT_FALSE(Named(limp).ActiveSelf()) << "held back";
    }
    EXPECT_EQ(OutOfThePump(), 2);
    // The list holds the limp balloons kept back, and its size is what reaches the limit of 2. The
    // blown-up ones are counted apart, by OutOfThePump().
    EXPECT_EQ(Controller().balloons.size(), 2u);
    HoldOverPump("Green balloon");
    RunFor(0.7f);
    EXPECT_TRUE(Playing(pop)) << "the puff and its sound still come";
    Release();
    // Big 3 is still waiting in the pool, so it is the limit that stops the third balloon and not
    // a lack of balloons to give.
    EXPECT_EQ(OutOfThePump(), 2) << "but no balloon";
    // Both balloons were held back before this wait begins, so a full 30 s from here is past the
    // delay of each.
    RunFor(30);
    EXPECT_TRUE(Controller().balloons.empty()) << "each goes back after its delay";
}

// The cabin with its two curtains open, a seat inside, and the mannequins: the dog's on show at y 0.
constexpr const char* Cabin = R"(
- name: Cabin
  MWCPetStoreCurtainController: {curtainParentRGO: ./Curtains, mannequins: /Mannequins}
  children:
    - {name: Seat, use: toys/socket, at: [0, -1], with: {id: 1010, tag: Pets\PetSitArea, size: [2, 1.2]}}
    - name: Curtains
      children:
        - {name: Left curtain, at: [-1.5, 0], scale: [0.1, 1, 1]}
        - {name: Right curtain, at: [1.5, 0], scale: [-0.1, 1, 1]}
- name: Mannequins
  at: [4, 0]
  children:
    - {name: Dog stand, MWEPetMannequin: {bodyType: Dog}}
    - {name: Cat stand, at: [0, 2], MWEPetMannequin: {bodyType: Cat}}
- {name: Dog, use: pets/dog, at: [-5, -3.4], MWIdentifier: {ID: 1011}}
- {name: Cat, use: pets/cat, at: [5, -3.4], MWIdentifier: {ID: 1012}}
)";

TEST_F(PetstoreTest, TheCabinCurtainsCloseAndOpenUnlessThePetMatchesTheMannequinOnShow) {
    Room(Cabin);
    auto& cabin = Component<MWCPetStoreCurtainController>("Cabin");
    // The sign is kept on purpose: the right curtain is mirrored with a negative x scale, so shut
    // is 1 on the left and -1 on the right.
    const auto width = [&](const char* c) { return Named(c).GetTransform().LocalScale().x; };
    cabin.CloseCurtains(); // nobody inside
    RunFor(0.6f);
    EXPECT_NEAR(width("Left curtain"), 1, 1e-3f);
    EXPECT_NEAR(width("Right curtain"), -1, 1e-3f);
    // Nothing asks the curtains to open. They do so by themselves and are back at 0.1 by 1.7 s
    // after the call.
    RunFor(1.1f);
    EXPECT_NEAR(width("Left curtain"), 0.1f, 1e-3f);
    EXPECT_NEAR(width("Right curtain"), -0.1f, 1e-3f);
    Seat("Cat", "Seat");
    cabin.CloseCurtains();
    RunFor(0.6f);
    EXPECT_NEAR(width("Left curtain"), 1, 1e-3f) << "a cat is no dog";
    // Lets the curtains open again before the dog's turn. The last check takes a width of 0.1 to
    // mean that they never closed, which holds only if they were open when CloseCurtains() was
    // called.
    RunFor(1.1f);
    Component<MWSocket>("Seat").DiscardAll();
    Seat("Dog", "Seat");
    cabin.CloseCurtains();
    // The same 0.6 s after which the curtains were found shut twice above. The mannequin on show
    // is the dog's, at local y 0, while the cat's stands at y 2.
    RunFor(0.6f);
    EXPECT_NEAR(width("Left curtain"), 0.1f, 1e-3f) << "the dog already matches the mannequin";
}

// The exam table's monitor: its screen toggles on each word of the monitor.
constexpr const char* Monitor = R"(
- name: Screen
  StateMachine:
    machineName: Heart
    startState: Quiet
    states:
      - {name: Quiet, transitions: [{event: OnSendClick, to: Beating}]}
      - {name: Beating, transitions: [{event: OnSendClick, to: Quiet}]}
- name: Stand
  children:
    - name: Table
      use: toys/socket
      at: [0, -2]
      with: {id: 1020, tag: Pets\PetSitArea, size: [3, 1.4]}
      MWCPetstoreHeartRateMonitorSound: {heartMonitorFsm: "/Screen#StateMachine"}
- {name: Dog, use: pets/dog, at: [-5, -3.4], MWIdentifier: {ID: 1021}}
)";

TEST_F(PetstoreTest, APetOnTheExamTableBeatsUntilItLeavesAndTheScreenHearsBoth) {
    const Ref<Engine::AudioClip> beat = Clip("beat");
    LoadRoom(Monitor);
    Component<MWCPetstoreHeartRateMonitorSound>("Table").sound = beat;
    Frames(2);
    // The screen flips on each event, so its state tells whether an odd or even number has
    // arrived. From Quiet, the pet's arrival takes it to Beating and the leaving back to Quiet; a
    // doubled event at either moment would show up as the wrong state.
    const auto state = [&] { return Engine::StateMachine::Find(Named("Screen"))->ActiveStateName(); };
    Seat("Dog", "Table");
    EXPECT_TRUE(Component<MWCPetstoreHeartRateMonitorSound>("Table").petOn);
    EXPECT_TRUE(Playing(beat));
    EXPECT_EQ(state(), "Beating");
    Component<MWSocket>("Table").DiscardAll();
    Frames(2);
    EXPECT_FALSE(Playing(beat));
    EXPECT_EQ(state(), "Quiet");
    EXPECT_FALSE(Component<MWCPetstoreHeartRateMonitorSound>("Table").petOn);
}

TEST_F(PetstoreTest, AMonitorRestoredWithAPetOnBeatsWithoutTellingTheScreen) {
    const Ref<Engine::AudioClip> beat = Clip("beat");
    LoadRoom(Monitor);
    auto& monitor = Component<MWCPetstoreHeartRateMonitorSound>("Table");
    monitor.sound = beat;
    // Set before the first frames, as a restored save would have it. No pet is seated in this
    // test, so the flag alone has to start the sound.
    monitor.petOn = true;
    Frames(2);
    EXPECT_TRUE(Playing(beat));
    // One event would have left the screen at Beating. The monitor must send none here, because
    // the event flips the screen rather than setting it, and a screen that was already beating
    // would be turned off.
    EXPECT_EQ(Engine::StateMachine::Find(Named("Screen"))->ActiveStateName(), "Quiet");
}

// The printer at (0, 0), printing into its tray from a pool of two prints.
constexpr const char* Printer = R"(
- name: Printer
  layer: 8
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Tray}
  MWCPetstoreLaserPrinter: {onSpawnSoundVolume: 0.8}
  children:
    - {name: Tray, at: [0, -0.5]}
    - name: Pool
      children:
        - {name: Print 1, use: toys/draggable, with: {id: 1030, picture: "emoji:🐶"}}
        - {name: Print 2, use: toys/draggable, with: {id: 1031, picture: "emoji:🐱"}}
)";

class PrinterTest : public PetstoreTest {
protected:
    void SetUp() override {
        noise = Clip("printing");
        LoadRoom(Printer);
        Component<MWCPetstoreLaserPrinter>("Printer").onSpawnSound = noise;
        Frames(2);
    }
    // The collider is what receives taps, and it is off while the printer is busy. Reading it
    // shows when the next tap can count without having to make one.
    bool TakesTaps() { return Named("Printer").Get<Engine::BoxCollider2D>()->Enabled(); }
    int Printed() {
        int n = 0;
        for (const char* p : {"Print 1", "Print 2"})
            n += Named(p).ActiveSelf() ? 1 : 0;
        return n;
    }
    Ref<Engine::AudioClip> noise;
};

TEST_F(PrinterTest, APrintShowsAfterTwoSecondsAndTheNextTapCountsOnlyAfterFour) {
    Tap({0, 0});
    EXPECT_TRUE(Playing(noise));
    EXPECT_EQ(Printed(), 0) << "hidden while it prints";
    EXPECT_FALSE(TakesTaps());
    RunFor(1);
    // Ignored, although a second print is waiting in the pool. If this tap had started the four
    // seconds anew they would end at 5 s; the printer is found ready at 1 + 1.2 + 2 = 4.2 s, so
    // they run from the first tap.
    Tap({0, 0});
    RunFor(1.2f);
    EXPECT_EQ(Printed(), 1) << "the second tap did nothing";
    EXPECT_FALSE(TakesTaps());
    RunFor(2);
    EXPECT_TRUE(TakesTaps());
    // The tray is at y -0.5 and the printer's collider is 1.5 high, reaching up to 0.75, so y 0.6
    // still hits the printer.
    Tap({0, 0.6f}); // above the print lying in the tray
    RunFor(2.2f);
    EXPECT_EQ(Printed(), 2);
}

TEST_F(PrinterTest, ASaveWhilePrintingFinishesThePrint) {
    Tap({0, 0});
    RunFor(0.5f);
    // No frame runs between this call and the checks, so the print must be shown and the taps let
    // in again within the call itself. Without the save the print would come at 2 s and the taps
    // at 4 s.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Printed(), 1);
    EXPECT_TRUE(TakesTaps());
}

// The machine at (0, 0) with six capsules, its hole below it and seven coloured balls in its dome.
std::string Machine(int capsules, int toys) {
    // Six names, so `toys` may be at most 6; a larger number would read past the end of the array.
    // `capsules` has no such bound and may exceed `toys`, which is how a test makes the toys run
    // out first.
    const char* toyNames[] = {"emoji:🦆", "emoji:🚗", "emoji:🦖", "emoji:🐙", "emoji:🚀", "emoji:🧸"};
    std::string sprites, pool;
    for (int i = 0; i < toys; ++i)
        sprites += std::string(i ? ", " : "") + "\"" + toyNames[i] + "\"";
    for (int i = 0; i < capsules; ++i)
        pool += "        - {name: Capsule " + std::to_string(i + 1) +
                ", use: toys/capsule_ball, with: {id: " + std::to_string(1040 + i) + "}}\n";
    // Each ball gets its own red, 0.1 for Ball 0 up to 0.7 for Ball 6, so a capsule's colour shows
    // which ball it was taken from.
    std::string balls;
    for (int i = 0; i < 7; ++i)
        balls += "        - {name: Ball " + std::to_string(i) + ", SpriteRenderer: {sprite: \"emoji:🔴\", color: [" +
                 std::to_string(0.1 * (i + 1)) + ", 0.5, 0.5]}}\n";
    return R"(
- name: Machine
  layer: 8
  at: [0, 1]
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Hole}
  MWESpawnerContentDisplay: {stateObjectsParent: ./Dome, useIncremental: true}
  MWCPetstoreSurpriseMachine:
    spwnPlace: ./Hole
    availableToySprites: [)" +
           sprites + R"(]
  children:
    - {name: Hole, at: [0, -1.8]}
    - name: Dome
      children:
)" + balls +
           R"(    - name: Pool
      children:
)" + pool;
}

class CapsuleMachineTest : public PetstoreTest {
protected:
    MWCPetstoreSurpriseMachine& Surprise() { return Component<MWCPetstoreSurpriseMachine>("Machine"); }
    // Gives the name of the toy's sprite, or an empty string while the capsule has none, so a
    // missing toy can be told from a drawn one.
    std::string ToyOf(int i) {
        const Ref<Extensions::MWEBallWithToy> ball =
            Named("Capsule " + std::to_string(i)).Get<Extensions::MWEBallWithToy>();
        return SpriteOf(ball->toySprite);
    }
    bool TakesTaps() { return Named("Machine").Get<Engine::BoxCollider2D>()->Enabled(); }
    void TapAndSlide() {
        Tap({0, 1});
        // The machine takes no taps while a capsule slides. This wait outlasts the slide; a
        // shorter one would let the next tap in a loop go unheard.
        RunFor(1.2f);
    }
};

TEST_F(CapsuleMachineTest, EmptyingTheMachineGivesEveryCapsuleADifferentToy) {
    Room(Machine(6, 6));
    std::set<std::string> toys;
    for (int i = 1; i <= 6; ++i) {
        TapAndSlide();
        // Capsule i is read after the i-th tap, so the loop counts on the capsules coming out in
        // the order they are written in the pool. A toy given twice would leave the set with fewer
        // than six names.
        toys.insert(ToyOf(i));
    }
    EXPECT_EQ(toys.size(), 6u);
    EXPECT_TRUE(Surprise().availableToySprites.empty());
    EXPECT_EQ(Surprise().usedToySprites.size(), 6u);
}

TEST_F(CapsuleMachineTest, TheLastCapsuleOfAMachineWithFewerToysDrawsFromTheRefilledList) {
    Room(Machine(3, 2)); // the third capsule finds no toy left and nothing left in the machine
    for (int i = 1; i <= 3; ++i)
        TapAndSlide();
    // The first two capsules use up both toys, so a name here means that the third got its toy
    // from the list after it was filled again.
    EXPECT_FALSE(ToyOf(3).empty());
    // Only the sum is fixed: a toy must be in one of the two lists and never in both, wherever the
    // refill and the last draw have put it.
    EXPECT_EQ(Surprise().availableToySprites.size() + Surprise().usedToySprites.size(), 2u)
        << "no toy is lost or counted twice";
}

TEST_F(CapsuleMachineTest, EachCapsuleSlidesToTheOutputTintedAndPushesTheOneBeforeOut) {
    Room(Machine(6, 6));
    Tap({0, 1});
    EXPECT_FALSE(TakesTaps()) << "no tap while it slides";
    RunFor(1.2f);
    EXPECT_TRUE(TakesTaps());
    EXPECT_NEAR(Named("Capsule 1").GetTransform().LocalPosition().y, -0.45f, 1e-3f);
    const Color shell =
        Thing("Capsule 1").Sprites()->GetTransform().Child(0)->Owner().Get<Engine::SpriteRenderer>()->GetColor();
    // The tint comes from the ball whose index is the number of capsules left: 6 - 1 = 5, so Ball
    // 5 with its red of 0.6.
    EXPECT_EQ(shell, Named("Ball 5").Get<Engine::SpriteRenderer>()->GetColor()) << "five are left";
    const Ref<Engine::Rigidbody2D> first = Named("Capsule 1").Get<Engine::Rigidbody2D>();
    EXPECT_NE(first->BodyType(), Engine::RigidbodyType2D::Dynamic) << "the first pushes nothing and rests";
    Tap({0, 1});
    // Two frames are far less than a slide takes, so the first capsule is set loose as the second
    // starts and not when it arrives.
    Frames(2);
    EXPECT_EQ(first->BodyType(), Engine::RigidbodyType2D::Dynamic) << "the second pushes the first out";
}

TEST_F(CapsuleMachineTest, ASaveWhileACapsuleSlidesLandsItAndFreesTheMachine) {
    Room(Machine(6, 6));
    Tap({0, 1});
    RunFor(0.3f);
    // The save comes 0.3 s into the slide. The capsule must be at its resting height of -0.45 as
    // soon as the call returns, since no frame runs before the checks.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(TakesTaps());
    EXPECT_NEAR(Named("Capsule 1").GetTransform().LocalPosition().y, -0.45f, 1e-3f);
}

TEST_F(CapsuleMachineTest, ACapsuleBackInTheMachineFreesItsToy) {
    Room(Machine(6, 6));
    TapAndSlide();
    // Read before the capsule goes back, so the comparison does not depend on what the capsule
    // holds afterwards.
    const std::string toy = ToyOf(1);
    Thing("Capsule 1").DestroyMe(false);
    RunFor(0.5f);
    // One toy was in use and five were free. The toy now leaves the used list and joins the end of
    // the free one, which is why back() is compared.
    EXPECT_TRUE(Surprise().usedToySprites.empty());
    EXPECT_EQ(SpriteOf(Surprise().availableToySprites.back()), toy);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
