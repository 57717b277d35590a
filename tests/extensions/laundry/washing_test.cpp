// The washing machine by real touches: socks in, door shut, button pressed: it washes for its time and stops by
// itself; powder and softener tipped over its tray fill their own compartments, which a wash uses up.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/laundry/washing_machine.hpp"
#include "extensions/laundry/washing_powder.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Drives the machine with finger 1 throughout. HoldOverTray leaves that finger down so that a test
// can look at the tray while the bottle pours; LetGo must come before the next Tap or
// HoldOverTray, which press the same finger again.
class Washing : public ExtensionsTest {
protected:
    Washing() {
        // A wash lasts 4 s, and the waits in the tests are chosen around that number. Both bottles
        // are the same prefab, told apart by kind.
        Room(R"(
- {name: Washer, use: laundry/washing_machine, at: [-2, -3.4], with: {id: 24701, drum_id: 24702, tray_id: 24703, time: 4}}
- {name: Sock, use: laundry/sock, at: [3, -2.8], with: {id: 24704}}
- {name: Powder, use: laundry/washing_powder, at: [5, -2.6], with: {id: 24705}}
- {name: Softener, use: laundry/washing_powder, at: [6.2, -2.6], with: {id: 24706, kind: softener}}
)");
        machine = Find("Washer").Get<MWEHomeWashingMachine>().Get();
        door = Find("Washer/Door").Get<MWEClickObjectAnimation>().Get();
    }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(10);
    }
    void PressButton() { Tap(machine->WorldPosition() + Vec2{-0.9f, 3.2f}); }
    // Its left edge, where the open door swings to: a sock in the drum does not hide it.
    Vec2 DoorAt() const { return door->WorldPosition() + Vec2{-1.1f, 0.4f}; }
    // A compartment's fill is the horizontal scale of its picture, running from powderMinMax.x
    // when empty to powderMinMax.y when full.
    float PowderFill() const { return machine->trayPowder->LocalScale().x; }
    float SoftenerFill() const { return machine->traySoftener->LocalScale().x; }
    // A finger carries the bottle over the tray (the bottle snaps to its pouring place there) and holds it.
    void HoldOverTray(MWBehaviour& bottle, float seconds) {
        const Vec2 from = bottle.WorldPosition();
        const Vec2 to = machine->traySocket->WorldPosition() + Vec2{-0.9f, 0.3f};
        TouchScript::Down(1, Pixel(from));
        Frames(2);
        for (int i = 1; i <= 10; ++i) {
            // Ten even steps, one a frame, so the bottle is dragged and does not jump. The cast
            // keeps the division from being done in whole numbers, where 3 / 10 would be 0 and the
            // finger would stay put until the last step.
            TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / 10)));
            Frames(1);
        }
        RunFor(seconds);
        // Kept for LetGo: the bottle has snapped to its pouring place, so its own position no
        // longer says where the finger is.
        last = to;
    }
    void LetGo() {
        TouchScript::Up(1, Pixel(last));
        Frames(40);
    }
    MWEHomeWashingMachine* machine = nullptr;
    MWEClickObjectAnimation* door = nullptr;
    Vec2 last;
};

