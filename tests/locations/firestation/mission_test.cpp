// The mission runner under real touches: the call, the drive out to the mission street and home again, the house
// and fires each mission lays out, the mud, a back press during a drive, a trip to the main menu while the vehicle
// drives out, and a save mid-mission.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/firestation/control_room/alarm.hpp"
#include "locations/firestation/control_room/mission_call.hpp"
#include "locations/firestation/control_room/mission_screen.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/garage/vehicle.hpp"
#include "locations/firestation/mision/burning_house.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class Mission : public FireStationTest {
protected:
    Mission() {
        general->rooms.push_back(Core::Testing::CameraTest::Room("Garage", 100, 115));
        general->rooms.push_back(Core::Testing::CameraTest::Room("Mision", 130, 145));
        general->rooms.push_back(Core::Testing::CameraTest::Room("MainMenu", 160, 175));
        general->rooms.push_back(Core::Testing::CameraTest::Room("Helipad", 190, 205));
    }
    // `fourth` is the room of mission 3.
    // `more` adds settings to the runner and objects to the room.
    void Build(int mission, int mudChance, const std::string& fourth = "Mision", const std::string& settings = "",
               const std::string& objects = "") {
        Room(R"(
- name: Desk
  MWCFireStationAllAlarmButton: {}
  MWCFireStationMissionButton:
    ScreenChanger: /Screen
    FireTruck: {_target: "/Bay 1/Fire engine#MWCFireStationFireAmbulanceTruck"}
    AmbulanceTruck: {_target: "/Bay 2/Ambulance#MWCFireStationFireAmbulanceTruck"}
    AllAlarmButton: .
    StartButton: {_target: "/Start#MWClickableObject"}
    BackButton: {_target: "/Back#MWClickableObject"}
    fires: [{_target: "/Fire#MWCMissionFire"}]
    houses: [{_target: /House 0}, {_target: /House 1}, {_target: /House 2}]
    garageParking: {_target: /Bay 1}
    outsideParking: {_target: /Bay 2}
    missionStartPos: {_target: /Mission start}
    mudSpot: {_target: /Puddle}
    mudChance: )" +
             std::to_string(mudChance) + R"(
    missionRoom: {RoomName: Mision}
    garageRoom: {RoomName: Garage}
    click: /Call
    driveOut: [-8, 0]
    driveIn: [6, 0]
)" + settings +
             R"(
- name: Screen
  SpriteRenderer: {}
  MWCFireStationMissionChange: {missionRooms: [{RoomName: Mision}, {RoomName: Mision}, {RoomName: Mision}, {RoomName: )" +
             fourth + R"(}],
                                GaragePanel: {_target: "/Panel#SpriteRenderer"}, numerator: )" +
             std::to_string(mission) + R"(}
- {name: Panel, SpriteRenderer: {}}
- name: Bay 1
  at: [-3, 0]
  children:
    - name: Fire engine
      MWIdentifier: {ID: 9101}
      MWCFireStationFireAmbulanceTruck: {mud: ./Mud}
      children: [{name: Mud, children: [{name: Splash, active: false}]}]
- name: Bay 2
  at: [3, 0]
  children:
    - name: Ambulance
      MWIdentifier: {ID: 9102}
      MWCFireStationFireAmbulanceTruck: {mud: ./Mud}
      children: [{name: Mud, children: [{name: Splash, active: false}]}]
- {name: Mission start, at: [-30, 0]}
- {name: House 0, active: false}
- {name: House 1, active: false}
- {name: House 2, active: false}
- {name: Puddle, active: false}
- {name: Fire, use: fire_and_water/fire, at: [-24, 5], with: {health: 0}, MWCMissionFire: {}}
)" + objects +
             Button("Call", {-5, 2}) + Button("Start", {0, 2}) + Button("Back", {5, 2}));
        runner = Find("Desk").Get<MWCFireStationMissionButton>();
        engine = Named("Fire engine").Get<MWCFireStationFireAmbulanceTruck>();
        ambulance = Named("Ambulance").Get<MWCFireStationFireAmbulanceTruck>();
        RunFor(0.2f);
    }
    static std::string Button(const char* name, Vec2 at) {
        return std::string("- {name: ") + name + ", at: [" + std::to_string(at.x) + ", " + std::to_string(at.y) +
               "], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: "
               "false}}\n";
    }
    // The call and the start, as a child presses them; the camera goes back to the desk in between.
    void CallAndStart() {
        Tap({-5, 2});
        BackToDesk();
        Tap({0, 2});
    }
    void BackToDesk() {
        camera->GoToRoom("Hall", 0.5f, 0);
        Frames(2);
    }
    bool Under(const Ref<MWCFireStationFireAmbulanceTruck>& v, const char* place) {
        return v->GetTransform().Parent() == &Find(place).GetTransform();
    }
    Ref<MWCFireStationMissionButton> runner;
    Ref<MWCFireStationFireAmbulanceTruck> engine, ambulance;
};

