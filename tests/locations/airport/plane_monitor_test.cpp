// The control room's monitor and flight buttons, and the aeroplane outside the waiting room's window that makes way
// for them.
#include <gtest/gtest.h>

#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/control_room/plane_monitor.hpp"
#include "locations/airport/waiting_room/aeroplane_outside.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds one room holding the engine button, the speed lever, the monitor with its three controls
// and the aeroplane outside, then taps at points in it and reads the components' state. A flight
// button reaches two places, the lever's engine and inAir flags and the monitor's film, and the
// tests compare the two. The film and the aeroplane outside exclude each other: a flight under way
// delays the film, and restrictFlight holds the aeroplane back until the film is over. RunFor
// moves time on, so the order of taps and waits decides which state a check sees.
class PlaneMonitor : public AirportTest {
protected:
    // The tests tap by position, so the places given here must match theirs: [-6, 3] is the engine
    // button, [-2, -1] take-off, [0, -1] landing and [2, -1] the film lever. The waits of 100 keep
    // the aeroplane outside from starting by itself in tests that last a few seconds; a test that
    // wants a flight shortens them. The animation times of 1 are what the RunFor lengths below are
    // measured against.
    PlaneMonitor() {
        Room(R"(
- name: Engine button
  at: [-6, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportEngineButton: {lever: "/Mennen Speed Stick"}
  children: [{name: Off}, {name: On}]
- name: Mennen Speed Stick
  at: [-4, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSpeedLever: {buttonScript: "/Engine button", timeToMovePlane: 1}
  children: [{name: Handle, children: [{name: Light}]}, {name: Land icon}, {name: Take-off icon}]
- name: Monitor
  at: [0, 2]
  MWCAirportControlRoomPlaneManager:
    otherPlanes: /Outside
    landLight: ./Land lamp
    flyLight: ./Fly lamp
    airplane: ./Aeroplane
    miniplane: ./Icon
    landingPos1: [1, -1]
    flyPos1: [0, -0.5]
    landingPos2: [0, -0.5]
    flyPos2: [-1, 0.5]
    animationTime: 1
    animationTime2: 1
  children:
    - {name: Land lamp, active: false}
    - {name: Fly lamp, active: false}
    - {name: Icon, children: [{name: Windows}, {name: S1, active: false}, {name: S2, active: false}, {name: S3, active: false}, {name: S4, active: false}, {name: S5, active: false}]}
    - {name: Aeroplane, children: [{name: Windows}, {name: S1, active: false}, {name: S2, active: false}, {name: S3, active: false}, {name: S4, active: false}, {name: S5, active: false}]}
- {name: Take-off, layer: 8, at: [-2, -1], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCAirportControlRoomPlaneButton: {isTakeOffButton: true}}
- {name: Landing, layer: 8, at: [0, -1], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCAirportControlRoomPlaneButton: {isTakeOffButton: false}}
- {name: Film lever, layer: 8, at: [2, -1], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCAirportControlRoomPlaneLever: {}}
- name: Outside
  at: [4, 2]
  MWCAirportBgAirplane:
    landingPos: [4, 2]
    flyingPos: [5, 2.5]
    landingPos2: [5, 2]
    flyingPos2: [6, 3]
    minWait: 100
    maxWait: 100
    animationTime: 1
    animationTime2: 1
    allowedRooms: [{RoomName: Hall}]
  children: [{name: Look one}, {name: Look two}]
)");
        // These lookups have to follow Room, which creates the objects they name.
        monitor = &Component<MWCAirportControlRoomPlaneManager>("Monitor");
        lever = &Component<MWCAirportSpeedLever>("Mennen Speed Stick");
        outside = &Component<MWCAirportBgAirplane>("Outside");
    }
    bool Lit(const char* lamp) { return Find(std::string("Monitor/") + lamp).ActiveSelf(); }

    MWCAirportControlRoomPlaneManager* monitor = nullptr;
    MWCAirportSpeedLever* lever = nullptr;
    MWCAirportBgAirplane* outside = nullptr;
};

TEST_F(PlaneMonitor, TheButtonsFlyTheAeroplaneAndTheMonitorFollows) {
    Tap({0, -1});
    EXPECT_FALSE(Lit("Land lamp")) << "no landing on the ground";
    EXPECT_FALSE(lever->engine);

    Tap({-2, -1});
    // The lever's flags have changed right after the tap, while the monitor's own inAir is checked
    // once the film has had its 3.2 seconds.
    EXPECT_TRUE(lever->engine);
    EXPECT_TRUE(lever->inAir);
    EXPECT_TRUE(monitor->isTransitioning);
    EXPECT_TRUE(Lit("Fly lamp"));
    Tap({0, -1});
    EXPECT_FALSE(Lit("Land lamp")) << "a press during a film does nothing";
    RunFor(3.2f);
    EXPECT_TRUE(monitor->inAir);
    EXPECT_FALSE(monitor->isTransitioning);
    EXPECT_FALSE(Lit("Fly lamp"));
    Tap({-2, -1});
    EXPECT_FALSE(Lit("Fly lamp")) << "no take-off in the air";

    RunFor(1);
    Tap({0, -1});
    EXPECT_TRUE(Lit("Land lamp"));
    // As at take-off, the lever changes with the tap and the monitor's inAir follows when the film
    // is over.
    EXPECT_FALSE(lever->inAir);
    EXPECT_FALSE(lever->engine) << "landed, the engine stops";
    RunFor(2.2f);
    EXPECT_FALSE(monitor->inAir);
    EXPECT_FALSE(Lit("Land lamp"));
    // (1, -1) is landingPos1, so the landing film ends where the first take-off leg begins.
    EXPECT_EQ(Find("Monitor/Aeroplane").GetTransform().LocalPosition(), (Vec3{1, -1, 0})) << "back on the ground";
}

TEST_F(PlaneMonitor, ATakeOffWithTheEngineAlreadyRunningKeepsItRunningAndFlies) {
    Tap({-6, 3});
    RunFor(0.5f);
    // Without a running engine this would only repeat the plain take-off. A take-off that toggled
    // the engine instead of making sure it runs would switch it off here.
    ASSERT_TRUE(lever->engine);
    Tap({-2, -1});
    EXPECT_TRUE(lever->engine);
    EXPECT_TRUE(lever->inAir) << "the real aeroplane takes off as the monitor shows";
}

TEST_F(PlaneMonitor, APressWhileTheAeroplaneOutsideFliesWaitsForItsFlightThenFliesForReal) {
    // Equal bounds leave one possible wait, 0.1 seconds, and Restart comes after them so that the
    // old wait of 100 no longer counts.
    outside->minWait = outside->maxWait = 0.1f;
    outside->Restart();
    RunFor(0.3f);
    ASSERT_TRUE(outside->isInFlight);
    Tap({-2, -1});
    EXPECT_TRUE(outside->restrictFlight);
    EXPECT_FALSE(monitor->isTransitioning) << "no film while the other aeroplane flies";
    EXPECT_FALSE(lever->inAir);
    // The flight began about 0.1 seconds after Restart and has two legs of 1, so it ends near 2.1;
    // the clock stands at 0.3 + 2.2 = 2.5, by which time the waiting press has been carried out.
    RunFor(2.2f);
    EXPECT_TRUE(lever->engine) << "the engine is started first";
    EXPECT_TRUE(lever->inAir);
    EXPECT_TRUE(monitor->isTransitioning);
    EXPECT_TRUE(Lit("Fly lamp"));
    // Until the film ends the aeroplane outside stays parked, whatever rooms the camera sees.
    camera->GoToRoom("Kitchen", 0.5f, 0);
    camera->GoToRoom("Hall", 0.5f, 0);
    // Half a second is five times the wait of 0.1, so an aeroplane free to fly would have left by
    // now.
    RunFor(0.5f);
    EXPECT_FALSE(outside->isInFlight);
    RunFor(3);
    EXPECT_FALSE(outside->restrictFlight) << "the film's end lets it fly again";
}

TEST_F(PlaneMonitor, TheAeroplaneOutsideFliesOnlyWhileItCanBeSeen) {
    outside->minWait = outside->maxWait = 0.1f;
    outside->Restart();
    // With the wait of 0.1 this is about half way along the first leg, so the aeroplane is away
    // from [4, 2] and its return there can be noticed.
    RunFor(0.6f);
    ASSERT_TRUE(outside->isInFlight);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(outside->isInFlight);
    EXPECT_EQ(Find("Outside").GetTransform().LocalPosition(), (Vec3{4, 2, 0})) << "put back at the first leg's start";
    RunFor(3);
    EXPECT_FALSE(outside->isInFlight) << "no flight out of sight";
}

TEST_F(PlaneMonitor, TheLeverPlaysTheFilmAloneAndATapDuringItTurnsItBack) {
    Tap({2, -1});
    EXPECT_TRUE(monitor->isTransitioning);
    EXPECT_FALSE(lever->inAir) << "the real aeroplane stays on the ground";
    // Half a second falls within the first leg, so the second tap meets a film still playing.
    RunFor(0.5f);
    Tap({2, -1});
    RunFor(3);
    EXPECT_FALSE(monitor->inAir) << "the second tap landed the film again";
    EXPECT_FALSE(monitor->isTransitioning);
}

TEST_F(PlaneMonitor, AStickerIsShownWithinOneToFive) {
    monitor->RemoveSticker(); // none yet: nothing to hide
    // Numbers outside the range go to the nearest end: 0 shows S1 and 9 shows S5, while 3 is taken
    // as it is.
    const std::pair<int, const char*> cases[] = {{0, "S1"}, {3, "S3"}, {9, "S5"}};
    for (const auto& [index, shown] : cases) {
        monitor->RemoveSticker();
        monitor->SetSticker(index);
        EXPECT_TRUE(Find(std::string("Monitor/Aeroplane/") + shown).ActiveSelf()) << index;
        EXPECT_TRUE(Find(std::string("Monitor/Icon/") + shown).ActiveSelf()) << index;
    }
    monitor->RemoveSticker();
    EXPECT_FALSE(Find("Monitor/Aeroplane/S5").ActiveSelf());
    EXPECT_FALSE(Find("Monitor/Aeroplane/S1").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
