// The playground: the spring ride that rocks while someone sits on it, and the rabbit that peeks out of its hutch
// and comes to eat what is put in its bowl.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/playground/rabbit.hpp"
#include "locations/preschool/playground/spring_ride.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The ride counts riders through its two seat sockets and rocks while a rider is on it and in
// view; the rabbit answers taps on the hutch and food landing in the bowl's socket. Tests fill or
// empty sockets, tap or raise events, then let time pass and compare public state such as step and
// isAnimating with what transforms and sprites show. Here the body rests at y -2 + 1 = -1, the
// height its bobbing is measured from.
constexpr const char* Ride = R"(
- name: Ride
  at: [0, -2]
  MWCPreschoolSpringVehichle: {rBody: {_target: ./Body}, rSpring: {_target: ./Spring}, sockets: ./Seats, seatSockets: ["./Seats/Front#MWSocket", "./Seats/Back#MWSocket"], startSound: sounds/boing, loopSound: sounds/squeak}
  children:
    - {name: Spring, MWIdentifier: {ID: 75790}}
    - {name: Body, at: [0, 1], MWIdentifier: {ID: 75791}}
    - name: Seats
      at: [0, 1]
      children:
        - {name: Front, at: [-1, 0.5], use: toys/socket, with: {id: 75792, tag: Default\CharSitArea, size: [1.2, 1.2]}}
        - {name: Back, at: [1, 0.5], use: toys/socket, with: {id: 75793, tag: Default\CharSitArea, size: [1.2, 1.2]}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Boy, use: characters/boy, at: [5, -3.4]}
)";

class SpringRideTest : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Ride);
    }
    MWCPreschoolSpringVehichle& ride() { return Component<MWCPreschoolSpringVehichle>("Ride"); }
    void Sit(const char* seat, const char* who) { Component<MWSocket>(seat).Receive(Thing(who), true, true); }
    void Leave(const char* seat, const char* who) { Component<MWSocket>(seat).Remove(Thing(who)); }
    // A lean of -10 degrees can read as 350, so the angle is folded to a signed one. Without that,
    // a small lean to one side would pass for the largest.
    float Tilt() {
        float z = Named("Body").GetTransform().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    float BodyY() { return Named("Body").GetTransform().Position().y; }
    // How far the tilt's phase moves on in a second of play.
    float PhaseOverASecond() {
        // Good only while no save falls in between, since saving puts step back to 0. One running
        // tilt gives about 2; two at once would give about 4.
        const float before = ride().step;
        RunFor(1);
        return ride().step - before;
    }
    bool LoopPlaying() { return ride().ac && ride().ac->IsPlaying(); }
    // Raises the visibility event by hand with the character as its sender, so a test can hide or
    // show one rider at a time.
    static void Raise(Engine::Event<Ref<Core::MWBehaviour>>& e, Core::MWBehaviour& sender) {
        e.Raise(Ref<Core::MWBehaviour>(&sender));
    }
};

