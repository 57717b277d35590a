// The aeroplane's flight from the cockpit: the engine button, the speed lever, the cabin's flight state that follows
// them, the take-off board and the window's drifting clouds.
#include <gtest/gtest.h>

#include <cmath>

#include "core/rooms/mw_room.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/flight/flight_state.hpp"
#include "locations/airport/flight/plane_lookup.hpp"
#include "locations/airport/flight/speed_lever.hpp"
#include "locations/airport/flight/takeoff_sign.hpp"
#include "locations/airport/flight/window_scenery.hpp"

namespace Mirrowen::Locations::Testing {

// The cabin's door as the flight state sees it: something that answers BlockDoor(seconds).
class BlockedDoor : public MWBehaviour {
public:
    static inline float lastBlock = 0;
    void BlockDoor(float seconds) { lastBlock = seconds; }
};
MW_REGISTER(BlockedDoor, MWBehaviour) {
    type.Operation<&BlockedDoor::BlockDoor>("BlockDoor");
}

namespace {

constexpr const char* Controls = R"(
- name: Engine button
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportEngineButton: {lever: "/Mennen Speed Stick", startSound: "./Start sound", stopSound: "./Start sound"}
  children: [{name: Off}, {name: On}, {name: Start sound, MWCMallSoundManager: {sound: sounds/chime, setSelfTarget: true}}]
- name: Mennen Speed Stick
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSpeedLever: {buttonScript: "/Engine button", timeToMovePlane: 2, autoStart: $auto}
  children: [{name: Handle, children: [{name: Light}]}, {name: Land icon}, {name: Take-off icon}]
- name: Takeofflandsign
  at: [4, 2]
  MWCAirportTakeOffLandSign: {landSign: ./Landing, takeOffSign: ./Take-off}
  children:
    - {name: Landing, children: [{name: Lamp, SpriteRenderer: {sprite: "emoji:🔴", color: [1, 1, 1, 0.8]}}]}
    - {name: Take-off, children: [{name: Lamp, SpriteRenderer: {sprite: "emoji:🟢", color: [1, 1, 1, 0.8]}}]}
)";

class Flight : public AirportTest {
protected:
    void Cockpit(bool autoStart = false) {
        std::string yaml = Controls;
        yaml.replace(yaml.find("$auto"), 5, autoStart ? "true" : "false");
        Room(yaml);
        lever = Find("Mennen Speed Stick").Get<MWCAirportSpeedLever>();
        button = Find("Engine button").Get<MWCAirportEngineButton>();
    }
    ~Flight() override {
        MWCAirportEngineButton::Instance = nullptr;
        MWCAirportPlaneStateSynchManager::Instance = nullptr;
    }
    void Lever() { Tap({0, 2}); }
    void Button() { Tap({-4, 2}); }
    bool Shown(const char* path) { return Find(path).ActiveSelf(); }
    bool ButtonHears() { return button->Get<Engine::Collider2D>()->Enabled(); }
    Ref<MWCAirportSpeedLever> lever;
    Ref<MWCAirportEngineButton> button;
};

TEST_F(Flight, WithTheEngineRunningTheLeverTakesOffThenLandsAndIsDeafInBetween) {
    Cockpit();
    Lever();
    RunFor(0.5f);
    EXPECT_FALSE(lever->inAir) << "no engine, no flight";
    Button();
    EXPECT_TRUE(lever->engine);
    EXPECT_TRUE(Shown("Engine button/On"));
    EXPECT_FALSE(Shown("Engine button/Off"));
    Lever();
    EXPECT_TRUE(lever->inAir);
    EXPECT_TRUE(Shown("Mennen Speed Stick/Take-off icon"));
    EXPECT_TRUE(Shown("Takeofflandsign/Landing")) << "the board shows what comes next";
    EXPECT_FALSE(Shown("Takeofflandsign/Take-off"));
    Lever();
    EXPECT_TRUE(lever->inAir) << "deaf while the aeroplane climbs";
    // A finger drawn across the lever does nothing either while it is deaf.
    Press({-0.4f, 2});
    DragTo({0.4f, 2});
    Release();
    EXPECT_TRUE(lever->inAir);
    RunFor(3.2f); // the manoeuvre, and the handle back in the middle
    EXPECT_FALSE(Shown("Mennen Speed Stick/Take-off icon"));
    Lever();
    EXPECT_FALSE(lever->inAir) << "the next manoeuvre lands";
    EXPECT_TRUE(Shown("Mennen Speed Stick/Land icon"));
    EXPECT_TRUE(Shown("Takeofflandsign/Take-off"));
    RunFor(3.2f);
    Lever();
    EXPECT_TRUE(lever->inAir) << "and the one after takes off again";
}

// Pressed in the air, the engine button lands the aeroplane first and then stops the engine; its own collider is
// back once its sound has played, even while the landing goes on.
TEST_F(Flight, TheEngineButtonInTheAirLandsThenStops) {
    Cockpit();
    Button();
    RunFor(1.2f);
    Lever();
    RunFor(3.2f);
    ASSERT_TRUE(lever->inAir);
    Button();
    EXPECT_FALSE(lever->inAir);
    EXPECT_FALSE(lever->engine);
    EXPECT_TRUE(Shown("Engine button/Off"));
    EXPECT_FALSE(ButtonHears());
    RunFor(button->startSound->sound->Length()); // the start sound's length, less a tenth
    EXPECT_TRUE(ButtonHears());
    EXPECT_TRUE(Shown("Mennen Speed Stick/Land icon")) << "the landing goes on";
}

// With autoStart the lever starts the engine itself and takes off in the same tap; the engine stops by itself
// once a landing's time is up, and stays on after a take-off.
TEST_F(Flight, AnAutoStartLeverStartsTheEngineAndStopsItAfterALanding) {
    Cockpit(true);
    Lever();
    EXPECT_TRUE(lever->engine);
    EXPECT_TRUE(lever->inAir);
    RunFor(3.2f);
    EXPECT_TRUE(lever->engine);
    Lever();
    EXPECT_FALSE(lever->inAir);
    RunFor(2.1f);
    EXPECT_FALSE(lever->engine);
}

// The board's lamp pulses from its own brightness each time its face comes back, wherever it was stopped.
TEST_F(Flight, TheBoardsLampPulsesFromItsOwnBrightnessEachTime) {
    Cockpit();
    auto& sign = *Find("Takeofflandsign").Get<MWCAirportTakeOffLandSign>();
    auto& lamp = *Find("Takeofflandsign/Take-off/Lamp").Get<Engine::SpriteRenderer>();
    RunFor(1.0f);
    EXPECT_NEAR(lamp.Alpha(), 0.4f, 0.05f) << "halfway down its two seconds";
    sign.TakeOff();
    RunFor(0.5f);
    sign.Land();
    Frames(1);
    EXPECT_GT(lamp.Alpha(), 0.75f) << "bright again, not dimmed to where it stopped";
}

// The lever is found by its object's name, through the monitor or without one.
TEST_F(Flight, TheLeverIsFoundByItsName) {
    Cockpit();
    Room("- {name: Monitor, MWCAirportControlRoomPlaneManager: {}}");
    ASSERT_TRUE(MWCAirportControlRoomPlaneManager::Instance);
    EXPECT_EQ(MWCAirportControlRoomPlaneManager::Instance->plane(), lever);
    EXPECT_EQ(MWCAirportSpeedLever::Find(), lever);
}

// The cabin follows each manoeuvre: its door is blocked at once, the arrows change a frame later, and the
// ambience of the cockpit and the cabin changes a second after a take-off and a second and a half after a landing;
// other rooms keep their music. A second keeper stands aside.
class FlightState : public Flight {
protected:
    FlightState() {
        Cockpit();
        Room(R"(
- name: Cockpit room
  MWRoom: {RoomTag: {RoomName: Cockpit}, backgroundAudioInterpolation: {soundData: [{clip: sounds/chime}]}}
- name: Cabin room
  MWRoom: {RoomTag: {RoomName: Cabin}, backgroundAudioInterpolation: {soundData: [{clip: sounds/chime}]}}
- name: Hall room
  MWRoom: {RoomTag: {RoomName: Main hall}, backgroundAudioInterpolation: {soundData: [{clip: sounds/chime}]}}
- {name: Ground arrow, MWIdentifier: {ID: 90001}}
- {name: Air arrow, active: false, MWIdentifier: {ID: 90002}}
- name: Door
  MWIdentifier: {ID: 90003}
  BlockedDoor: {}
- name: Keeper
  MWCAirportPlaneStateSynchManager:
    RAirplaneDoor: {_target: /Door, _objectId: 90003, _typeId: "Game:Mirrowen.Locations.Testing.BlockedDoor"}
    onGroundArrow: {_target: /Ground arrow, _objectId: 90001}
    inAirArrow: {_target: /Air arrow, _objectId: 90002}
    cockpitRoomTag: {RoomName: Cockpit}
    airplaneRoomTag: {RoomName: Cabin}
    cockpitOnGroundAmbient: sounds/chime
    cockpitInAirAmbient: sounds/hum
    airplaneOnGroundAmbient: sounds/chime
    airplaneInAirAmbient: sounds/wind_loop
- {name: Second keeper, MWCAirportPlaneStateSynchManager: {}}
)");
    }
    std::string Music(const char* room) {
        return Find(room).Get<Core::MWRoom>()->backgroundAudioInterpolation.soundData[0].clip->Name();
    }
};

TEST_F(FlightState, TheCabinAndTheAmbienceFollowEachManoeuvre) {
    EXPECT_EQ(MWCAirportPlaneStateSynchManager::Instance, Find("Keeper").Get<MWCAirportPlaneStateSynchManager>());
    EXPECT_THROW(Find("Second keeper"), std::exception) << "the first keeper stays, the second is gone";
    Button();
    Lever();
    EXPECT_EQ(BlockedDoor::lastBlock, 2.f) << "blocked for the manoeuvre";
    EXPECT_TRUE(Find("Air arrow").ActiveSelf());
    EXPECT_FALSE(Find("Ground arrow").ActiveSelf());
    RunFor(0.8f);
    EXPECT_NE(Music("Cockpit room").find("chime"), std::string::npos) << "not yet";
    RunFor(0.4f);
    EXPECT_NE(Music("Cockpit room").find("hum"), std::string::npos);
    EXPECT_NE(Music("Cabin room").find("wind_loop"), std::string::npos);
    EXPECT_NE(Music("Hall room").find("chime"), std::string::npos) << "another room keeps its music";
    RunFor(3.2f);
    Lever();
    EXPECT_TRUE(Find("Ground arrow").ActiveSelf());
    RunFor(1.3f);
    EXPECT_NE(Music("Cockpit room").find("hum"), std::string::npos) << "a landing changes it later";
    RunFor(0.4f);
    EXPECT_NE(Music("Cockpit room").find("chime"), std::string::npos);
    EXPECT_NE(Music("Cabin room").find("chime"), std::string::npos);
}

// The window's clouds: with no range given, every wait before a cloud sets off is a whole 3 to 6 seconds; a stop
// before one has set off leaves it where it rests.
TEST_F(AirportTest, WindowCloudsWaitWholeSecondsAndAStopLeavesTheRestingOnesInPlace) {
    Room(R"(
- name: Clouds
  MWCAirportSpawnRandom: {spawnList: [./One, ./Two]}
  children: [{name: One, at: [1, 2]}, {name: Two, at: [-1, 3]}]
- name: Empty
  MWCAirportSpawnRandom: {}
)");
    auto& clouds = *Find("Clouds").Get<MWCAirportSpawnRandom>();
    for (int i = 0; i < 6; ++i) {
        clouds.StartSpawnPublic(3, "x", 6);
        Frames(1);
        EXPECT_GE(clouds.random, 3.f);
        EXPECT_LE(clouds.random, 6.f);
        EXPECT_EQ(clouds.random, std::floor(clouds.random));
        clouds.StopRandomSpawning(0, "");
    }
    clouds.StartSpawnPublic(3, "x", 6);
    RunFor(clouds.random + 0.5f);
    EXPECT_GT(Find("Clouds/One").GetTransform().LocalPosition().x, 1.5f) << "drifting in from the right";
    clouds.StopRandomSpawning(0, "");
    EXPECT_FLOAT_EQ(Find("Clouds/One").GetTransform().LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(Find("Clouds/Two").GetTransform().LocalPosition().x, -1) << "never set off";
    auto& empty = *Find("Empty").Get<MWCAirportSpawnRandom>();
    empty.StartSpawnPublic(3, "x", 6);
    empty.StopRandomSpawning(1, "x");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
