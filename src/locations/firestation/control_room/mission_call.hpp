// The fire station's missions. The call button takes the mission chosen on the screen: the alarm sounds and the
// camera goes to the garage (or up to the helipad). There the start button opens the garage, and the mission's
// vehicle (the ambulance for a doll to rescue, the fire engine for the rest) drives out; the camera follows it to
// the mission street, where the mission is laid out: a doll to rescue, a burning house, a pet to fetch, or nothing.
// The back button drives it home, muddy when it went through the puddle. The vehicles stand where they belong
// across starts, trips through the main menu, saves and loads.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
}

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEPetController;
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCFireStationAllAlarmButton;
class MWCFireStationFireAmbulanceTruck;
class MWCFireStationFireTruckLadder;
class MWCFireStationHelicopterMovement;
class MWCFireStationInteriorDoor;
class MWCFireStationOpenLadder;
class MWCFireStationSpeakerSound;
class MWCFireStationMissionChange;
class MWCMissionFire;
class MWCMissionLamps;

class MWCFireStationMissionButton : public MWBehaviour {
public:
    using RoomInformations = Core::MWGeneralGameManager::RoomInformations;

    // What stands in this room is referred to by path; what stands in other rooms by its identifier, so that the
    // reference holds across saves.
    Ref<MWCFireStationMissionChange> ScreenChanger;
    Core::RComponent FireTruck, AmbulanceTruck;
    Ref<Core::MWRoomNavigator> mainBut;
    Ref<MWCFireStationAllAlarmButton> AllAlarmButton;
    Core::RComponent StartButton, BackButton;
    Core::RComponent Lever; // the garage door's lever
    Core::RComponent Lace;  // the control room's ladder up to the helipad
    Core::RComponent Lamps, Speaker, helicopter;
    std::vector<Core::RComponent> fires;
    Ref<Engine::Behaviour> rbutton; // the interface button, off while a vehicle drives

    Core::RGameObject mudSpot, fireTruckOutside, ambulanceOutside, garageParking, outsideParking;
    std::vector<Core::RGameObject> houses;
    Core::RGameObject missionStartPos;
    std::vector<Core::RGameObject> petPositions, equipment;
    Core::RGameObject characterPosition, blanket, garageMask, mainMenuRoom;
    int mudChance = 0; // out of 1000
    RoomInformations missionRoom, garageRoom;
    Ref<MWClickableObject> click; // the call button
    Ref<Engine::AudioClip> goSound, arriveSound;
    bool teston = false;
    Ref<Extensions::MWECharacterController> testChar;
    // How far a drive goes: out of the garage, and into the mission street from the mission's start.
    Vec2 driveOut{20, 0}, driveIn{28, 0};

    bool inMission = false, wasInMission = false, isanim = false;
    int housePos = 0;

    int missionNum() const;
    Ref<MWCFireStationFireAmbulanceTruck> fireTruck() const;
    Ref<MWCFireStationFireAmbulanceTruck> ambulanceTruck() const;
    Ref<MWClickableObject> startButton() const;
    Ref<MWClickableObject> backButton() const;
    Ref<MWCFireStationInteriorDoor> lever() const;
    Ref<MWCFireStationOpenLadder> lace() const;
    std::vector<Ref<MWCMissionFire>> Fires() const;
    Ref<MWCFireStationFireAmbulanceTruck> MissionVehicle() const;
    Ref<MWCFireStationFireAmbulanceTruck> SpareVehicle() const;
    bool SetMask() const;
    void SetMask(bool shown);

    void ChangeCar();
    void ResetMissionCar();
    bool IsMud() const;
    bool ShowMud();
    void HideMud();
    void SetButton(bool on);
    void SetBlanket(bool set);
    void SetCharacterPos(bool hide);
    void SetPetPos(bool hide);
    void SetPosInSocket(Extensions::MWECharacterController& character);
    void ChangeToStand(Extensions::MWECharacterController* character);
    void OpenEyes();
    void CleanAllPets();
    Ref<Extensions::MWEPetController> GetRandomPet();
    Ref<Extensions::MWECharacterController> GetRandomCharacter();
    Ref<MWSocket> CharacterSocket() const { return charSocket; }
    bool Driving() const { return isanim; }

    // What the buttons do; a finger on them comes here.
    void ClickOnPointerDown();
    void HandleStart();
    void HandleBack();

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCFireStationMissionButton);
    Routine StartUp();
    Routine YStartMission();
    Routine YBackMission();
    Routine Drive(Ref<MWCFireStationFireAmbulanceTruck> vehicle, Vec3 from, Vec3 to);
    void HandleStartGame();
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemoved(Ref<MWDraggableObject> draggable);
    void HandleVisible();
    void LayOutFires(bool lit);
    void ShowHouse(int index);
    void FoldLadder();
    void Park(Ref<MWCFireStationFireAmbulanceTruck> vehicle, Ref<Engine::SceneObject> place, Vec3 local);
    void StartButtonOn(bool on);
    void BackButtonOn(bool on);
    void SetLights(bool on);
    void SettleVehicles(Ref<MWCFireStationFireAmbulanceTruck> vehicle);
    bool InMenu() const;
    std::string LastRoom() const;
    void Controls();
    void OpenGarage();
    void LeverOn(bool on);
    const Engine::Component* Here(const Ref<Engine::SceneObject>& place) const;

    Ref<MWSocket> charSocket;
    Ref<MWCFireStationFireTruckLadder> ladder;
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<Extensions::MWEPetController> tempPet;
    Ref<MWAudioController> goAud1, goAud2, backAud1, backAud2;
    Held leverShut;
    RoutineSlot drive;
    bool started = false;
};

} // namespace Mirrowen::Locations
