// The wind-up car, the toy aeroplane and the surprise capsule, from their shipped templates, under real frames and
// touches: the car drives off along the floor it is put on, the aeroplane loops and lands, the capsule opens into
// its toy and goes away later; presses and saves bring each back to rest.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/toys/airplane.hpp"
#include "extensions/toys/ball_with_toy.hpp"
#include "extensions/toys/wind_up_car.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// A room's floor from x -10 to 6 (y 0 to 2.3, as in the rooms), a shelf above its left end and a toy box on it.
constexpr const char* Furniture = R"(
- {name: Room floor, use: rooms/floor, at: [-10, 0], with: {size: [16, 2.3], middle: [8, 1.15], back: [[0, 2.3], [16, 2.3]], front: [[0, -0.2], [16, -0.2]]}}
- name: Shelf
  layer: 13
  at: [-6, 3.2]
  BoxCollider2D: {size: [3, 0.3]}
  MWPlacementCollider: {}
- {name: Box, use: toys/socket, at: [3, 1.3], with: {id: 32302, tag: Toys\Box, size: [2, 1.4]}}
)";

class ToyFixture : public LocationKitTest {
protected:
    template <class T>
    T& Make(const std::string& thing) {
        LoadScene(std::string(Furniture) + thing);
        Frames(3);
        toy = &*Find("Toy").Get<Core::MWDraggableObject>();
        return *toy->Get<T>();
    }
    Vec2 At() const { return toy->WorldPosition(); }
    Core::MWDraggableObject* toy = nullptr;
};

struct CarCase {
    const char* name;
    Vec2 to;     // where the car is carried and let go
    bool drives; // to the floor's right end
};

class WindUpCar : public ToyFixture, public ::testing::WithParamInterface<CarCase> {};

TEST_P(WindUpCar, PutDownOnTheFloorItDrivesToTheFloorsRightEndElsewhereItStaysPut) {
    const CarCase& c = GetParam();
    MWEToyCar& car = Make<MWEToyCar>("- {name: Toy, use: toys/wind_up_car, at: [-2, 1.2], with: {id: 32301, tags: "
                                     "[{socketTag: {name: Toys\\Box}}]}}\n");
    Carry(At(), c.to);
    const Vec2 put = At();
    EXPECT_EQ(car.Driving(), c.drives);
    RunFor(1);
    if (!c.drives) {
        EXPECT_NEAR(At().x, put.x, 0.01f);
        return;
    }
    EXPECT_NEAR(At().x, put.x + 2, 0.1f) << "two units a second";
    EXPECT_NEAR(At().y, put.y, 0.01f) << "only x changes";
    RunFor(6);
    EXPECT_FALSE(car.Driving());
    EXPECT_NEAR(At().x, 6 - 0.8f, 0.11f) << "the floor's end, less half the car";
}

