// The boys' room: the planets model plays forward when the fourth planet comes into line and back when one leaves
// it, its sticks moving at the tap; the spaceship lamp starts dark whatever was stored and blinks three seconds
// after it lights, unless put out first; the folding bed stays down while someone lies on it and throws off what was
// put on it as it folds.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/apartment/boys_room/folding_bed.hpp"
#include "locations/apartment/boys_room/planets_puzzle.hpp"
#include "locations/apartment/boys_room/spaceship_lamp.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Three planets start in line and the fourth 0.4 above it, so one tap completes the row. A stick's
// height and its isAligned flag are set separately and have to agree: height 0 with true, 0.4 with
// false.
class PlanetsTest : public LocationTest {
protected:
    PlanetsTest() {
        std::string yaml = R"(
- name: Model
  MWEClickObjectAnimation: {objects: [./Asleep, ./Awake], frameSpeed: 0.1}
  MWCApartmentPlanetsAllignment:
    allignedSound: sounds/magic
)";
        const float xs[] = {-3, -1, 1, 3};
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            // Each link gives a path and an id, and the ids must match the MWIdentifier set below:
            // 994n for the stick, 995n for its planet. These lines continue the map of the
            // alignment component, so they have to come before the children.
            yaml += "    planets" + n + ": {clickable: {_target: \"./Stick " + n +
                    "/Planet#MWClickableObject\", _objectId: 995" + n + "}, stick: {_target: \"./Stick " + n +
                    "\", _objectId: 994" + n + "}, isAligned: " + (i == 4 ? "false" : "true") + "}\n";
        }
        yaml += "  children:\n    - {name: Asleep}\n    - {name: Awake, active: false}\n";
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            yaml +=
                "    - {name: Stick " + n + ", at: [" + std::to_string(xs[i - 1]) + ", " + (i == 4 ? "0.4" : "0") +
                "], MWIdentifier: {ID: 994" + n +
                "}, children: [{name: Planet, at: [0, 1], layer: 8, MWIdentifier: {ID: 995" + n +
                "}, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}]}\n";
        }
        Room(yaml);
    }
    MWCApartmentPlanetsAllignment& Model() { return Component<MWCApartmentPlanetsAllignment>("Model"); }
    float StickY(int i) { return Named("Model/Stick " + std::to_string(i)).GetTransform().LocalPosition().y; }
    // The planet of a stick where it stands now.
    Vec2 PlanetAt(int i) {
        // Read afresh for each tap, since a planet rides on its stick: the fourth is at (3, 1.4)
        // at first and at (3, 1) once in line.
        const Vec3 p = Named("Model/Stick " + std::to_string(i) + "/Planet").GetTransform().Position();
        return {p.x, p.y};
    }
    // Awake is the model's last frame, so it shows after a forward run and is hidden after a
    // backward one.
    bool Awake() { return Named("Model/Awake").ActiveSelf(); }
};

TEST_F(PlanetsTest, TheFourthPlanetInLinePlaysTheModelAndOneOutOfLineRunsItBack) {
    Tap(PlanetAt(4));
    EXPECT_TRUE(Model().planets4.isAligned);
    EXPECT_TRUE(Model().allAligned) << "at the tap, before the stick arrives";
    EXPECT_GT(StickY(4), 0.05f);
    EXPECT_TRUE(Playing(Model().allignedSound));
    RunFor(0.5f);
    EXPECT_NEAR(StickY(4), 0, 1e-3);
    EXPECT_TRUE(Awake());

    // Planet 2 starts in line at 0, so a tap raises it to 0.4, which breaks the row and plays the
    // model backwards.
    Tap(PlanetAt(2));
    EXPECT_FALSE(Model().planets2.isAligned);
    EXPECT_FALSE(Model().allAligned);
    RunFor(0.5f);
    EXPECT_NEAR(StickY(2), 0.4f, 1e-3) << "an aligned planet goes up";
    EXPECT_NEAR(Named("Model/Stick 2").GetTransform().LocalPosition().x, -1, 1e-4) << "only its height changes";
    EXPECT_FALSE(Awake()) << "run back to its first frame";

    Tap(PlanetAt(1)); // out of line while the model is already back: nothing plays
    RunFor(0.5f);
    EXPECT_FALSE(Awake());
    EXPECT_FALSE(Model().allAligned);
}

class SpaceshipLampTest : public LocationTest {
protected:
    // The YAML links just the sound, so the lamp finds its parts among its children by itself;
    // keep their names and order. isOn is set after the load and before the two frames, so the
    // lamp meets the stored value as it starts.
    void Lamp(bool storedOn) {
        LoadRoom(R"(
- name: Lamp
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentSpaceshipLamp: {onSound: sounds/laser_zap}
  children:
    - {name: Blinking}
    - {name: Body}
    - {name: Picture}
)");
        Component<MWCApartmentSpaceshipLamp>("Lamp").isOn = storedOn;
        Frames(2);
    }
    bool Shown(const char* part) { return Named(std::string("Lamp/") + part).ActiveSelf(); }
};

