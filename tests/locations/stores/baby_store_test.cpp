// The baby store's toys: the swing that rocks on a tap and again after a load, the carousel that turns while every
// hook holds a toy, and the mobiles that bob and come back to rest.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "locations/stores/baby_store/baby_swing.hpp"
#include "locations/stores/baby_store/hanging_carousel.hpp"
#include "locations/stores/baby_store/mobiles.hpp"
#include "locations/stores/stores_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Loads small scenes written as text, drives them with taps, hung toys, load events and simulated
// time, then reads back transforms, animator states and sounds. SwingTest and MobilesTest load
// their scene in SetUp, while CarouselTest leaves that to its tests because they use two different
// scenes. Moving parts are sampled after a RunFor, so the checks depend on the exact sum of the
// times run since the tap, and their tolerances allow for a few frames of drift. Adding a RunFor
// or changing its length shifts the later samples in that test.
constexpr const char* Swing = R"(
- name: Seat
  at: [0, 0]
  children:
    - {name: Swing, use: toys/tappable, with: {picture: "emoji:🪑", size: [1.4, 1.4]}, MWCStoresBabySwing: {}}
)";

class SwingTest : public StoresTest {
protected:
    void SetUp() override {
        Room(Swing);
        Frames(2);
    }
    MWCStoresBabySwing& Swinging() { return Component<MWCStoresBabySwing>("Swing"); }
    // Seat is a top-level object of the scene, so its local position can also serve as the point
    // to tap while it is moving.
    Vec2 SeatAt() {
        const Vec3 p = Named("Seat").GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    // The seat at each end of the four legs of a cycle, from the moment it starts.
    void ExpectOneCycle() {
        // The left end takes its x from Right mirrored, but has a height of its own, 0.081. The
        // four legs of 0.5 s add up to the two-second cycle.
        const Vec2 legs[] = {MWCStoresBabySwing::Right, {0, 0}, {-MWCStoresBabySwing::Right.x, 0.081f}, {0, 0}};
        for (const Vec2& at : legs) {
            // Time runs before the check, so the caller must stand at the start of a cycle. Two
            // calls in a row work because the first ends exactly where the next cycle begins.
            RunFor(0.5f);
            // Within a few frames of the leg's end, as sampled.
            EXPECT_NEAR(SeatAt().x, at.x, 0.03f);
            // The tolerance is tight enough to tell the raised left end, 0.081, from the middle at
            // 0.
            EXPECT_NEAR(SeatAt().y, at.y, 0.015f);
        }
    }
};

TEST_F(SwingTest, ATapRocksTheSeatEveryTwoSecondsAndTheNextBringsItToRest) {
    int starts = 0;
    // The listener holds a reference to the local counter, so the counter has to stay in scope
    // while the swing can still start.
    Swinging().OnSwingStart.Add(nullptr, [&] { ++starts; });
    Tap({0, 0});
    EXPECT_TRUE(Swinging().isOn);
    EXPECT_EQ(starts, 1);
    ExpectOneCycle();
    ExpectOneCycle();
    RunFor(0.25f); // halfway out to the right
    // The swing hangs under the seat and has moved with it, so the tap goes to where the seat is
    // now.
    Tap({SeatAt().x, SeatAt().y});
    EXPECT_FALSE(Swinging().isOn);
    // Had the rocking gone on, the seat would now be 0.25 + 1.05 = 1.30 s into a cycle, on its way
    // left, and a second later 0.30 s into the next, on its way right. Both samples would miss
    // zero, so together they show that it really stopped.
    RunFor(1.05f);
    EXPECT_NEAR(SeatAt().x, 0, 0.01f);
    EXPECT_NEAR(SeatAt().y, 0, 0.01f);
    RunFor(1.f);
    EXPECT_NEAR(SeatAt().x, 0, 0.01f);
    // Started again, it begins with the right-hand leg.
    Tap({0, 0});
    EXPECT_EQ(starts, 2);
    ExpectOneCycle();
}

TEST_F(SwingTest, ALoadResumesASwingingSeatWithOneRockingOnly) {
    Tap({0, 0});
    RunFor(0.75f); // on the way back from the right
    // Each load resumes the rocking; a second rocking beside the first would pull the seat both ways.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // The cycle checked next counts from this second load, not from the tap. Continuing the old
    // cycle would put the seat at 0.75 + 0.5 = 1.25 s, heading left, where the first check expects
    // the right end.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    ExpectOneCycle();
    ExpectOneCycle();
}

TEST_F(SwingTest, AStillSwingStaysStillAfterALoad) {
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(1.f);
    // Compared without a tolerance, because a seat that was never moved must still be exactly at
    // its starting point.
    EXPECT_EQ(SeatAt(), Vec2(0, 0));
}

// Hooks and toys share one socket tag, and the two state names are the ones State() is compared
// with. The raw string keeps the backslash in the tags as written.
constexpr const char* Carousel = R"(
- name: Carousel
  at: [0, 2]
  MWCStoresHangingToys: {loop: sounds/carousel_tune}
  Animator:
    controller:
      name: Carousel
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.5, tracks: [{path: Ring, property: scale.x, keys: [{time: 0, value: 1}, {time: 0.5, value: 1}]}]}}
        - {name: Play, clip: {name: Play, length: 2, loop: true, tracks: [{path: Ring, property: scale.x, keys: [{time: 0, value: 1}, {time: 1, value: -1}, {time: 2, value: 1}]}]}}
  children:
    - name: Ring
      children:
        - {name: Hook 1, use: toys/socket, at: [-1.5, 0], with: {id: 71491, tag: Toys\CarouselHook}}
        - {name: Hook 2, use: toys/socket, at: [1.5, 0], with: {id: 71492, tag: Toys\CarouselHook}}
