// Confetti or sparkles that drift over a room while the room is on screen: its density changes now and then, and
// it stops (the pieces in the air still fall) when the camera leaves the room.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallBackgroundParticle : public MWBehaviour {
public:
    Core::RoomInformations room;
    Ref<Engine::ParticleSystem> ps; // the one on the same object when unset
    Vec2 emission{5, 200};          // particles a second, from and to
    Vec2 timeChange{15, 60};        // seconds between changes, from and to
    int maxParticles = 1000;

    void ChangeEmission();
    void MWCameraManager_Instance_onRoomChanged(const Core::RoomInformations& info);

protected:
    void WhenStarted() override;

private:
    Routine EmissionModifier();
    RoutineSlot modifier;
};

} // namespace Mirrowen::Locations
