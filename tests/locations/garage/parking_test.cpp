// Where a car stands at the start: a paint spot's arrows take the first car there, the older lift takes the car on
// its spot (and sends a car too many out onto the street), and the car wash takes the water, bubbles and sparkle of
// the car in its bay.
#include <gtest/gtest.h>

#include <string>

#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/paint.hpp"
#include "locations/garage/car_wash/control_panel.hpp"
#include "locations/garage/paint_shop/spray_gun.hpp"
#include "locations/garage/workshop/car_lift.hpp"
#include "locations/garage/workshop/parking.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Joins car text from this function with the fixed stations, lets two frames pass, and then reads
// where cars and stations ended up. A car names its stations by object id and the station list
// carries those same ids, so the two texts must stay in step. The order in which a test lists its
// cars matters too, since two cars may stand on one spot. The parent text is pasted on as it is,
// so it must bring its own indentation and line end.
std::string Car(const std::string& name, float x, float y, const std::string& parent = "") {
    return "- name: " + name + "\n  at: [" + std::to_string(x) + ", " + std::to_string(y) +
           "]\n  MWClickableObject: {actAsBackground: false}\n  MWCGarageCarColor: {}\n  MWCGarageCarTire: {}\n"
           "  MWCGarageParking:\n"
           "    carWash: {_objectId: 65301, _typeId: \"Game:Mirrowen.Locations.MWCGarageCarWasher\"}\n"
           "    garage: {_objectId: 65207}\n    exterior: {_objectId: 65105}\n"
           "    pullUp: {_objectId: 65208, _typeId: \"Game:Mirrowen.Locations.MWCGaragePullUpMachine\"}\n"
           "    picker1: {_objectId: 65491, _typeId: \"Game:Mirrowen.Locations.MWCGarageColorPicker\"}\n"
           "    picker2: {_objectId: 65490, _typeId: \"Game:Mirrowen.Locations.MWCGarageColorPicker\"}\n"
           "  children:\n"
           "    - {name: Water, MWEInstantiateParticleSystem: {sprite: \"emoji:💧\"}}\n"
           "    - {name: Sparkle, MWEInstantiateParticleSystem: {sprite: \"emoji:✨\"}}\n"
           "    - {name: Bubbles, MWEInstantiateParticleSystem: {sprite: \"emoji:🫧\"}}\n" +
           parent;
}

// The lift spot already holds two children, which is what makes a newly arrived car one too many.
// The text ends with a line break, so the list items written by Car can follow it directly.
const std::string Stations = R"(
- {name: Colours 1, MWIdentifier: {ID: 65490}, MWCGarageColorPicker: {}}
- {name: Colours 2, MWIdentifier: {ID: 65491}, MWCGarageColorPicker: {}}
- {name: Washer, MWIdentifier: {ID: 65301}, MWCGarageCarWasher: {}}
- name: Older lift
  MWIdentifier: {ID: 65208}
  MWCGaragePullUpMachine: {rlewer: {_target: ./Lever, _objectId: 65206, _typeId: "Game:Mirrowen.Extensions.MWEClickObjectAnimation"}}
  children:
    - {name: Lever, MWIdentifier: {ID: 65206}, MWEClickObjectAnimation: {objects: [./A, ./B]}, children: [{name: A}, {name: B, active: false}]}
- name: Lift spot
  MWIdentifier: {ID: 65207}
  children: [{name: Parked 1}, {name: Parked 2}]
- {name: Street, MWIdentifier: {ID: 65105}}
)";

class ParkingTest : public LocationTest {
protected:
    void Start(const std::string& cars) {
        Room(Stations + cars);
        // The tests do nothing further to the cars: what they check is the state reached after
        // these two frames.
        Frames(2);
    }
    MWCGarageParking& Parking(const char* car) { return Component<MWCGarageParking>(car); }
};

TEST_F(ParkingTest, APaintSpotTakesTheFirstCarThere) {
    // Yellow and Second share the same coordinates, so only their order in the text tells them
    // apart. The street car at 120 is away from both paint spots, at 188.9 and 178.2.
    Start(Car("Yellow car", 188.9f, 0.55f) + Car("Second car", 188.9f, 0.55f) + Car("Green car", 178.2f, 0.55f) +
          Car("Street car", 120, 0.8f));
    // The names run crosswise: picker1 points to id 65491, which is Colours 2, and picker2 to
    // 65490, which is Colours 1. The car at 188.9 therefore shows up in Colours 2.
    auto& one = Component<MWCGarageColorPicker>("Colours 2");
    auto& two = Component<MWCGarageColorPicker>("Colours 1");
    ASSERT_TRUE(one.carColor);
    EXPECT_EQ(&one.carColor->Owner(), &Named("Yellow car"));
    EXPECT_TRUE(Parking("Yellow car").right);
    EXPECT_FALSE(Parking("Second car").right); // the spot's arrows stay with the first
    ASSERT_TRUE(two.carColor);
    EXPECT_EQ(&two.carColor->Owner(), &Named("Green car"));
    EXPECT_TRUE(Parking("Green car").left);
    EXPECT_FALSE(Parking("Street car").right || Parking("Street car").left);
}

TEST_F(ParkingTest, TheOlderLiftTakesTheCarOnItsSpotAndACarTooManyGoesOut) {
    Start(Car("Lift car", 320, 0.55f));
    // The lift keeps its hold on the car even though the car's object is moved out below the
    // street, so both facts must be true at once.
    EXPECT_EQ(Component<MWCGaragePullUpMachine>("Older lift").car.Get(), &Component<MWCGarageCarTire>("Lift car"));
    EXPECT_TRUE(Named("Older lift/Lever").Get<Extensions::MWEClickObjectAnimation>()->Enabled());
    // The lift's spot holds two cars already: this one goes out before the workshop's door.
    EXPECT_EQ(Named("Lift car").GetTransform().Parent(), &Named("Street").GetTransform());
    // The car was placed at 320, 0.55, so these numbers show that it was really moved and not just
    // given a new parent.
    EXPECT_NEAR(Named("Lift car").GetTransform().Position().x, 101.5f, 1e-4);
    EXPECT_NEAR(Named("Lift car").GetTransform().Position().y, 0.73f, 1e-4);
}

TEST_F(ParkingTest, ALiftWithoutACarKeepsItsLeverStill) {
    Start(Car("Street car", 120, 0.8f));
    EXPECT_FALSE(Component<MWCGaragePullUpMachine>("Older lift").car);
    // The lever's animation follows the lift: it is enabled in the test above, where the lift has
    // a car, and disabled here.
    EXPECT_FALSE(Named("Older lift/Lever").Get<Extensions::MWEClickObjectAnimation>()->Enabled());
}

TEST_F(ParkingTest, TheCarWashTakesTheEffectsOfTheCarInItsBay) {
    Start(Car("Wash car", 455.5f, 0.5f));
    auto& washer = Component<MWCGarageCarWasher>("Washer");
    // A missing effect ends the test here, before the lines below dereference the references.
    ASSERT_TRUE(washer.wet && washer.spark && washer.bubble);
    EXPECT_EQ(&washer.wet->Owner(), &Find("Wash car/Water"));
    EXPECT_EQ(&washer.bubble->Owner(), &Find("Wash car/Bubbles"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