- {name: Duck, use: toys/draggable, at: [-3, -3.3], with: {id: 71493, picture: "emoji:🦆", tags: [{socketTag: {name: Toys\CarouselHook}}]}}
- {name: Star, use: toys/draggable, at: [3, -3.3], with: {id: 71494, picture: "emoji:⭐", tags: [{socketTag: {name: Toys\CarouselHook}}]}}
)";

class CarouselTest : public StoresTest {
protected:
    MWCStoresHangingToys& Toys() { return Component<MWCStoresHangingToys>("Carousel"); }
    std::string State() { return Named("Carousel").Get<Engine::Animator>()->StateName(); }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the later
    // checks still run and may fail as well.
    void Hang(const char* toy, const char* hook) {
        ASSERT_TRUE(Component<MWSocket>(hook).Receive(Thing(toy)));
        RunFor(0.6f); // the toy's way onto the hook
    }
    bool Tune() { return Sounding("Carousel"); }
};

TEST_F(CarouselTest, TurnsOnlyWhileEveryHookHoldsAToy) {
    Room(Carousel);
    Frames(2);
    int starts = 0;
    Toys().OnCarouselStart.Add(nullptr, [&] { ++starts; });
    Hang("Duck", "Hook 1");
    EXPECT_EQ(starts, 0) << "a hook is still empty";
    EXPECT_EQ(State(), "Default");
    Hang("Star", "Hook 2");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(State(), "Play");
    EXPECT_TRUE(Tune());
    EXPECT_EQ(Toys().numberOfToys, 2);
    ASSERT_TRUE(Component<MWSocket>("Hook 1").Remove(Thing("Duck")));
    // Two frames are enough for the stop to show, unlike hanging a toy, which needs its 0.6 s on
    // the way.
    Frames(2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(State(), "Default");
    EXPECT_FALSE(Tune());
    EXPECT_EQ(Toys().numberOfToys, 1);
}

// The ball is already a child of the only hook, so no Receive call announces it. The states have
// no clips, since only the name of the current one is checked.
constexpr const char* FullCarousel = R"(
- name: Full
  at: [0, 1]
  MWCStoresHangingToys: {}
  Animator: {controller: {name: Full, defaultState: Default, states: [{name: Default}, {name: Play}]}}
  children:
    - name: Hook
      use: toys/socket
      with: {id: 71495, tag: Toys\CarouselHook}
      children:
        - {name: Ball, use: toys/draggable, with: {id: 71496, picture: "emoji:⚽", tags: [{socketTag: {name: Toys\CarouselHook}}]}}
)";