INSTANTIATE_TEST_SUITE_P(Places, WindUpCar,
                         ::testing::Values(CarCase{"OnTheFloor", {-4, 1}, true}, CarCase{"OnAShelf", {-6, 3.9f}, false},
                                           CarCase{"InABox", {3, 1.3f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToyFixture, APressStopsTheWindUpCarAndADropFromHighAboveStartsNoDrive) {
    MWEToyCar& car = Make<MWEToyCar>("- {name: Toy, use: toys/wind_up_car, at: [-2, 1.2], with: {id: 32301}}\n");
    Carry(At(), {-6, 1});
    ASSERT_TRUE(car.Driving());
    RunFor(0.5f);
    TouchScript::Down(1, Pixel(At()));
    Frames(20); // a press on a thing that answers taps is heard once it is no tap
    EXPECT_FALSE(car.Driving());
    TouchScript::Up(1, Pixel(At()));
    Frames(30);

    Carry(At(), {-4, 3.5f}); // on the wall: it falls onto the floor's back edge, far below the finger
    RunFor(1);
    EXPECT_FALSE(car.Driving());
}

class Aeroplane : public ToyFixture {
protected:
    MWEAirplane& MakePlane(int loops = 2) {
        MWEAirplane& plane = Make<MWEAirplane>(
            "- {name: Toy, use: toys/aeroplane, at: [-2, 1.2], with: {id: 32311, loops: " + std::to_string(loops) +
            ", tags: [{socketTag: {name: Toys\\Box}}]}}\n");
        Carry(At(), {-3, 1});
        start = At();
        return plane;
    }
    float Angle() const { return toy->GetTransform().LocalEulerAngles().z; }
    Vec2 start;
};

TEST_F(Aeroplane, ATapSendsItOnceRoundTheLoopAndItLandsWhereItTookOff) {
    MWEAirplane& plane = MakePlane();
    Tap(At());
    ASSERT_TRUE(plane.Flying());
    EXPECT_FALSE(toy->GetTransform().Parent()) << "in the air it belongs to no surface";
    float highest = start.y, leftmost = start.x, rightmost = start.x;
    for (int i = 0; i < 60 * 7 && plane.Flying(); ++i) {
        Frames(1);
        highest = std::max(highest, At().y);
        leftmost = std::min(leftmost, At().x);
        rightmost = std::max(rightmost, At().x);
    }
    ASSERT_FALSE(plane.Flying());
    EXPECT_NEAR(highest, start.y + 3, 0.05f);
    EXPECT_NEAR(leftmost, start.x - 4, 0.05f);
    EXPECT_NEAR(rightmost, start.x + 4, 0.05f);
    Frames(30);
    EXPECT_NEAR(At().x, start.x + 0.1f, 0.1f);
    EXPECT_NEAR(At().y, start.y, 0.05f);
    EXPECT_EQ(Angle(), 0);
    EXPECT_TRUE(toy->Get<Engine::BoxCollider2D>()->Enabled());
    Tap(At());
    EXPECT_TRUE(plane.Flying()) << "and it flies again";
}

class AeroplaneAtLowFrameRates : public Aeroplane, public ::testing::WithParamInterface<int> {};

TEST_P(AeroplaneAtLowFrameRates, ItStillLandsAfterOneLoop) {
    // Each frame moves it 0.13 to 0.2 at its start x, so the 0.06 of the landing window can be stepped over.
    const float frame = 1.f / static_cast<float>(GetParam());
    MWEAirplane& plane = MakePlane();
    Tap(At());
    ASSERT_TRUE(plane.Flying());
    float seconds = 0;
    for (; seconds < 10 && plane.Flying(); seconds += frame)
        world.Step(frame);
    EXPECT_FALSE(plane.Flying());
    EXPECT_LT(seconds, 7) << "it lands on the frame that crosses its start";
    EXPECT_NEAR(At().x, start.x + 0.1f, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, AeroplaneAtLowFrameRates, ::testing::Values(20, 22, 25, 28, 30));

TEST_F(Aeroplane, WithThreeTurnsItEndsAtTheTopOfTheLoopAndFallsFromThere) {
    MWEAirplane& plane = MakePlane(3);
    Tap(At());
    float endY = 0;
    for (int i = 0; i < 60 * 12 && plane.Flying(); ++i) {
        Frames(1);
        endY = At().y;
    }
    ASSERT_FALSE(plane.Flying());
    EXPECT_NEAR(endY, start.y + 3, 0.05f);
    RunFor(2);
    EXPECT_LT(At().y, endY - 1.5f) << "it fell back to the floor";
}

TEST_F(Aeroplane, APressOrASaveInTheAirEndsTheFlightAndLeavesItTouchableAndStraight) {
    MWEAirplane& plane = MakePlane();
    Tap(At());
    RunFor(1.5f);
    ASSERT_NE(Angle(), 0);
    TouchScript::Down(1, Pixel(At()));
    Frames(20);
    EXPECT_FALSE(plane.Flying());
    EXPECT_EQ(Angle(), 0);
    EXPECT_TRUE(toy->Get<Engine::BoxCollider2D>()->Enabled()) << "a flight cut short leaves it touchable";
    TouchScript::Up(1, Pixel(At()));
    Frames(60);

    Tap(At());
    RunFor(1.5f);
    ASSERT_TRUE(plane.Flying());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(plane.Flying());
    EXPECT_TRUE(toy->GetTransform().Parent()) << "a save finds it on a surface of the room, not in the air";
    EXPECT_EQ(Angle(), 0);
}

TEST_F(Aeroplane, InABoxItIgnoresTaps) {
    MWEAirplane& plane = MakePlane();
    Carry(At(), {3, 1.3f});
    ASSERT_TRUE(toy->CurrentSocketParent());
    Tap(At());
    EXPECT_FALSE(plane.Flying());
}

class Capsule : public ToyFixture {
protected:
    MWEBallWithToy& MakeCapsule() {
        WakePool();
        return Make<MWEBallWithToy>("- {name: Toy, use: toys/capsule_ball, at: [-2, 1.2], with: {id: 32321}}\n");
    }
    bool Shows(const Ref<Engine::SpriteRenderer>& r) const { return r->Owner().ActiveInHierarchy(); }
};

TEST_F(Capsule, ATapOpensItIntoItsToyWhichGoesAwayAfterItsTime) {
    MWEBallWithToy& capsule = MakeCapsule();
    EXPECT_TRUE(Shows(capsule.mainSprite));
    EXPECT_FALSE(Shows(capsule.toySprite));
    Carry(At(), {-5, 1});
    const Vec2 played = At();
    Tap(At());
    EXPECT_TRUE(capsule.isToy);
    EXPECT_FALSE(Shows(capsule.mainSprite));
    EXPECT_TRUE(Shows(capsule.toySprite));
    EXPECT_EQ(toy->Sprites()->MainSprite(), capsule.toySprite) << "carried, the toy is what grows";
    Tap(At());
    EXPECT_TRUE(capsule.isToy) << "a second tap changes nothing";

    // Not made by a spawner, it goes back to where the room had it, as anything sent away without a pool does.
    RunFor(60);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded); // a load starts its wait again
    RunFor(60);
    EXPECT_EQ(At(), played) << "still there 60 s after the load";
    RunFor(35);
    EXPECT_NEAR(At().x, -2, 0.05f) << "gone 90 s after the load";
    EXPECT_EQ(toy->Sprites()->MainSprite(), capsule.mainSprite);
}

TEST_F(Capsule, SetToBallClosesItAgainAndItOpensAtTheNextTap) {
    MWEBallWithToy& capsule = MakeCapsule();
    capsule.SetToToy();
    EXPECT_TRUE(Shows(capsule.toySprite));
    capsule.SetToBall();
    EXPECT_FALSE(capsule.isToy);
    EXPECT_TRUE(Shows(capsule.mainSprite));
    EXPECT_FALSE(Shows(capsule.toySprite));
    Tap(At());
    EXPECT_TRUE(capsule.isToy);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
