// The cars that drive past the waiting room's window: while the camera is in the room, every so often one of them,
// picked at random, crosses the window one way and next time back the other.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetCarInBackground : public MWBehaviour {
public:
    float moveTime = 1;
    float leftPos = 149;
    float rightPos = 0; // where it stands at start
    bool moveRight = false;

    void MoveCar();
    void StopAndReset();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetCarInBackground);
};

class MWCStreetStartCarInBG : public MWBehaviour {
public:
    std::vector<Ref<MWCStreetCarInBackground>> cars;
    float waitTime = 3;
    std::string roomName = "Dentist Waiting Room";
    std::string mainMenuName = "Main Menu";

    bool Driving() const { return TheCoroutine.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCStreetStartCarInBG);
    void ChangeRoom(const Core::RoomInformations& room);
    Routine StartCars();

    RoutineSlot TheCoroutine; // the one chain of drives; a new one replaces it
};

} // namespace Mirrowen::Locations
