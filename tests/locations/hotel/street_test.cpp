// The street before the hotel: calling the hotel car, seating guests and sending it away, and the lamps of the front.
#include <gtest/gtest.h>

#include "engine/math/scripted_draws.hpp"
#include "engine/object/world.hpp"
#include "extensions/doors/door.hpp"
#include "hotel_fixture.hpp"
#include "locations/hotel/street/call_button.hpp"
#include "locations/hotel/street/front_lights.hpp"
#include "locations/hotel/street/hotel_car.hpp"
#include "locations/shared/called_car.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The car waits 12 to the left of the call button, stops 2 to its left and leaves 12 to its right, in a second.
constexpr const char* Street = R"(
- name: Street
  children:
    - name: Call
      at: [3, -1]
      MWCCallCar: {button: ./Button, lightSprite: "./Light#SpriteRenderer", sprite1: "emoji:🟡", sprite2: "emoji:⚪", delay: 0.5, car: ../Car, rbellboy: ../Bellboy, startoffset: -12, stopoffset: -5, startoffset2: 12, speed: 1}
      children:
        - {name: Button, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - {name: Light, at: [0, 1], SpriteRenderer: {sprite: "emoji:⚪"}}
    - name: Car
      at: [-2, -2]
      MWCHotelCar: {frontSeat: [./Driver seat, ./Front seat], backSeat: [./Back seat], door: ./Door, wheels: ["./Wheel 1#SpriteRenderer", "./Wheel 2#SpriteRenderer"], smokePart: "./Exhaust#MWEInstantiateParticleSystem"}
      children:
        - {name: Driver seat, use: toys/socket, at: [0.5, 0.5], with: {id: 74150, tag: Default\CharSitArea, size: [0.8, 0.8]}}
        - {name: Front seat, use: toys/socket, at: [-0.5, 0.5], with: {id: 74151, tag: Default\CharSitArea, size: [0.8, 0.8]}}
        - {name: Back seat, use: toys/socket, at: [-1.5, 0.5], with: {id: 74152, tag: Default\CharSitArea, size: [0.8, 0.8]}}
        - {name: Door, use: furniture/door, at: [0, 1.8], with: {picture: "emoji:🚪", size: [0.8, 0.8]}}
        - {name: Wheel 1, at: [-1, -0.5], SpriteRenderer: {sprite: "emoji:⚙️"}}
        - {name: Wheel 2, at: [1, -0.5], SpriteRenderer: {sprite: "emoji:⚙️"}}
        - {name: Exhaust, at: [-2, -0.4], MWEInstantiateParticleSystem: {sprite: "emoji:💨", playOnAwake: true}}
    - {name: Bellboy, use: characters/man, at: [4, -3.4], MWIdentifier: {ID: 74153}}
    - {name: Guest, use: characters/girl, at: [5.5, -3.4], MWIdentifier: {ID: 74154}}
)";

// Fixture for the tests of the call button and the car it brings. The button stands at x 3, so
// places along the street are written as 3 plus an offset from the scene: 3 - 12 = -9 for the
// waiting car and 3 - 5 = -2 for the stop before the hotel.
class CarTest : public HotelTest {
protected:
    // The two pointers can be filled in only once Room has built the scene. They point at
    // components of that scene and own nothing, so a test that destroys one must not use its
    // pointer afterwards.
    void SetUp() override {
        WakePoses();
        Room(Street);
        call = &Component<MWCCallCar>("Call");
        car = &Component<MWCHotelCar>("Car");
    }
    float CarX() { return car->WorldPositionX(); }
    bool ButtonOn() { return Named("Street/Call/Button").Get<Engine::Collider2D>()->Enabled(); }
    // Gives the name of the sprite now on the light. Tests compare these names with each other and
    // not with a fixed one, so they don't depend on which of the two sprites stands for which
    // state.
    std::string LightLook() { return Component<Engine::SpriteRenderer>("Light").GetSprite()->Name(); }
    bool In(const char* who, const char* seat) { return Component<MWSocket>(seat).Contains(Thing(who)); }
    MWCCallCar* call = nullptr;
    MWCHotelCar* car = nullptr;
};