TEST_F(Mission, TheFireMissionDrivesOutToTheBurningHouseAndHome) {
    Build(1, 0);
    CallAndStart();
    EXPECT_TRUE(runner->Driving());
    RunFor(6);
    EXPECT_TRUE(runner->inMission);
    EXPECT_FALSE(runner->Driving());
    EXPECT_TRUE(Under(engine, "Mission start"));
    EXPECT_NEAR(engine->WorldPosition().x, -24, 0.01f) << "at the mission's start and its drive in";
    EXPECT_TRUE(Find("House 1").ActiveSelf()) << "the burning house";
    EXPECT_FALSE(Find("House 0").ActiveSelf());
    EXPECT_FLOAT_EQ(Named("Fire").Get<Extensions::MWEFire>()->fireHealth, 1);
    EXPECT_FALSE(Find("Puddle").ActiveSelf()) << "no mud at a chance of 0";
    BackToDesk();
    Tap({5, 2});
    RunFor(3);
    EXPECT_FALSE(runner->inMission);
    EXPECT_TRUE(Under(engine, "Bay 1"));
    EXPECT_NEAR(engine->WorldPosition().x, -3, 0.01f);
    EXPECT_FALSE(engine->HasMud());
}

TEST_F(Mission, OtherMissionsShowAHouseWithTheFiresOutAndTheAmbulanceRescues) {
    Build(0, 1000);
    Named("Fire").Get<MWCMissionFire>()->fireSize(1);
    CallAndStart();
    RunFor(6);
    EXPECT_TRUE(Under(ambulance, "Mission start")) << "the ambulance goes on the rescue";
    EXPECT_TRUE(Under(engine, "Bay 2"));
    EXPECT_LE(Named("Fire").Get<Extensions::MWEFire>()->fireHealth, 0.1f);
    EXPECT_TRUE(Find("Puddle").ActiveSelf()) << "mud at a chance of 1000";
    EXPECT_TRUE(ambulance->HasMud());
    BackToDesk();
    Tap({5, 2});
    RunFor(3);
    EXPECT_TRUE(Under(ambulance, "Bay 1"));
    EXPECT_TRUE(ambulance->HasMud()) << "muddy for the car wash";
    EXPECT_FALSE(Find("Puddle").ActiveSelf());
}

// A back press during the drive out would set a second routine moving the same vehicle: it is not taken.
TEST_F(Mission, ABackPressWhileTheVehicleDrivesIsIgnored) {
    Build(1, 0);
    CallAndStart();
    RunFor(1);
    BackToDesk();
    Tap({5, 2});
    RunFor(6);
    EXPECT_TRUE(runner->inMission);
    EXPECT_TRUE(Under(engine, "Mission start"));
    EXPECT_NEAR(engine->WorldPosition().x, -24, 0.01f);
}

// Going to the main menu while the vehicle drives out calls the mission off: the vehicles stand in the garage again
// and the controls answer.
TEST_F(Mission, TheMainMenuDuringTheDriveOutCallsTheMissionOff) {
    Build(1, 0);
    CallAndStart();
    RunFor(3);
    camera->GoToRoom("MainMenu", 0.5f, 0);
    RunFor(4);
    EXPECT_FALSE(runner->inMission);
    EXPECT_FALSE(runner->Driving());
    EXPECT_TRUE(Under(engine, "Bay 1"));
    EXPECT_TRUE(Find("Start").Get<Engine::Collider2D>()->Enabled());
    EXPECT_TRUE(Find("Back").Get<Engine::Collider2D>()->Enabled());
}

