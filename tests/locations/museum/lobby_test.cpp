// The lobby and the knight room: the monitor pages through its pictures, the pharaoh's head rocks once however often
// it is tapped, the cabinet's doors swing frame by frame and let the treasure behind the other door be touched only
// while fully open, the ticket machine prints at every third tap, and the bell and the chandelier switch on and off.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/museum/knight_room/chandelier.hpp"
#include "locations/museum/lobby/alarm_bell.hpp"
#include "locations/museum/lobby/doors.hpp"
#include "locations/museum/lobby/monitor.hpp"
#include "locations/museum/lobby/pharaoh_head.hpp"
#include "locations/museum/lobby/ticket_machine.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds rooms from scene text, taps things in them and lets game time run, then reads the state
// that the taps and the time have left. LobbyTest loads the main scene before each of its tests
// and wraps the lookups in helpers for the screen, the head's angle, the door's frame and the
// tickets. The bell and chandelier test loads a second scene of its own. Much depends on timing:
// the waits are chosen to fall clearly before or after a frame change or the end of a movement, so
// changing a duration in the components means working them out again.
const char* const Lobby = R"(
- name: Monitor
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumMonitor: {monitor: ./Screen, monitorStates: ["emoji:🦕", "emoji:🏺", "emoji:🚀"]}
  children: [{name: Screen, SpriteRenderer: {enabled: false}}]
- name: Head
  at: [-1, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumPharaohHead: {}
- name: Left door
  at: [2, 1]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumRightDoorFix: {otherDoor: /Right door, doorGameobjects: [./F0, ./F1, ./F2, ./F3, ./F4]}
  children:
    - {name: F0, SpriteRenderer: {}}
    - {name: F1, active: false, SpriteRenderer: {}}
    - {name: F2, active: false, SpriteRenderer: {}}
    - {name: F3, active: false, SpriteRenderer: {}}
    - {name: F4, active: false, SpriteRenderer: {}}
- name: Right door
  at: [4, 1]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumRightDoorFix: {otherDoor: /Left door, doorGameobjects: [./Shut, ./Open]}
  children:
    - {name: Shut, SpriteRenderer: {}}
    - {name: Open, active: false, SpriteRenderer: {}}
    - {name: Treasure, at: [-2, 0], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true, enabled: false}}
- name: Ticket machine
  at: [5, -2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumTicketMachine: {spawner: ./Tray}
  children:
    - name: Tray
      at: [0, -0.8]
      layer: 8
      BoxCollider2D: {size: [0.05, 0.05], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWSocket: {socketTag: {name: Museum\Ticket}, maxAcceptedItems: -1}
      MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false}
      children:
        - name: Pool
          children:
            - {name: Ticket 1, use: toys/draggable, with: {id: 91, picture: "emoji:🎟️", size: [0.6, 0.4], tags: [{socketTag: {name: Museum\Ticket}}]}}
            - {name: Ticket 2, use: toys/draggable, with: {id: 92, picture: "emoji:🎟️", size: [0.6, 0.4], tags: [{socketTag: {name: Museum\Ticket}}]}}
)";

class LobbyTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Lobby);
        Frames(2);
    }
    Engine::SpriteRenderer& Screen() { return Component<Engine::SpriteRenderer>("Screen"); }
    // Gives the angle a sign, so that 350 degrees reads as -10. Without this a slight lean to one
    // side would count as almost a full turn and break both the 25 degree limit and the checks for
    // rest.
    float HeadAngle() {
        const float z = Named("Head").GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    int Frame(const char* door) { return Component<MWCMuseumRightDoorFix>(door).curr; }
    bool TreasureTouchable() { return Component<Engine::BoxCollider2D>("Treasure").Enabled(); }
    // Counts the spawner's pooled objects that are switched on. An empty entry adds nothing,
    // because the test for it comes before its owner is asked for.
    int TicketsOut() {
        int out = 0;
        for (const Ref<Engine::Transform>& t : Component<Core::MWClickSpawner>("Tray").PoolChildrens())
            out += t && t->Owner().ActiveSelf() ? 1 : 0;
        return out;
    }
};

