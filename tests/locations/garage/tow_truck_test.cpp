// The street's tow trucks and the call button, with the cars' gates: a car at the tow spot lights the blue truck's
// button, and a press tows it into the workshop through the workshop's entrance; a save mid-tow puts everything back
// at rest. The orange truck's button blinks for a car that called it, queues each car once, waits for the workshop's
// spot and serves the next caller afterwards. The call button fetches a broken car and sends it away again.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "locations/garage/car/battery.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/street/call_truck.hpp"
#include "locations/garage/street/call_truck_new.hpp"
#include "locations/garage/street/detect_gate.hpp"
#include "locations/garage/street/entrance_button.hpp"
#include "locations/garage/street/tow_truck_crane.hpp"
#include "locations/garage/workshop/car_lift.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Runs the tows, the calls and the gates in simulated time and checks positions at chosen moments
// of each run. Car writes one car as an item four spaces deep, and Street ends in an open list of
// children to which three such items are added. For the blue truck a test holds a car at the tow
// spot, which lights the button, then taps it and lets time pass. The orange truck is called
// directly with a car's component before its button is tapped. The tests on saving raise the save
// moment partway through a tow.
std::string Car(const char* name, float x, int id) {
    return std::string("    - name: ") + name + "\n      at: [" + std::to_string(x) +
           ", 0.8]\n      MWIdentifier: {ID: " + std::to_string(id) +
           "}\n      PolygonCollider2D: {points: [[-1, 0], [1, 0], [1, 1], [-1, 1]], isTrigger: true}\n"
           "      MWClickableObject: {actAsBackground: false}\n"
           "      MWCGarageCarTire: {oil: \".#MWCGarageOilFunellSocket\", charge: \".#MWCGarageCharged\"}\n"
           "      MWCGarageOilFunellSocket: {oil: true}\n"
           "      MWCGarageCharged: {charged: true}\n"
           "      MWCGarageCarDetectGate:\n"
           "        garageButton: {_objectId: 65101}\n"
           "        carWashButton: {_objectId: 65103}\n"
           "        truckButton: {_objectId: 65120}\n";
}

// Both truck buttons start out of reach: the blue one has its collider switched off, and the
// orange one has its collider shifted up by 5000, so a car has to call before a tap can land. The
// trucks' places count from the yard at 50, so 70.83 in this text is 120.83 in the world.
const std::string Street = R"(
- name: Workshop door button
  at: [-5, 2]
  layer: 8
  MWIdentifier: {ID: 65101}
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageEntranceButton: {isEntrance: true, selectedRoom: Garage, targetSpawner: {_objectId: 65201}, targetRoomButtonGameObject: {_objectId: 65202}}
- name: Car wash door button
  at: [-3, 2]
  MWIdentifier: {ID: 65103}
  MWCGarageEntranceButton: {isEntrance: true, selectedRoom: CarWash}
- name: Way out
  MWIdentifier: {ID: 65202}
  MWCGarageEntranceButton: {selectedRoom: Garage}
- {name: Lift spot, at: [326.5, 0.5], MWIdentifier: {ID: 65201}}
- name: Older lift
  MWIdentifier: {ID: 65208}
  MWCGaragePullUpMachine: {}
- {name: Older lift spot, at: [321.03, 0.5], MWIdentifier: {ID: 65207}}
- name: Tow button
  at: [0, 2]
  layer: 8
  MWIdentifier: {ID: 65120}
  BoxCollider2D: {size: [1, 1], isTrigger: true, enabled: false}
  MWClickableObject: {actAsBackground: false}
  MWCGarageCallTruckNew: {activeButton: ./Lit, truck: "/Yard/Blue truck", entranceButton: "/Workshop door button#MWCGarageEntranceButton"}
  children: [{name: Lit, active: false}]