TEST_F(SpringRideTest, TheFirstRiderStartsItASecondRidesAlongAndTheLastOneLeavingLetsItSwingOutUpright) {
    const float restY = BodyY();
    Sit("Front", "Girl");
    Frames(2);
    EXPECT_EQ(ride().occupiedSeats, 1);
    EXPECT_TRUE(LoopPlaying());
    EXPECT_NEAR(PhaseOverASecond(), 2, 0.1f);
    float most = 0, lowest = 10, highest = -10;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        most = std::max(most, std::fabs(Tilt()));
        lowest = std::min(lowest, BodyY());
        highest = std::max(highest, BodyY());
    }
    EXPECT_NEAR(most, MWCPreschoolSpringVehichle::maxTilt, 0.3f);
    EXPECT_NEAR(highest - restY, MWCPreschoolSpringVehichle::bob, 0.01f);
    EXPECT_NEAR(restY - lowest, MWCPreschoolSpringVehichle::bob, 0.01f);

    // A second rider neither restarts the tilt nor doubles its pace; one of two leaving keeps it going.
    const float step = ride().step;
    // At least a second of rocking has brought step to about 2 or more, so a tilt restarted from 0
    // would fall below the saved value.
    Sit("Back", "Boy");
    Frames(1);
    EXPECT_GT(ride().step, step);
    EXPECT_NEAR(PhaseOverASecond(), 2, 0.1f);
    Leave("Front", "Girl");
    EXPECT_EQ(ride().occupiedSeats, 1);
    EXPECT_TRUE(ride().Rocking());

    // The loop sound stops as the last rider leaves, while the tilt runs on until upright.
    Leave("Back", "Boy");
    EXPECT_FALSE(LoopPlaying());
    RunFor(3.2f); // at most half a swing runs out
    EXPECT_NEAR(Tilt(), 0, 0.01f);
    EXPECT_NEAR(BodyY(), restY, 0.01f);
    const float stopped = ride().step;
    RunFor(0.5f);
    EXPECT_EQ(ride().step, stopped) << "the phase is kept for the next ride";
}

