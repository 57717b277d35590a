// The entrance's globe: a tap sets it travelling across the room at an even speed, run after run, until the next
// tap stops it where it is. It rests while the camera is in another room and travels on when the camera is back.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportGlobeMover : public MWInteractive {
public:
    Ref<Engine::SceneObject> globe;
    Vec3 endPos{};         // where each run ends
    float maxTurnTime = 6; // seconds of a full run from spawnPos to endPos
    Vec3 spawnPos{};       // where each later run starts
    Core::RoomInformations room;

    bool toMove = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void RoomChanged(const Core::RoomInformations& info);
    Routine YStartAnimation();

    RoutineSlot travelling;
};

} // namespace Mirrowen::Locations
