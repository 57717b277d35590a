// Three service trucks behind the hall's windows. While the camera is in their room, one truck at a time, chosen at
// random after a random pause, turns round and drives to the other side with its wheels turning and its engine
// heard. When the camera leaves they stop and park on the right, facing as at the start, their next drive to the
// left.
#pragma once

#include <array>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportTrucksInBG : public MWBehaviour {
public:
    static constexpr int truckCount = 3;

    std::vector<Ref<Engine::SceneObject>> trucks; // each with an MWCMallSoundManager holding its engine clip
    Vec2 waitTime{2, 5};                          // shortest and longest pause before a drive
    float timeToMove = 4;                         // seconds of one drive
    float leftPos = 0, rightPos = 0;              // world x of the two parking places
    float rotateTime = 6;                         // whole wheel turns in one drive
    Core::RoomInformations room;                  // the room the trucks belong to

    int index = 0; // room changes into this room since the camera came in; 0 outside
    std::array<bool, truckCount> right{};

    void StopTrucks();
    void MoveCar(int i);

protected:
    void WhenStarted() override;

private:
    void RoomChanged(const Core::RoomInformations& info);
    Routine GetIndex();

    std::array<std::vector<Ref<Engine::Transform>>, truckCount> wheels;
    std::array<Vec3, truckCount> startScale{};
    RoutineSlot driving;
};

} // namespace Mirrowen::Locations