// A save during a drive stops it where the mission stands; the load puts the vehicles where they belong.
TEST_F(Mission, ASaveDuringTheDriveOutPutsTheVehicleBackInTheGarage) {
    Build(1, 0);
    CallAndStart();
    RunFor(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(6);
    EXPECT_FALSE(runner->inMission);
    EXPECT_FALSE(runner->Driving());
    EXPECT_TRUE(Under(engine, "Bay 1"));
}

// The helicopter's mission is flown from the helipad: its call raises no alarm, leaves the garage's start button dead
// and sends the camera up there; a mission of the street calls the crew to the garage.
TEST_F(Mission, AMissionWhoseRoomIsTheHelipadCallsTheCrewUpThereWithoutTheAlarm) {
    Build(3, 0, "Helipad");
    Tap({-5, 2});
    EXPECT_EQ(camera->CurrentRoom()->RoomName, "Helipad");
    EXPECT_FALSE(Find("Desk").Get<MWCFireStationAllAlarmButton>()->isOn);
    EXPECT_FALSE(Find("Start").Get<Engine::Collider2D>()->Enabled());
    BackToDesk();
    Find("Screen").Get<MWCFireStationMissionChange>()->numerator = 1;
    Tap({-5, 2});
    EXPECT_EQ(camera->CurrentRoom()->RoomName, "Garage");
    EXPECT_TRUE(Find("Desk").Get<MWCFireStationAllAlarmButton>()->isOn);
    EXPECT_TRUE(Find("Start").Get<Engine::Collider2D>()->Enabled());
}

// The rescue's spot with its bed, the blanket and two pieces of equipment; the pet spot with its two places.
const char* const layOutSettings = R"(    characterPosition: {_target: /Rescue spot}
    blanket: {_target: /Blanket}
    equipment: [{_target: /Kit}, {_target: /Cone}]
    petPositions: [{_target: /Pet spot/Place 1}, {_target: /Pet spot/Place 2}]
)";
const char* const layOutObjects = R"(
- name: Rescue spot
  at: [-28, 0]
  children:
    - {name: Bed, use: toys/socket, with: {id: 9110, tag: Default\CharSleepAreaLeft, size: [2.8, 1.2]}}
- {name: Blanket, active: false}
- {name: Kit, active: false}
- {name: Cone, active: false}
- name: Pet spot
  at: [-26, 6]
  children: [{name: Place 1, at: [-0.5, 0]}, {name: Place 2, at: [0.5, 0]}]
)";

// The rescue with one doll in the station: fetched onto the bed under the blanket when she may go, none when she
// may not, and either way the crew leaves one piece of kit by the empty bed; a doll already lying there is kept, and
// no kit is left.
class Rescue : public Mission {
protected:
    void Run(const std::string& objects, bool lying, int kit) {
        Build(0, 0, "Mision", layOutSettings, objects);
        CallAndStart();
        RunFor(7);
        ASSERT_TRUE(runner->inMission);
        EXPECT_EQ(runner->CharacterSocket()->Count(), lying ? 1 : 0);
        EXPECT_EQ(Find("Blanket").ActiveSelf(), lying);
        EXPECT_EQ(Find("Kit").ActiveSelf() + Find("Cone").ActiveSelf(), kit);
        EXPECT_NEAR(Find("Rescue spot").GetTransform().LocalPosition().y, 1.089f, 1e-3f) << "the spot is shown";
    }
    static std::string With(const char* doll) {
        return std::string(layOutObjects) + "- {name: Doll, use: characters/" + doll + ", at: [2, -3.4]}\n";
    }
};

TEST_F(Rescue, AGirlIsFetchedOntoTheBed) {
    Run(With("girl"), true, 1);
}

TEST_F(Rescue, ABabyIsNeverFetched) {
    Run(With("baby"), false, 1);
}

TEST_F(Rescue, ADollAlreadyLyingThereIsKeptAndNoKitIsLeft) {
    std::string objects = layOutObjects;
    const std::string bed = "size: [2.8, 1.2]}}";
    objects.replace(objects.find(bed), bed.size(),
                    "size: [2.8, 1.2]},\n       children: [{name: Doll, use: characters/woman}]}");
    Run(objects, true, 0);
}

// A pet mission brings a pet that is no bird to one of the places; a pet already waiting there is the one, and
// nothing else moves.
TEST_F(Mission, APetMissionBringsAPetThatIsNoBirdOrTheOneAlreadyWaiting) {
    Build(2, 0, "Mision", layOutSettings,
          std::string(layOutObjects) + "- {name: Budgie, use: pets/bird, at: [-2, -3.4]}\n" +
              "- {name: Puppy, use: pets/dog, at: [2, -3.4]}\n");
    CallAndStart();
    RunFor(7);
    ASSERT_TRUE(runner->inMission);
    const Engine::Transform* puppy = Named("Puppy").GetTransform().Parent();
    EXPECT_TRUE(puppy == &Find("Pet spot/Place 1").GetTransform() || puppy == &Find("Pet spot/Place 2").GetTransform());
    const auto budgieAway = [&] {
        const Engine::Transform* at = Named("Budgie").GetTransform().Parent();
        return !at || at->Owner().Name().rfind("Place", 0) != 0;
    };
    EXPECT_TRUE(budgieAway()) << "birds stay where they are";
    EXPECT_NEAR(Find("Pet spot").GetTransform().LocalPosition().y, 0, 1e-4f) << "the pet spot is shown";
    // Home and out again: the puppy still waiting in its place is the one, and stays where it is.
    BackToDesk();
    Tap({5, 2});
    RunFor(3);
    BackToDesk();
    Tap({0, 2});
    RunFor(7);
    EXPECT_EQ(Named("Puppy").GetTransform().Parent(), puppy);
    EXPECT_TRUE(budgieAway());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