TEST_F(CarouselTest, ACarouselHungFullInTheSceneTurnsFromTheStart) {
    Room(FullCarousel);
    Frames(2);
    EXPECT_EQ(Named("Full").Get<Engine::Animator>()->StateName(), "Play");
}

// In each pair of positions the first number is the strings' vertical scale and the second the
// fishes' height. The pair at index 1 therefore means scale 1.3 and height -0.5.
constexpr const char* Mobiles = R"(
- name: Mobiles
  use: toys/tappable
  at: [0, 1]
  with: {picture: "emoji:🎠", size: [2, 1.4]}
  MWCStoresMobileAnimation:
    loop: sounds/music_box
    positions: [[0.8, -0.1], [1.3, -0.5]]
    strings: [./Left string, ./Right string]
    mobiles: [./Left fish, ./Right fish]
  children:
    - {name: Left string, at: [-0.6, -0.3]}
    - {name: Right string, at: [0.6, -0.3]}
    - {name: Left fish, at: [-0.6, -0.31]}
    - {name: Right fish, at: [0.6, -0.31]}
)";

class MobilesTest : public StoresTest {
protected:
    void SetUp() override {
        Room(Mobiles);
        Frames(2);
    }
    MWCStoresMobileAnimation& Mobile() { return Component<MWCStoresMobileAnimation>("Mobiles"); }
    float StringScale(const char* name) { return Named(name).GetTransform().LocalScale().y; }
    float FishY(const char* name) { return Named(name).GetTransform().LocalPosition().y; }
};

TEST_F(MobilesTest, BobToADrawnPoseAndBackToRest) {
    Engine::ScriptDraws({1, 0.8f}); // the second pose, over 0.8 s
    Tap({0, 1});
    EXPECT_TRUE(Mobile().IsOn());
    EXPECT_TRUE(Sounding("Mobiles"));
    // Sampled 0.02 s before the pose is complete, hence the wider tolerances. One string and the
    // opposite fish are checked, which shows that both sides take the same pose.
    RunFor(0.78f);
    EXPECT_NEAR(StringScale("Left string"), 1.3f, 0.05f);
    EXPECT_NEAR(FishY("Right fish"), -0.5f, 0.04f);
    // This makes 1.23 s since the tap, just past the 0.8 + 0.4 = 1.2 s that the bob and its return
    // take.
    RunFor(0.45f); // back at rest after 0.4 s
    EXPECT_NEAR(StringScale("Right string"), 1, 0.01f);
    EXPECT_NEAR(FishY("Left fish"), MWCStoresMobileAnimation::RestHeight, 0.01f);
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(MobilesTest, StoppedMidPoseEverythingComesBackToRestInAThirdOfASecond) {
    // Picks the first pose over a full second, so the tap at 0.5 s catches the mobiles halfway
    // there.
    Engine::ScriptDraws({0, 1.f});
    Tap({0, 1});
    RunFor(0.5f);
    Tap({0, 1});
    EXPECT_FALSE(Mobile().IsOn());
    EXPECT_FALSE(Sounding("Mobiles"));
    RunFor(0.32f);
    for (const char* s : {"Left string", "Right string"})
        EXPECT_NEAR(StringScale(s), 1, 0.01f) << s;
    for (const char* m : {"Left fish", "Right fish"})
        EXPECT_NEAR(FishY(m), MWCStoresMobileAnimation::RestHeight, 0.01f) << m;
    RunFor(2.f); // and stays there: no bobbing goes on
    EXPECT_NEAR(StringScale("Left string"), 1, 0.01f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