// One whole round in order: waiting, called, arrived, boarded, sent off and back at the start.
// Each part relies on the state the one before it left, so the steps can't be reordered.
TEST_F(CarTest, ACallBringsTheCarWithItsDriverAndASendOffShutsItsDoorAndTakesTheGuestsAway) {
    EXPECT_NEAR(CarX(), 3 - 12, 0.01f);
    std::set<std::string> looks;
    // Eight samples 0.15 s apart cover 1.2 s, more than two of the light's delays of 0.5 s. The
    // set keeps each name once, so a size of 2 means both sprites were seen and no third.
    for (int i = 0; i < 8; ++i) {
        RunFor(0.15f);
        looks.insert(LightLook());
    }
    EXPECT_EQ(looks.size(), 2u); // blinking while the car waits

    Tap({3, -1});
    EXPECT_TRUE(call->carcalled());
    EXPECT_FALSE(ButtonOn());
    EXPECT_TRUE(In("Bellboy", "Driver seat"));
    // The drive takes a second, so this stops halfway. Had the next tap counted, carcalled would
    // turn false, as it does at the send-off below.
    RunFor(0.5f);
    Tap({3, -1}); // during the drive the button rests
    EXPECT_TRUE(call->carcalled());
    RunFor(0.5f);
    EXPECT_NEAR(CarX(), 3 - 5, 0.01f);
    EXPECT_TRUE(ButtonOn());
    const std::string steady = LightLook();
    // Again longer than two blink delays, so a light that still blinked would have had time to
    // change.
    RunFor(1.2f);
    EXPECT_EQ(LightLook(), steady);
    EXPECT_FALSE(car->isRunning);

    auto& door = Component<Extensions::MWEDoor>("Door");
    // The door is opened first so that the send-off has something to shut. The half second lets it
    // finish before its state is read.
    Tap(door.WorldPosition());
    RunFor(0.5f);
    ASSERT_TRUE(door.isOpen());
    EXPECT_TRUE(Component<MWSocket>("Front seat").Collider()->Enabled());
    Component<MWSocket>("Back seat").Receive(Thing("Guest"));
    RunFor(0.3f);

    // Fixes the random draw before the tap that uses it, so the length of the drive is known and
    // the timing below holds on each run.
    Engine::ScriptDraws({1}); // a send-off in a hurry
    // Read before the send-off, as the angle to compare with while the car drives.
    const float wheel = Angle("Wheel 1");
    Tap({3, -1});
    EXPECT_FALSE(call->carcalled());
    EXPECT_FALSE(door.isOpen());
    EXPECT_TRUE(Component<MWSocket>("Front seat").Collider()->Enabled()); // shut by code: the seats stay open
    RunFor(0.5f);
    EXPECT_TRUE(car->isRunning);
    EXPECT_NE(Angle("Wheel 1"), wheel);
    // Greater than -2 means the car goes on to the right, away from where it came from.
    EXPECT_GT(CarX(), 3 - 5);
    // A hurried drive lasts 1 / (1 + calledCarHurry) seconds. Half a second has already run and is
    // taken off, and 0.05 s is added as a margin. With a hurry of 0.5, for example, that is 0.667
    // - 0.5 + 0.05 = 0.217 s. The checks above need the car still driving after 0.5 s, so the
    // hurry has to stay below 1.
    RunFor(1 / (1 + calledCarHurry) - 0.5f + 0.05f);
    EXPECT_NEAR(CarX(), 3 - 12, 0.01f); // back at its start, out of view
    EXPECT_FALSE(car->isRunning);
    EXPECT_TRUE(ButtonOn());
    EXPECT_TRUE(In("Guest", "Back seat"));
    EXPECT_TRUE(In("Bellboy", "Driver seat"));
    // The back seat sits 1.5 to the left of the car's middle, so with the car at -9 the guest
    // belongs near -10.5: she has travelled with the seat.
    EXPECT_NEAR(Thing("Guest").WorldPositionX(), CarX() - 1.5f, 0.3f);
}

