// The workshop's lifts under real taps on their levers: the older one lifts its car and always goes down a second
// and a half after the room starts; the newer one rewinds its lever when nothing stands on it, locks the lever while
// it moves and while a tyre is off, and hands the car back to the way out once it is down.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/tyre_counter.hpp"
#include "locations/garage/street/entrance_button.hpp"
#include "locations/garage/workshop/car_lift.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A lever of two frames at a point of the view.
std::string Lever(const char* at, int id) {
    return std::string("    - name: Lever\n      at: ") + at +
           "\n      layer: 8\n      MWIdentifier: {ID: " + std::to_string(id) +
           "}\n      BoxCollider2D: {size: [1, 1], isTrigger: true}\n"
           "      MWClickableObject: {actAsBackground: false}\n"
           "      MWEClickObjectAnimation: {objects: [./Down, ./Up], frameSpeed: 0.05}\n"
           "      children: [{name: Down}, {name: Up, active: false}]\n";
}

const std::string Workshop = R"(
- name: Older lift
  MWCGaragePullUpMachine:
    machine: {_target: ./Platform, _objectId: 65205}
    rlewer: {_target: ./Lever, _objectId: 65206, _typeId: "Game:Mirrowen.Extensions.MWEClickObjectAnimation"}
    car: /Old car#MWCGarageCarTire
  children:
    - {name: Platform, at: [320, 1.81], MWIdentifier: {ID: 65205}}
)" + Lever("[-4, 2]", 65206) +
                             R"(
- name: Old car
  at: [320, 1.25]
  MWClickableObject: {actAsBackground: false}
  MWCGarageCarTire: {}
- name: Way out
  MWIdentifier: {ID: 65202}
  MWCGarageEntranceButton: {roomSpawner: /Newer lift/Car spot}
- name: Newer lift
  MWCGaragePullUpMachineNew:
    clickableGameObject: {_target: ./Lever, _objectId: 65203}
    carSpawner: ./Car spot
    rPlatform: {_target: ./Platform, _objectId: 65204}
    button: /Way out#MWCGarageEntranceButton
  children:
    - {name: Car spot, at: [324.8, 0.9]}
    - {name: Platform, at: [324.8, 0.5], MWIdentifier: {ID: 65204}}
)" + Lever("[4, 2]", 65203) + R"(
- name: New car
  at: [90, 0.5]
  MWCGarageCarTiresNew: {tireSocketFront: ./Front socket}
  children:
    - name: Front socket
      use: toys/socket
      with: {id: 65290, tag: Garage\Wheel, size: [0.8, 0.8]}
      children:
        - {name: Front tyre, use: toys/draggable, with: {id: 65291, picture: "emoji:🛞", size: [0.8, 0.8], tags: [{socketTag: {name: Garage\Wheel}}]}}
)";

class CarLiftTest : public LocationTest {
protected:
    void SetUp() override { Room(Workshop); }
    float Y(const char* name) { return Named(name).GetTransform().Position().y; }
    MWCGarageEntranceButton& WayOut() { return Component<MWCGarageEntranceButton>("Way out"); }
    Extensions::MWEClickObjectAnimation& NewLever() {
        return *Find("Newer lift/Lever").Get<Extensions::MWEClickObjectAnimation>();
    }
    // The workshop's door button brings the new car onto the lift: the way out lights for it and hears it come.
    void BringCarIn() {
        Engine::SceneObject& car = Named("New car");
        car.GetTransform().SetParent(&Find("Newer lift/Car spot").GetTransform(), false);
        car.GetTransform().SetLocalPosition({0, 0, 0});
        WayOut().ActivateButton(Ref<Engine::SceneObject>(&car));
        WayOut().carRecivedEvent();
        Frames(1);
    }
};

TEST_F(CarLiftTest, TheOlderLiftGoesDownAfterTheStartAndItsLeverLiftsTheCar) {
    auto& lift = Component<MWCGaragePullUpMachine>("Older lift");
    lift.isUp = true;
    RunFor(1.2f);
    EXPECT_NEAR(Y("Older lift/Platform"), 1.81f, 1e-4); // still up
    RunFor(0.6f);
    EXPECT_FALSE(lift.isUp);
    EXPECT_NEAR(Y("Older lift/Platform"), MWCGaragePullUpMachine::DOWN_Y, 1e-4);
    EXPECT_NEAR(Y("Old car"), 0.55f, 1e-4);

    Tap({-4, 2});
    RunFor(0.3f);
    EXPECT_TRUE(lift.isUp);
    EXPECT_NEAR(Y("Older lift/Platform"), MWCGaragePullUpMachine::UP_Y, 1e-4);
    EXPECT_NEAR(Y("Old car"), 1.25f, 1e-4);
    Tap({-4, 2});
    RunFor(0.3f);
    EXPECT_FALSE(lift.isUp);
    EXPECT_NEAR(Y("Old car"), 0.55f, 1e-4);
}