- name: Flat tyre button
  at: [3, 2]
  layer: 8
  MWIdentifier: {ID: 65121}
  BoxCollider2D: {size: [1, 1], offset: [0, 5000], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageCallTruck: {truck: "/Yard/Orange truck", blibker: ./Lamp, garage: {_objectId: 65207}, lewer: {_objectId: 65208}}
  children: [{name: Lamp, active: false}]
- name: Call button
  at: [5.5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageCallCar: {cars: [{_objectId: 65180}, {_objectId: 65181}, {_objectId: 65182}], redButton: ./No car}
  children: [{name: No car, active: false}]
- name: Yard
  at: [50, 0]
  children:
    - name: Blue truck
      at: [70.83, 1.621]
      children: [{name: Crane, MWCGarageTowTruck: {craneUp: ./Up, craneDown: ./Down}, children: [{name: Up}, {name: Down, active: false}]}]
    - name: Orange truck
      at: [70.83, 2.1]
      children: [{name: Crane, MWCGarageTowTruck: {craneUp: ./Up, craneDown: ./Down}, children: [{name: Up}, {name: Down, active: false}]}]
- name: Road
  children:
)" + Car("Red car", 60, 65180) +
                           Car("Blue car", 62, 65181) + Car("Green car", 64, 65182);

class TowTruckTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Street);
        // Two frames pass after loading before a test touches anything.
        Frames(2);
    }
    Engine::SceneObject& CarObject(const char* name) { return Named(name); }
    Ref<Engine::SceneObject> CarRef(const char* name) { return Ref<Engine::SceneObject>(&Named(name)); }
    // This is the world position, so a truck's x includes the yard's 50. The local position is
    // read separately where that is wanted.
    Vec3 At(const char* name) { return Named(name).GetTransform().Position(); }
    // Holds a car at x for a frame, as driving it there does.
    void HoldAt(const char* car, float x) {
        Engine::Transform& t = Named(car).GetTransform();
        t.SetPosition({x, t.Position().y, 0});
        auto click = Named(car).Get<Core::MWClickableObject>();
        // Only the hold is sent, without a press or a release, and the frame after it gives the
        // buttons time to follow.
        click->OnPointerHold(click, Vec2{x, 1});
        Frames(1);
    }
    MWCGarageCallTruckNew& Blue() { return Component<MWCGarageCallTruckNew>("Tow button"); }
    MWCGarageCallTruck& Orange() { return Component<MWCGarageCallTruck>("Flat tyre button"); }
    bool Lit(const char* button) { return Component<MWCGarageEntranceButton>(button).buttonIsActive; }
};

TEST_F(TowTruckTest, TheCarTellsTheButtonOfWhereItStands) {
    struct Case {
        float x;
        bool workshop, wash, tow;
    };
    // One car goes through the rows in this order, so each row also checks that the previous
    // button has gone out: 105 follows 102 and must darken the workshop's button, and 100 follows
    // 78 and must darken the tow button.
    for (const Case& c :
         {Case{102, true, false, false}, Case{105, false, false, false}, Case{115, false, true, false},
          Case{78, false, false, true}, Case{100, false, false, false}, Case{80, false, false, false}}) {
        HoldAt("Red car", c.x);
        EXPECT_EQ(Lit("Workshop door button"), c.workshop) << c.x;
        EXPECT_EQ(Lit("Car wash door button"), c.wash) << c.x;
        EXPECT_EQ(Blue().buttonIsActive, c.tow) << c.x;
        EXPECT_EQ(Named("Tow button/Lit").ActiveSelf(), c.tow) << c.x;
    }
}

TEST_F(TowTruckTest, TheBlueTruckTowsTheCarIntoTheWorkshopAndComesForTheNext) {
    // This has to come before the tap, as the button's collider is off in the scene and the tap
    // would hit nothing.
    HoldAt("Red car", 78);
    Tap({0, 2});
    EXPECT_FALSE(Named("Tow button/Lit").ActiveSelf());
    RunFor(2.5f); // at the car, the crane down, about to lift
    // The truck stops 2.68 to the right of the car, at 80.68.
    EXPECT_NEAR(At("Yard/Blue truck").x, 78 + 2.68f, 1e-3);
    EXPECT_TRUE(Find("Yard/Blue truck/Crane/Down").ActiveSelf());
    RunFor(1); // the front lifted
    EXPECT_NEAR(At("Red car").y, 1.8f, 1e-3);
    RunFor(2); // at the workshop's door, the front still up
    // The checks add up from the tap: the truck is at the car after 2.5 seconds, the front is up
    // after 3.5, and the door is reached after 5.5. The car then stands 2.09 behind the truck.
    EXPECT_NEAR(At("Red car").x, 101.81f, 1e-3);
    EXPECT_NEAR(At("Yard/Blue truck").x, 103.9f, 1e-3);
    RunFor(1.5f);
    // The car now belongs to the spot that the workshop's door button names as its target, and
    // takes that spot's x of 326.5.
    EXPECT_EQ(Named("Red car").GetTransform().Parent(), &Named("Lift spot").GetTransform());
    EXPECT_NEAR(At("Red car").x, 326.5f, 1e-3);
    EXPECT_NEAR(Named("Red car").GetTransform().LocalEulerAngles().z, 0, 1e-3);
    // The button on the inside has been given the car as well, so the way out knows which car it
    // is for.
    EXPECT_EQ(Component<MWCGarageEntranceButton>("Way out").currentCar.Get(), &Named("Red car"));
    EXPECT_FALSE(Blue().buttonIsActive);
    RunFor(1);
    // Eight seconds after the tap the truck is back at its place in the yard, 50 + 70.83.
    EXPECT_NEAR(At("Yard/Blue truck").x, 120.83f, 1e-3);

    // A different car at 79 is still within the tow spot. The button takes it as its current car,
    // so nothing of the red car's tow is left in the way.
    HoldAt("Blue car", 79);
    EXPECT_TRUE(Blue().buttonIsActive);
    EXPECT_EQ(Blue().currentCar.Get(), &Named("Blue car"));
}