TEST_F(CarTest, ATakenDriverSeatKeepsTheBellboyWhereHeStands) {
    Component<MWSocket>("Driver seat").Receive(Thing("Guest"));
    Frames(10);
    // Taken after ten frames, once the guest has settled in the seat, and before the call that
    // could move him.
    const Vec2 at = Thing("Bellboy").WorldPosition();
    Tap({3, -1});
    // A little more than the one-second drive, so the bellboy is checked after the car has arrived
    // as well.
    RunFor(1.1f);
    EXPECT_TRUE(In("Guest", "Driver seat"));
    EXPECT_NEAR(Thing("Bellboy").WorldPosition().x, at.x, 0.01f);
}

TEST_F(CarTest, ACarTakenAwayWhileRunningStopsTurningItsWheels) {
    car->StartCar();
    RunFor(0.2f);
    // Removes the car's component but not its object or the wheels below it, which is why the
    // wheel can still be measured. The car pointer must not be used from here on.
    Engine::Destroy(*car);
    Frames(2);
    // Measured two frames after the removal, so a last turn made while it was taking effect does
    // not count.
    const float wheel = Angle("Wheel 1");
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Angle("Wheel 1"), wheel);
}

// --- The front's lamps.

constexpr const char* Lamps = R"(
- name: Lights
  layer: 8
  BoxCollider2D: {size: [6, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHotelLights: {effectNum: 4, sprites: ["./L0#SpriteRenderer", "./L1#SpriteRenderer", "./L2#SpriteRenderer", "./L3#SpriteRenderer"]}
  children:
    - {name: L0, at: [-1.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: L1, at: [-0.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: L2, at: [0.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: L3, at: [1.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
)";

class LampsTest : public HotelTest {
protected:
    void SetUp() override { Room(Lamps); }
    // Draws the lamps from left to right as text, '*' for lit and '.' for dark: "*.*." means L0
    // and L2 are lit.
    std::string Row() {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += Lit("L" + std::to_string(i)) ? '*' : '.';
        return s;
    }
};

// The taps lead from dark to steady, alternating, chasing and back to dark, so the fifth tap is
// steady again. No time passes between a tap and the first reading of its row beyond what the tap
// itself takes: an effect has to show at once.
TEST_F(LampsTest, TapsGoThroughTheEffectsAndRoundAgain) {
    EXPECT_EQ(Row(), "....");
    Tap({0, 0});
    EXPECT_EQ(Row(), "****");
    Tap({0, 0}); // the alternating blink
    EXPECT_EQ(Row(), "*.*.");
    RunFor(0.3f);
    EXPECT_EQ(Row(), ".*.*");
    RunFor(0.3f);
    EXPECT_EQ(Row(), "*.*.");
    Tap({0, 0}); // the chaser: the row lights lamp by lamp and darkens again
    // The row is read once before any time passes and then after each of eight steps, which makes
    // nine entries. The ninth equals the first and so closes the round of eight pictures.
    std::vector<std::string> seen{Row()};
    for (int i = 0; i < 8; ++i) {
        RunFor(0.1f);
        seen.push_back(Row());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"*...", "**..", "***.", "****", ".***", "..**", "...*", "....", "*..."}));
    Tap({0, 0}); // the chaser stops at once
    EXPECT_EQ(Row(), "....");
    // Five chaser steps long, so a chaser still running would light a lamp again.
    RunFor(0.5f);
    EXPECT_EQ(Row(), "....");
    Tap({0, 0});
    EXPECT_EQ(Row(), "****");
}

TEST_F(LampsTest, LampsTakenAwayWhileBlinkingStayAsTheyWere) {
    // Two taps reach the alternating blink, an effect that changes with time; steady lamps would
    // prove nothing here.
    Tap({0, 0});
    Tap({0, 0});
    Engine::Destroy(Component<MWCHotelLights>("Lights"));
    Frames(2);
    const std::string row = Row();
    // Spans three changes of the 0.3 s blink. An odd number matters, because after an even one a
    // lingering blink would show the same row again.
    RunFor(1);
    EXPECT_EQ(Row(), row);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