TEST_F(CarLiftTest, TheNewerLiftWithNothingOnItOnlyRewindsItsLever) {
    Frames(2);
    EXPECT_NEAR(Y("Newer lift/Car spot"), MWCGaragePullUpMachineNew::SPOT_Y, 1e-4); // set down at start
    Tap({4, 2});
    RunFor(0.5f);
    EXPECT_TRUE(Find("Newer lift/Lever/Down").ActiveSelf());
    EXPECT_FALSE(Find("Newer lift/Lever/Up").ActiveSelf());
    EXPECT_NEAR(Y("Newer lift/Platform"), 0.5f, 1e-4);
}

TEST_F(CarLiftTest, TheNewerLiftRaisesTheCarLocksItsLeverAndHandsTheCarBack) {
    Frames(2);
    BringCarIn();
    auto& tires = Component<MWCGarageCarTiresNew>("New car");
    tires.SetTireBlock(true); // on the ground its tyres are locked on
    EXPECT_TRUE(NewLever().Enabled());

    Tap({4, 2});
    EXPECT_FALSE(NewLever().Enabled());    // moving: a tap does nothing
    EXPECT_FALSE(WayOut().buttonIsActive); // the car cannot be sent away while it is up
    RunFor(0.4f);
    EXPECT_TRUE(NewLever().Enabled());
    EXPECT_NEAR(Y("Newer lift/Platform"), 1.0f, 1e-4);
    EXPECT_NEAR(Y("New car"), 1.0f, 1e-4);
    Engine::Collider2D* tyre = Thing("Front tyre").Physics()->DraggableCollider().Get();
    ASSERT_TRUE(tyre);
    EXPECT_TRUE(tyre->Enabled()) << "up, a tyre can be taken off";

    tires.tireRemovedEvent(); // a tyre comes off
    EXPECT_FALSE(NewLever().Enabled());
    tires.tireReceivedEvent(); // both are on again
    EXPECT_TRUE(NewLever().Enabled());

    Tap({4, 2});
    RunFor(0.4f);
    EXPECT_NEAR(Y("New car"), 0.5f, 1e-4);
    EXPECT_FALSE(tyre->Enabled()) << "down, the tyres are locked on again";
    EXPECT_TRUE(WayOut().buttonIsActive);
    EXPECT_EQ(WayOut().currentCar.Get(), &Named("New car"));
}

TEST_F(CarLiftTest, TheCarLeavingTurnsTheNewerLeverOff) {
    Frames(2);
    BringCarIn();
    WayOut().carLeftEvent();
    EXPECT_FALSE(NewLever().Enabled());
    EXPECT_FALSE(Component<MWCGaragePullUpMachineNew>("Newer lift").car);
}

TEST_F(CarLiftTest, ANewerLiftTakenDownHearsNothingMore) {
    Frames(2);
    Engine::Destroy(Named("Newer lift"));
    Frames(2);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    WayOut().carRecivedEvent();
    WayOut().carLeftEvent();
    Frames(2); // no handler of the gone lift runs, so nothing is logged
}

// A room saved with the newer lift up: its lever shows the raised frame and its car stands on the raised spot.
class RaisedLiftTest : public CarLiftTest {
protected:
    void SetUp() override {
        std::string room = Workshop;
        const std::string lever = Lever("[4, 2]", 65203);
        std::string raised = lever;
        raised.replace(raised.find("{name: Down}, {name: Up, active: false}"), 39,
                       "{name: Down, active: false}, {name: Up}");
        raised.replace(raised.find("frameSpeed: 0.05}"), 17, "frameSpeed: 0.05, index: 1, inverse: true}");
        room.replace(room.find(lever), lever.size(), raised);
        room.replace(room.find("{name: Car spot, at: [324.8, 0.9]}"), 34,
                     "{name: Car spot, at: [324.8, 1.0], children: [{name: Lifted car, MWCGarageCarTiresNew: {}}]}");
        Room(room);
    }
};

TEST_F(RaisedLiftTest, ALiftSavedUpStaysUpWithItsWayOutDark) {
    Frames(2);
    EXPECT_NEAR(Y("Newer lift/Car spot"), 1.0f, 1e-4);
    EXPECT_FALSE(WayOut().buttonIsActive);
    // Lowering it hands the car to the way out as after any lift.
    Tap({4, 2});
    RunFor(0.4f);
    EXPECT_NEAR(Y("Newer lift/Car spot"), 0.5f, 1e-4);
    EXPECT_TRUE(WayOut().buttonIsActive);
    EXPECT_EQ(WayOut().currentCar.Get(), &Named("Lifted car"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