TEST_F(Washing, SocksInDoorShutButtonPressedItWashesAndStopsByItself) {
    PressButton();
    EXPECT_FALSE(machine->isOn) << "an empty drum does not start";

    Tap(DoorAt());
    RunFor(0.3f);
    // Index 0 is the shut door; any other value counts as open.
    EXPECT_NE(door->index, 0) << "the door opens at a tap";
    Carry(Find("Sock").Get<MWBehaviour>()->WorldPosition(), machine->washingSocket->WorldPosition());
    ASSERT_EQ(machine->washingSocket->Count(), 1);
    PressButton();
    EXPECT_FALSE(machine->isOn) << "not with the door open";

    Tap(DoorAt());
    RunFor(0.3f);
    ASSERT_EQ(door->index, 0);
    PressButton();
    EXPECT_TRUE(machine->isOn);
    EXPECT_TRUE(machine->washingAnimation->ActiveSelf());
    EXPECT_FALSE(machine->washDoorClosedCollider->Enabled());
    // Tapped while the wash runs, so index 0 afterwards means the tap was refused, as the same tap
    // opened the door earlier.
    Tap(DoorAt());
    RunFor(0.3f);
    EXPECT_EQ(door->index, 0) << "a running machine keeps its door shut";
    // Together with the 0.3 s above this is 3.8 s; the frames that PressButton and Tap run
    // themselves bring the total past the 4 s of the wash.
    RunFor(3.5f);
    EXPECT_FALSE(machine->isOn) << "done after its time";
    EXPECT_FALSE(machine->washingAnimation->ActiveSelf());
}

TEST_F(Washing, ASecondPressStopsItAndTheTimerStopsItWhateverTheDrumHolds) {
    Core::MWDraggableObject& sock = *Find("Sock").Get<Core::MWDraggableObject>();
    // Puts the sock in directly, without touching the door. The door is shut from the start, so
    // the next press is enough to begin a wash.
    machine->washingSocket->Receive(sock, false, true);
    PressButton();
    ASSERT_TRUE(machine->isOn);
    PressButton();
    EXPECT_FALSE(machine->isOn);
    // Outlasts the 4 s, so a timer left over from the stopped wash would have fired by now, and
    // one that switched the machine over would show as on.
    RunFor(5);
    EXPECT_FALSE(machine->isOn) << "the stopped wash's timer is gone";

    PressButton();
    ASSERT_TRUE(machine->isOn);
    // An empty drum keeps a wash from starting but must not keep the timer from ending one. The
    // assertion before it matters: without a running wash the last check would pass for nothing.
    machine->washingSocket->Remove(sock);
    RunFor(4.5f);
    EXPECT_FALSE(machine->isOn) << "emptied while it ran, it still stops";
}

TEST_F(Washing, EachBottleFillsItsOwnCompartmentWhichAWashUsesUp) {
    // One range serves both compartments, so this value is the empty mark for powder and softener
    // alike.
    const float empty = machine->powderMinMax.x;
    MWEWashingPowder& powder = *Find("Powder").Get<MWEWashingPowder>();
    MWEWashingPowder& softener = *Find("Softener").Get<MWEWashingPowder>();
    Core::MWDraggableObject& sock = *Find("Sock").Get<Core::MWDraggableObject>();
    HoldOverTray(powder, 1);
    EXPECT_TRUE(powder.IsPouring());
    EXPECT_GT(PowderFill(), empty + 0.3f);
    EXPECT_FLOAT_EQ(SoftenerFill(), empty);
    // The finger is still down from HoldOverTray, so pouring goes on for 2.5 s in all. That is
    // enough to fill the compartment, and the bounds below allow the fill to end at most 0.011
    // over the full mark.
    RunFor(1.5f);
    EXPECT_GE(PowderFill(), machine->powderMinMax.y);
    EXPECT_LE(PowderFill(), machine->powderMinMax.y + 0.011f) << "full stops the filling";
    LetGo();
    EXPECT_FALSE(powder.IsPouring());
    HoldOverTray(softener, 0.5f);
    EXPECT_GT(SoftenerFill(), empty + 0.1f);
    LetGo();
    // Taken after both bottles are let go, so nothing is still pouring in. The same figure serves
    // twice: unchanged after a second with the machine off, then more than 0.05 lower after a
    // second of washing.
    const float before = PowderFill();
    RunFor(1);
    EXPECT_FLOAT_EQ(PowderFill(), before) << "nothing is used while it is off";

    machine->washingSocket->Receive(sock, false, true);
    PressButton();
    RunFor(1);
    EXPECT_LT(PowderFill(), before - 0.05f) << "a wash uses it up";
    EXPECT_GE(PowderFill(), empty - 0.011f);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
