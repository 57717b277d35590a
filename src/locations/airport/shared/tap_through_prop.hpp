// A prop that goes through its poses one tap at a time, with each pose's own sound: a luggage trolley that tips,
// a telescope that turns. After the last pose it comes back to its resting one. A prop that loops in its room
// shows its resting pose while the camera is elsewhere and its pose again on the way back.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallAnim;
}

namespace Mirrowen::Locations {

class MWCAiportSequenceAnimations : public Core::MWInteractive {
public:
    Ref<Extensions::MWCMallAnim> anim;
    std::vector<std::string> states;                 // entry 0 is the resting pose
    std::vector<Ref<Engine::AudioClip>> stateSounds; // one per pose; a pose past its end is silent
    int currentState = 0;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void RoomChanged(const Core::RoomInformations& room);
};

} // namespace Mirrowen::Locations