TEST_F(SpringRideTest, TwoRidersSeatedAgainAfterALoadRockAtTheNormalPace) {
    Sit("Front", "Girl");
    Sit("Back", "Boy");
    // At 2 a second this brings step to about 1.2, so the 0 seen below comes from the save.
    RunFor(0.6f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(ride().step, 0);
    EXPECT_NEAR(Tilt(), 0, 0.01f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loading);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(0.5f);
    // Two, not four: seating the riders again must not add to a count left from before the load. A
    // count too high would also keep the ride rocking after both have left, which the end of the
    // test checks.
    EXPECT_EQ(ride().occupiedSeats, 2);
    EXPECT_TRUE(LoopPlaying());
    EXPECT_NEAR(PhaseOverASecond(), 2, 0.1f);

    Leave("Front", "Girl");
    EXPECT_TRUE(ride().Rocking());
    Leave("Back", "Boy");
    RunFor(3.2f);
    EXPECT_FALSE(ride().Rocking());
    EXPECT_NEAR(Tilt(), 0, 0.01f);
}

TEST_F(SpringRideTest, RidersAllParkedOnTheShelfPauseItAndTheFirstBackRocksOn) {
    const float restY = BodyY();
    Sit("Front", "Girl");
    Sit("Back", "Boy");
    RunFor(0.7f);
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    auto& boy = Component<Extensions::MWECharacterController>("Boy");
    // One hidden rider leaves the other in view, so the ride goes on; with both hidden it pauses.
    Raise(girl.OnBecameInvisible, girl);
    EXPECT_TRUE(ride().Rocking());
    Raise(boy.OnBecameInvisible, boy);
    EXPECT_FALSE(ride().Rocking());
    EXPECT_FALSE(LoopPlaying());
    // A pause differs from the last rider leaving: the height returns to rest, but the tilt
    // freezes instead of swinging out.
    EXPECT_NEAR(BodyY(), restY, 0.001f);
    const float tilt = Tilt();
    // The lean has to be clearly off zero, or the comparison after the wait would also pass for a
    // body standing upright.
    EXPECT_GT(std::fabs(tilt), 1) << "the tilt stays where it was";
    RunFor(0.5f);
    EXPECT_EQ(Tilt(), tilt);

    Raise(boy.OnBecameVisible, boy);
    EXPECT_EQ(ride().nrOfHiddenCharacters, 1);
    EXPECT_TRUE(ride().Rocking());
    EXPECT_TRUE(LoopPlaying());
}

// F0 to F9 are placeholders that Build swaps for real pictures. The bowl holds up to three things,
// which lets a cookie lie beside the turnip.
constexpr const char* Hutch = R"(
- name: Yard
  children:
    - name: Hutch
      at: [-3, 0]
      layer: 8
      BoxCollider2D: {size: [3, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
    - {name: Rabbit, SpriteRenderer: {sprite: "emoji:🐰"}}
    - name: Bowl
      at: [3, -2.5]
      use: toys/socket
      with: {id: 75795, tag: Consumables\Plate, size: [1.6, 1.2], capacity: 3}
      MWCPreschoolSpawnRabbit:
        clickable: "../Hutch#MWClickableObject"
        rabbit: ../Rabbit
        animationSpeed: 0.1
        rabbitAppearAndEatSound: sounds/squeak
        frames: [F0, F1, F2, F3, F4, F5, F6, F7, F8, F9]
- {name: Carrot food_002, use: food/food, at: [-5, -3.4], with: {name: Carrot food_002}}
- {name: Turnip FOOD_001, use: food/food, at: [-4, -3.4], with: {name: Turnip FOOD_001}}
- {name: Cookie, use: food/food, at: [5, -3.4], with: {name: Cookie}}
)";

class RabbitTest : public LocationTest {
protected:
    // Takes at most ten pictures, the number of entries in kinds; a larger count would read past
    // the array.
    void Build(int pictures = 10) {
        std::string scene = Hutch;
        // A picture of its own for each step, so that the one shown tells the step.
        const char* kinds[] = {"🐰", "🐇", "🥕", "🌱", "🍀", "🌼", "🌷", "🌻", "🍃", "🌿"};
        std::string list;
        for (int i = 0; i < pictures; ++i)
            list += std::string(i ? ", " : "") + "\"emoji:" + kinds[i] + "\"";
        // This text must equal the list in the scene to the letter. If it is not found, find gives
        // npos and replace throws std::out_of_range, so a change to one needs the same change to
        // the other.
        const std::string frames = "[F0, F1, F2, F3, F4, F5, F6, F7, F8, F9]";
        scene.replace(scene.find(frames), frames.size(), "[" + list + "]");
        Room(scene);
        rabbit = &Component<MWCPreschoolSpawnRabbit>("Bowl");
        renderer = &Component<Engine::SpriteRenderer>("Rabbit");
    }
    bool Shown() { return renderer->Enabled(); }
    int Picture() {
        for (std::size_t i = 0; i < rabbit->frames.size(); ++i)
            if (renderer->GetSprite() == rabbit->frames[i])
                return static_cast<int>(i);
        return -1;
    }
    Vec3 RabbitAt() { return Named("Rabbit").GetTransform().Position(); }
    // Eaten food goes back to its pool: it is no longer in the room.
    bool Gone(const char* name) {
        // Named throws when the room has no such object, which counts as gone just like an
        // inactive one. A name the scene never had reads as gone too, so pass it exactly.
        try {
            return !Named(name).ActiveInHierarchy();
        } catch (const std::runtime_error&) {
            return true;
        }
    }
    // The pictures shown from the end of the pop-up to the end of the meal.
    std::vector<int> Meal() {
        // At 0.1 s a picture, 0.25 s ends while picture 2 shows, so that is the first one
        // recorded.
        RunFor(0.25f);
        std::vector<int> seen;
        // The limit of 120 frames ends the loop even if the meal does not end. A picture held for
        // several frames is noted once.
        for (int i = 0; i < 120 && rabbit->isAnimating; ++i) {
            if (Shown() && (seen.empty() || seen.back() != Picture()))
                seen.push_back(Picture());
            Frames(1);
        }
        return seen;
    }
    void Feed(const char* food) { Component<MWSocket>("Bowl").Receive(Thing(food), true, true); }

    // Null until Build has run, so a test calls Build first.
    MWCPreschoolSpawnRabbit* rabbit = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(RabbitTest, ATapMakesItPeekOutThereAndTapsWhilePeekingAreIgnored) {
    Build();
    EXPECT_FALSE(Shown());
    Tap({-3.5f, 0.4f});
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(rabbit->isAnimating);
    EXPECT_NEAR(RabbitAt().x, -3.5f, 0.05f);
    EXPECT_NEAR(RabbitAt().y, 0.4f, 0.05f);
    EXPECT_EQ(RabbitAt().z, 0);
    // Still inside the hutch's box, which spans x -4.5 to -1.5, so the peek turns this tap down
    // and not a miss.
    Tap({-2, -0.5f});
    EXPECT_NEAR(RabbitAt().x, -3.5f, 0.05f) << "a tap while it peeks does not move it";
    RunFor(0.35f);
    EXPECT_EQ(Picture(), 2);
    RunFor(0.5f); // the peek lasts 6 pictures and half a second: 1.1 s
    EXPECT_TRUE(Shown());
    RunFor(0.25f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(rabbit->isAnimating);
}

TEST_F(RabbitTest, ACarrotInTheBowlIsShrunkThenEatenBesideIt) {
    Build();
    Engine::SceneObject& carrot = Named("Carrot food_002");
    // Read before feeding, because the carrot is halved as soon as the bowl takes it.
    const Vec3 scale = carrot.GetTransform().LocalScale();
    Feed("Carrot food_002");
    EXPECT_TRUE(rabbit->isCarrot);
    EXPECT_FALSE(rabbit->isTurnip);
    EXPECT_NEAR(carrot.GetTransform().LocalScale().x, scale.x / 2, 1e-4f);
    // Read after feeding: the rabbit's 0.1 offset is measured from where the food lies in the
    // bowl, not from where it came from.
    const Vec3 food = carrot.GetTransform().Position();
    EXPECT_NEAR(RabbitAt().x, food.x + 0.1f, 1e-3f);
    EXPECT_NEAR(RabbitAt().y, food.y + 0.1f, 1e-3f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Playing(rabbit->rabbitAppearAndEatSound));
    RunFor(0.35f);
    EXPECT_TRUE(Gone("Carrot food_002"));
    EXPECT_EQ(Picture(), 3);
    // Steps of 0.1 s could not walk from 3 to 9 one by one in this time, so the carrot's meal
    // skips pictures before the last.
    RunFor(0.3f);
    EXPECT_EQ(Picture(), 9) << "the last picture ends the meal";
    RunFor(0.15f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(rabbit->isAnimating);
}

TEST_F(RabbitTest, FoodPutInDuringAPeekWaitsAndIsEatenWhenThePeekEnds) {
    Build();
    Tap({-3, 0});
    RunFor(0.2f);
    Feed("Carrot food_002");
    EXPECT_FALSE(rabbit->isCarrot);
    // 0.2 + 0.95 = 1.15 s after the tap, just past the 1.1 s peek, so the waiting carrot is taken
    // without a second feeding.
    RunFor(0.95f);
    EXPECT_TRUE(rabbit->isCarrot);
    EXPECT_TRUE(rabbit->isAnimating);
    EXPECT_TRUE(Shown());
    RunFor(0.8f);
    EXPECT_TRUE(Gone("Carrot food_002"));
}

TEST_F(RabbitTest, OtherFoodStaysInTheBowlAndATurnipShowsItsOwnPictures) {
    Build(10);
    Feed("Cookie");
    Frames(2);
    EXPECT_FALSE(rabbit->isAnimating);
    EXPECT_FALSE(Gone("Cookie"));
    Feed("Turnip FOOD_001");
    EXPECT_TRUE(rabbit->isTurnip);
    // The turnip jumps from 2 to 7, passing over 3, which the carrot's meal shows.
    EXPECT_EQ(Meal(), (std::vector<int>{2, 7, 8, 9}));
    EXPECT_TRUE(Gone("Turnip FOOD_001"));
    EXPECT_FALSE(Gone("Cookie"));
}

TEST_F(RabbitTest, WithEightPicturesATurnipMealGoesStraightToTheLastOne) {
    Build(8);
    Feed("Turnip FOOD_001");
    // Eight pictures end at index 7, so the turnip's first picture of its own is also the last one
    // and the meal ends there.
    EXPECT_EQ(Meal(), (std::vector<int>{2, 7}));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
