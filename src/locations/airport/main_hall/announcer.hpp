// The hall's loudspeaker: while the camera is in its room it plays a random announcement after a random pause, and
// the next one when that has ended. Outside the room it falls silent (an announcement under way finishes).
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportAnnouncerSounds : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> sounds;
    float minWaitTime = 10, maxWaitTime = 20;
    Core::RoomInformations allowedRoom;

    bool Announcing() const { return chain.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    void RoomChanged(const Core::RoomInformations& info);
    Routine PlayTheSound();

    RoutineSlot chain;
};

} // namespace Mirrowen::Locations
