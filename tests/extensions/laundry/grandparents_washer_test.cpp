// Grandma's washing machine by real touches: its swinging door opened and shut with taps, socks in, the dial
// pressed: it washes with the door locked and the laundry behind it, and stops by itself.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/laundry/washing_machine.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class GrandparentsWasher : public ExtensionsTest {
protected:
    GrandparentsWasher() {
        Room(R"(
- {name: Washer, use: laundry/grandparents_washing_machine, at: [-2, -3.4], with: {id: 38601, drum_id: 38602, tray_id: 38603, time: 4}}
- {name: Sock, use: laundry/sock, at: [4, -2.8], with: {id: 38604}}
)");
        machine = Find("Washer").Get<MWEWashingMachineGrandparents>().Get();
        door = Find("Washer/Door").Get<MWEDoor>().Get();
        RunFor(0.3f); // the door settles shut
    }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(10);
    }
    void PressDial() { Tap(machine->WorldPosition() + Vec2{1.1f, 3.2f}); }
    // Shut, the door answers anywhere on it; open, only its folded leaf by the hinge does.
    void TapDoor() {
        Tap(door->WorldPosition() + Vec2{door->isOpen() ? -0.8f : 0.4f, 0.5f});
        RunFor(0.5f);
    }
    void SockIn() {
        Carry(Find("Sock").GetTransform().Position().XY(), machine->washingSocket->WorldPosition());
        ASSERT_EQ(machine->washingSocket->Count(), 1);
    }
    MWEWashingMachineGrandparents* machine = nullptr;
    MWEDoor* door = nullptr;
};

TEST_F(GrandparentsWasher, WashesWithTheDoorShutAndLockedAndStopsByItself) {
    PressDial();
    EXPECT_FALSE(machine->isOn) << "an empty drum does not start";
    TapDoor();
    ASSERT_TRUE(door->isOpen());
    SockIn();
    PressDial();
    EXPECT_FALSE(machine->isOn) << "not with the door open";

    TapDoor();
    ASSERT_FALSE(door->isOpen());
    PressDial();
    ASSERT_TRUE(machine->isOn);
    EXPECT_TRUE(machine->washingAnimation->ActiveSelf());
    TapDoor();
    EXPECT_FALSE(door->isOpen()) << "locked while it washes";

    RunFor(4.2f);
    EXPECT_FALSE(machine->isOn);
    EXPECT_FALSE(machine->washingAnimation->ActiveSelf());
    TapDoor();
    EXPECT_TRUE(door->isOpen()) << "the door answers taps again";
}

TEST_F(GrandparentsWasher, ASecondPressStopsItAndItsTimerWithIt) {
    TapDoor();
    SockIn();
    TapDoor();
    PressDial();
    RunFor(2);
    PressDial();
    EXPECT_FALSE(machine->isOn);
    PressDial();
    RunFor(3);
    EXPECT_TRUE(machine->isOn) << "the first wash's timer went with it: the new wash runs its whole time";
    RunFor(1.2f);
    EXPECT_FALSE(machine->isOn);
}

TEST_F(GrandparentsWasher, TheShutDoorKeepsTheLaundryInTheDrum) {
    TapDoor();
    SockIn();
    TapDoor();
    // A finger that presses on the shut door and pulls gets the door, not the sock behind it: let go, it opens.
    Carry(machine->washingSocket->WorldPosition(), {4, -2.8f});
    EXPECT_EQ(machine->washingSocket->Count(), 1);
    EXPECT_TRUE(door->isOpen());
    TapDoor();
    PressDial();
    ASSERT_TRUE(machine->isOn);
    Carry(machine->washingSocket->WorldPosition(), {4, -2.8f});
    EXPECT_EQ(machine->washingSocket->Count(), 1) << "nor while it washes";
    RunFor(4.2f);
    TapDoor();
    ASSERT_TRUE(door->isOpen());
    Carry(machine->washingSocket->WorldPosition(), {4, -2.8f});
    EXPECT_EQ(machine->washingSocket->Count(), 0) << "open, the sock is taken out past the door";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