TEST_F(LobbyTest, TheMonitorSwitchesOnAtOnceThenTurnsAPageEveryThirdTapAndGoesDarkPastTheLast) {
    // Tap by tap: whether the screen shows, and which picture.
    struct Step {
        // Counted from the start of the test, not from the step before, so the steps have to stand
        // in rising order.
        int tap;
        bool on;
        int picture;
    };
    // Pages turn at taps 4 and 7, and tap 10 goes past the last picture and darkens the screen.
    // Taps 3 and 9 are listed to show that nothing changes one tap too early, and tap 11 that the
    // round begins again at the first picture.
    const Step steps[] = {{1, true, 0}, {3, true, 0},    {4, true, 1}, {7, true, 2},
                          {9, true, 2}, {10, false, -1}, {11, true, 0}};
    const auto& pictures = Component<MWCMuseumMonitor>("Monitor").monitorStates;
    int tapped = 0;
    for (const Step& s : steps) {
        while (tapped < s.tap) {
            Tap({-4, 2});
            ++tapped;
        }
        EXPECT_EQ(Screen().Enabled(), s.on) << "tap " << s.tap;
        // A picture of -1 stands for a dark screen and must not be used as an index.
        if (s.picture >= 0) {
            EXPECT_EQ(Screen().GetSprite().Get(), pictures[s.picture].Get()) << "tap " << s.tap;
        }
    }
}

TEST_F(LobbyTest, TheHeadRocksOnceForSixSecondsWithinTwentyFiveDegreesAndASaveStopsItAtRest) {
    Tap({-1, 1});
    RunFor(1.5f);
    Tap({-1, 1}); // not heard while it rocks
    float widest = 0;
    // Looks after every single frame, since the widest point could slip by between two longer
    // waits. The lower limit below proves that the head really swings, and the extra hundredth in
    // the upper one allows for rounding.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(HeadAngle()));
    }
    EXPECT_GT(widest, 20);
    EXPECT_LE(widest, 25.01f);
    // At sixty frames a second the loop lasts 4 s, which makes 1.5 + 4 + 0.6 = 6.1 s since the
    // first tap. Had the second tap started the six seconds afresh, the head would be rocking
    // until 7.5 s and the next check would fail.
    RunFor(0.6f); // past six seconds from the first tap
    EXPECT_FALSE(Component<MWCMuseumPharaohHead>("Head").isPlaying);
    EXPECT_NEAR(HeadAngle(), 0, 1e-3f);
    RunFor(1);
    EXPECT_NEAR(HeadAngle(), 0, 1e-3f) << "the second tap started nothing";

    Tap({-1, 1});
    RunFor(1.3f);
    // Comes 1.3 s into a new rocking, so the head has to be brought to rest by the save and not by
    // its time running out.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Component<MWCMuseumPharaohHead>("Head").isPlaying);
    EXPECT_NEAR(HeadAngle(), 0, 1e-3f);
    // A head at rest with its touch area off could not be tapped again.
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Head").Enabled());
    // Time goes on after the save to show that the rocking is over and not just set to zero for
    // one frame.
    RunFor(0.5f);
    EXPECT_NEAR(HeadAngle(), 0, 1e-3f);
}

