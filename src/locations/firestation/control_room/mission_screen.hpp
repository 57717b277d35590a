// The control room's mission screen: a left and a right arrow step through the four missions (0 a doll to rescue
// with the ambulance, 1 the burning houses, 2 a pet to rescue, 3 a call that lays nothing out), the screen shows the
// chosen one's picture, and the mission call reads the number and its room from here. The number is kept with the
// room. Beside it lie the missions' settings record and the test navigator that leaves the mission room once.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
}

namespace Mirrowen::Locations {

class MWCFireStationMissionChange : public MWInteractive {
public:
    using RoomInformations = Core::MWGeneralGameManager::RoomInformations;

    Ref<MWClickableObject> LeftButton, RightButton; // child 0 the arrow's look, child 1 its pressed look
    Ref<Engine::SpriteRenderer> PicturesRenderer;
    std::vector<Ref<Engine::Sprite>> missions, missionsGarage, missionsRed, missionsRedGarage;
    std::vector<RoomInformations> missionRooms;
    int numerator = 0;
    Core::RComponent GaragePanel; // the garage's mission panel, in another room
    int garagePanelNumerator = 0;

    static constexpr int count = 4;

    // The chosen mission's room name, empty when the list is short.
    std::string MissionRoomName() const;
    Ref<Engine::SpriteRenderer> garagePanel() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    Routine StartUp();
    void HandleLeft();
    void HandleRight();
    void Press(Ref<MWClickableObject> arrow);
    void ShowPicture();
    Routine Unpress(Ref<MWClickableObject> arrow);
    static void ShowReleased(const Ref<MWClickableObject>& arrow);
};

// The missions' settings, as the scene gives them; nothing reads them.
class MWCFireStationMissionControl : public MWBehaviour {
public:
    enum class VehicleType { Chopper = 0, Firetruck = 1, Ambulance = 2 };
    struct Missions {
        std::vector<Ref<Engine::Sprite>> blinkingSprites;
        Ref<Engine::SceneObject> vehicle;
        Core::MWGeneralGameManager::RoomInformations startingRoom, goToScene;
        Ref<Engine::Sprite> houseSprite;
        Vec2 housePosition;
    };
    VehicleType currentVehicle = VehicleType::Firetruck;
    std::vector<Missions> missions;
};

// A navigator that, on its first release in the mission room, sends the camera to another room; once a load.
class MWCFireStationTestMission : public MWBehaviour {
public:
    Core::MWGeneralGameManager::RoomInformations missionRoom, otherRoom;
    Ref<Core::MWRoomNavigator> startButton;
    bool Started() const { return isStarted; }

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void HandleRelease();
    bool isStarted = false;
};

} // namespace Mirrowen::Locations