TEST_F(SpaceshipLampTest, AStoredLampStartsDarkAndBlinksThreeSecondsAfterItLights) {
    Lamp(true);
    EXPECT_FALSE(Shown("Body"));
    EXPECT_FALSE(Shown("Blinking"));
    Tap({0, 0});
    EXPECT_FALSE(Component<MWCApartmentSpaceshipLamp>("Lamp").isOn) << "the first tap switches the stored lamp off";
    EXPECT_FALSE(Shown("Body"));
    Tap({0, 0});
    EXPECT_TRUE(Shown("Body"));
    EXPECT_TRUE(Playing(Component<MWCApartmentSpaceshipLamp>("Lamp").onSound));
    RunFor(2.8f);
    EXPECT_FALSE(Shown("Blinking"));
    RunFor(0.3f);
    EXPECT_TRUE(Shown("Blinking"));
    EXPECT_TRUE(Shown("Picture"));
}

TEST_F(SpaceshipLampTest, PutOutWithinThreeSecondsItNeverBlinks) {
    Lamp(false);
    Tap({0, 0});
    RunFor(1);
    Tap({0, 0});
    // Ends four seconds after the lighting, past the moment the blinking would have begun, so the
    // wait was dropped when the lamp went out.
    RunFor(3);
    EXPECT_FALSE(Shown("Blinking"));
    EXPECT_FALSE(Shown("Body"));
}

// The mattress lies at x -2 + 3 = 1, clear of the bed's tap box, and the teddy's socket tag
// matches the mattress's tag, which lets the teddy stand in for someone lying down.
class FoldingBedTest : public LocationTest {
protected:
    FoldingBedTest() {
        Room(R"(
- name: Bed
  at: [-2, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./Folded, ./Half, ./Out], frameSpeed: 0.4}
  MWCApartmentFoldingBed: {openSound: sounds/creak, closeSound: sounds/latch_close}
  children:
    - {name: Folded}
    - {name: Half, active: false}
    - {name: Out, active: false}
    - {name: Mattress, use: toys/socket, at: [3, 0], with: {id: 9931, tag: Default\CharSleepAreaLeft, size: [2, 1]}}
- {name: Teddy, use: toys/draggable, at: [4, -3], with: {id: 9932, picture: "emoji:🧸", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharSleepAreaLeft}}]}}
)");
    }
    MWCApartmentFoldingBed& Bed() { return Component<MWCApartmentFoldingBed>("Bed"); }
    MWSocket& Mattress() { return Component<MWSocket>("Mattress"); }
    bool Shown(const char* frame) { return Named(std::string("Bed/") + frame).ActiveSelf(); }
};

TEST_F(FoldingBedTest, ItStaysDownUnderSomeoneAndThrowsOffWhatWasPutOnItAsItFolds) {
    Tap({-2, 0});
    EXPECT_TRUE(Bed().isOut);
    EXPECT_TRUE(Playing(Bed().openSound));
    RunFor(1.5f);
    EXPECT_TRUE(Shown("Out"));

    Carry(Thing("Teddy").WorldPosition(), {1, 0});
    ASSERT_EQ(Mattress().Count(), 1);
    // The tap is refused as a whole: a second is longer than two frame steps of 0.4 s, yet neither
    // isOut nor the frame has changed.
    Tap({-2, 0});
    RunFor(1);
    EXPECT_TRUE(Bed().isOut) << "someone lies on it";
    EXPECT_TRUE(Shown("Out"));

    Carry(Thing("Teddy").WorldPosition(), {4, -3});
    ASSERT_EQ(Mattress().Count(), 0);
    Tap({-2, 0});
    EXPECT_FALSE(Bed().isOut);
    EXPECT_TRUE(Playing(Bed().closeSound));
    RunFor(0.3f);
    // The tap found the mattress empty, so the fold began. Receive puts the teddy on without the
    // frames a carry would take, while the fold is still short of its first step of 0.4 s.
    ASSERT_TRUE(Mattress().Receive(Thing("Teddy"))) << "put on it while it folds";
    EXPECT_EQ(Mattress().Count(), 1);
    // The mattress is emptied as the fold ends, not just checked at the tap, so a toy put on
    // halfway does not stay on a folded bed.
    RunFor(1.5f);
    EXPECT_TRUE(Shown("Folded"));
    EXPECT_EQ(Mattress().Count(), 0) << "thrown off at the fold's first frame";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