// Four steps in 0.4 s make 0.1 s a frame. After 0.28 s the door is therefore still short of frame
// 4, and after 0.28 + 0.25 = 0.53 s it has arrived with time to spare.
TEST_F(LobbyTest, ADoorSwingsFrameByFrameAndTurnsBackFromWhereATapCatchesIt) {
    Tap({2, 1});
    RunFor(0.28f);
    EXPECT_LT(Frame("Left door"), 4);
    EXPECT_FALSE(TreasureTouchable());
    RunFor(0.25f);
    EXPECT_EQ(Frame("Left door"), 4) << "the last frame 0.4 s after the first";
    EXPECT_TRUE(Named("F4").ActiveSelf());
    EXPECT_FALSE(Named("F0").ActiveSelf());
    EXPECT_TRUE(TreasureTouchable()) << "behind the partner door, now within reach";
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Right door").Enabled()) << "the partner door's own stays";

    Tap({2, 1});
    // Checked before any time runs: the treasure goes out of reach as soon as the door starts to
    // close, not when it is shut.
    EXPECT_FALSE(TreasureTouchable());
    RunFor(0.55f);
    EXPECT_EQ(Frame("Left door"), 0);
    EXPECT_TRUE(Named("F0").ActiveSelf());

    // Caught half way open, it closes again from there, and the treasure stays out of reach.
    Tap({2, 1});
    // Two steps' time puts the door somewhere between its ends. The frame is kept and only
    // bounded, so the test does not hang on the exact frame in which the first step falls.
    RunFor(0.2f);
    const int reached = Frame("Left door");
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 4);
    Tap({2, 1});
    RunFor(0.05f);
    // Half a step may pass without a change, so the same frame is allowed. A higher one would mean
    // that the door went on opening or jumped to its end before closing.
    EXPECT_LE(Frame("Left door"), reached);
    RunFor(1);
    EXPECT_EQ(Frame("Left door"), 0);
    EXPECT_FALSE(TreasureTouchable());
    EXPECT_FALSE(Component<MWCMuseumRightDoorFix>("Left door").isOpen);
}

// The count starts again after each ticket: taps 4 and 5 print nothing and tap 6 prints the
// second. The pool holds two tickets, so a longer test would need more of them.
TEST_F(LobbyTest, TheTicketMachinePrintsAtEveryThirdTap) {
    Tap({5, -2});
    Tap({5, -2});
    EXPECT_EQ(TicketsOut(), 0);
    Tap({5, -2});
    EXPECT_EQ(TicketsOut(), 1);
    Tap({5, -2});
    Tap({5, -2});
    EXPECT_EQ(TicketsOut(), 1);
    Tap({5, -2});
    EXPECT_EQ(TicketsOut(), 2);
}

// The bell is loaded already on, and the second chandelier differs from the first by having no
// sound. Their flames have different names so that each can be looked up on its own.
const char* const Switches = R"(
- name: Bell
  at: [-3, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumAlarm: {alarmSound: sounds/ring_loop, isOn: true}
- name: Chandelier
  at: [1, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumChandelier: {fireSound: sounds/fire_crackle}
  children: [{name: Flame, use: museum/candle_flame}]
- name: Silent chandelier
  at: [4, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumChandelier: {}
  children: [{name: Dark flame, use: museum/candle_flame}]
)";

// Stands on the base fixture because LobbyTest would load its own scene first.
TEST_F(PooledLocationTest, TheBellAndTheChandelierSwitchAtATapAndAChandelierWithoutItsSoundStaysDark) {
    Room(Switches);
    Frames(2);
    EXPECT_TRUE(Component<MWCMuseumAlarm>("Bell").Ringing()) << "saved ringing, it rings on";
    Tap({-3, 1});
    EXPECT_FALSE(Component<MWCMuseumAlarm>("Bell").Ringing());

    Tap({1, 2});
    EXPECT_TRUE(Component<MWCMuseumChandelier>("Chandelier").Crackling());
    EXPECT_TRUE(Named("Flame").GetInChildren<Engine::ParticleSystem>(true)->IsEmitting());
    Tap({1, 2});
    EXPECT_FALSE(Component<MWCMuseumChandelier>("Chandelier").Crackling());
    EXPECT_FALSE(Named("Flame").GetInChildren<Engine::ParticleSystem>(true)->IsEmitting());

    Tap({4, 2});
    // The switch itself still turns on without a sound; it is the flame that stays out, so isOn
    // alone does not tell whether the candles burn.
    EXPECT_TRUE(Component<MWCMuseumChandelier>("Silent chandelier").isOn);
    EXPECT_FALSE(Named("Dark flame").GetInChildren<Engine::ParticleSystem>(true)->IsEmitting());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