TEST_F(TowTruckTest, ASaveDuringATowPutsTheCarAndTheTruckBack) {
    HoldAt("Red car", 78);
    Tap({0, 2});
    // Four seconds in, the front is already lifted and the door not yet reached, so position,
    // height and tilt all have something to undo.
    RunFor(4);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // No frame runs between the save and these checks: everything must be in place when the call
    // returns. The car goes to a fixed resting place, 78.15 and 0.5, and not to the 78 and 0.8
    // where it was held.
    EXPECT_NEAR(At("Red car").x, 78.15f, 1e-4);
    EXPECT_NEAR(At("Red car").y, 0.5f, 1e-4);
    EXPECT_NEAR(Named("Red car").GetTransform().LocalEulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(Named("Yard/Blue truck").GetTransform().LocalPosition().x, 70.83f, 1e-4);
    EXPECT_FALSE(Blue().buttonIsActive);
    // The car's collider must be on again, or the car could no longer be touched after the save.
    EXPECT_TRUE(Named("Red car").Get<Engine::PolygonCollider2D>()->Enabled());
    RunFor(5); // nothing of the tow goes on
    EXPECT_NEAR(At("Red car").x, 78.15f, 1e-4);
}

TEST_F(TowTruckTest, TheOrangeTruckQueuesEachCallerOnceAndServesTheNextAfterADelivery) {
    auto& red = Component<MWCGarageCarTire>("Red car");
    auto& blue = Component<MWCGarageCarTire>("Blue car");
    for (int frame = 0; frame < 5; ++frame) // a wheel stays on the hazard spot: a call in every held frame
        Orange().CallFor(red);
    Orange().CallFor(blue);
    // Six calls came in, five from the red car and one from the blue, and leave two entries.
    ASSERT_EQ(Orange().cars.size(), 2u);
    // The latest caller becomes the car to be served, even though the red car called first.
    EXPECT_EQ(Orange().car.Get(), &Named("Blue car"));
    // The red car is chosen by hand, so that the first delivery leaves the blue one waiting in the
    // queue.
    Orange().car = CarRef("Red car");
    RunFor(0.5f);
    EXPECT_TRUE(Find("Flat tyre button/Lamp").ActiveSelf()); // blinking: a second on, a second off
    RunFor(1);
    EXPECT_FALSE(Find("Flat tyre button/Lamp").ActiveSelf());

    // The tap aims at 2.5 and not 2: the button stands at 2, and after a call its collider sits
    // 0.5 above that.
    Tap({3, 2.5f});
    RunFor(6.6f);
    EXPECT_EQ(Named("Red car").GetTransform().Parent(), &Named("Older lift spot").GetTransform());
    EXPECT_NEAR(At("Red car").x, 321.03f, 1e-3);
    // The delivered car is turned round, with -1 in x.
    EXPECT_EQ(Named("Red car").GetTransform().LocalScale().x, -1);
    EXPECT_TRUE(red.inGarage);
    // The lift is told of the car too, and holds the same component that made the call.
    EXPECT_EQ(Component<MWCGaragePullUpMachine>("Older lift").car.Get(), &red);
    // The blue car called too: the button blinks again for it, and its press reaches it.
    ASSERT_EQ(Orange().cars.size(), 1u);
    // Delivering the red car took it off the queue, and the button moved on to the blue car
    // without a new call.
    EXPECT_EQ(Orange().car.Get(), &Named("Blue car"));
    EXPECT_TRUE(Orange().buttonOn);
    // A shift of 0.5 in place of the scene's 5000 means that a tap can reach the button again.
    EXPECT_NEAR(Named("Flat tyre button").Get<Engine::BoxCollider2D>()->Offset().y, 0.5f, 1e-4);
}

TEST_F(TowTruckTest, TheOrangeTruckWaitsForTheWorkshopSpot) {
    // A child below the spot is enough to make it count as taken.
    Make("Parked", &Named("Older lift spot"));
    Orange().CallFor(Component<MWCGarageCarTire>("Red car"));
    Tap({3, 2.5f});
    // A free spot has its car after 6.6 seconds in the test above, so after 8 the car is still at
    // the door because it waits, not because time ran short.
    RunFor(8);
    EXPECT_NEAR(At("Red car").x, 101.81f, 1e-3); // set down at the door
    Engine::DestroyImmediate(Named("Parked"));
    // The spot is looked at again while the car waits: two frames after it becomes free the car is
    // inside, without another tap.
    Frames(2);
    EXPECT_NEAR(At("Red car").x, 321.03f, 1e-3);
    EXPECT_TRUE(Component<MWCGarageCarTire>("Red car").inGarage);
}

TEST_F(TowTruckTest, ASaveDuringTheOrangeTowFinishesIt) {
    Orange().CallFor(Component<MWCGarageCarTire>("Red car"));
    Tap({3, 2.5f});
    RunFor(3.5f); // the car's front is up on the crane
    // The two trucks answer a save differently. The blue one puts its car back on the street,
    // while this one completes the delivery within the call.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Named("Red car").GetTransform().Parent(), &Named("Older lift spot").GetTransform());
    // The height and the angle show that the lifted front has been set down and that the tilt did
    // not go into the workshop with the car.
    EXPECT_NEAR(At("Red car").y, 0.5f, 1e-3);
    EXPECT_NEAR(Named("Red car").GetTransform().LocalEulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(At("Yard/Orange truck").x, 120.83f, 1e-3);
    EXPECT_FALSE(Orange().buttonOn);
}

TEST_F(TowTruckTest, ASaveWhileTheWorkshopSpotIsTakenLeavesTheCarAtTheDoorCalling) {
    // With the spot taken, the save cannot finish the delivery as it does in the test above, which
    // forces the other outcome.
    Make("Parked", &Named("Older lift spot"));
    Orange().CallFor(Component<MWCGarageCarTire>("Red car"));
    Tap({3, 2.5f});
    RunFor(3.5f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(At("Red car").x, 101.81f, 1e-3);
    // The car stands at 0.8, the height it had on the road, and not at the workshop's 0.5.
    EXPECT_NEAR(At("Red car").y, 0.8f, 1e-3);
    EXPECT_NEAR(Named("Red car").GetTransform().LocalEulerAngles().z, 0, 1e-3);
    // The button stays on and keeps the car, so the call is not lost and a later press can still
    // serve it.
    EXPECT_TRUE(Orange().buttonOn);
    EXPECT_EQ(Orange().car.Get(), &Named("Red car"));
}

TEST_F(TowTruckTest, TheCallButtonFetchesABrokenCarAndSendsItAway) {
    // A car in the wash does not count as free, so the search passes over the first entry and
    // takes the blue car at index 1.
    Component<MWCGarageCarTire>("Red car").inCarWash = true;
    Tap({5.5f, 2});
    RunFor(1.1f);
    auto& blue = Component<MWCGarageCarTire>("Blue car");
    EXPECT_NEAR(At("Blue car").x, MWCGarageCallCar::STOPS_AT, 1e-3);
    EXPECT_EQ(Named("Blue car").GetTransform().LocalScale().x, -1);
    // The scene gives each car oil and charge, so both are taken away as part of the call. That is
    // what makes the fetched car a broken one.
    EXPECT_FALSE(Component<MWCGarageOilFunellSocket>("Blue car").oil);
    EXPECT_FALSE(Component<MWCGarageCharged>("Blue car").charged);
    EXPECT_TRUE(blue.Blinking());
    EXPECT_EQ(Component<MWCGarageCallCar>("Call button").carNum, 1);

    // The same button now sends the car off, because one is already up.
    Tap({5.5f, 2});
    RunFor(0.6f);
    // The car first moves off to the right of its stop, and is put at 56, -6 by 1.4 seconds after
    // the tap.
    EXPECT_GT(At("Blue car").x, MWCGarageCallCar::STOPS_AT);
    RunFor(0.8f);
    EXPECT_NEAR(At("Blue car").x, 56, 1e-3);
    EXPECT_NEAR(At("Blue car").y, -6, 1e-3);
    EXPECT_FALSE(Component<MWCGarageCallCar>("Call button").carIsUp);
}

TEST_F(TowTruckTest, TheCallButtonShowsItsRedLightWhenNoCarIsFree) {
    // All three cars on the button's list are marked as being in the workshop. One left free would
    // be fetched instead.
    for (const char* car : {"Red car", "Blue car", "Green car"})
        Component<MWCGarageCarTire>(car).inGarage = true;
    Tap({5.5f, 2});
    EXPECT_TRUE(Find("Call button/No car").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
