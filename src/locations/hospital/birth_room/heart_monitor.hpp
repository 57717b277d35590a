// The heart monitor on the wall by a bed: tapped while the bed holds someone it shows a running heartbeat line with
// its beeps, and stops when tapped again or when the bed empties.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESpriteAnimation;
}

namespace Mirrowen::Locations {

class MWCHospitalMonitor : public MWBehaviour {
public:
    Core::RComponent R_socket; // the bed whose patient it shows
    Ref<Engine::AudioClip> sound;
    bool mute = false;

    void SetMute(bool value);
    void PlaySound();
    void StopSound();

protected:
    void WhenStarted() override;

private:
    Routine WaitForSocket();
    void StopAnim();
    void HandleClick();
    void HandleRemove() { StopAnim(); }

    Ref<Extensions::MWESpriteAnimation> anim;
    Ref<Engine::SpriteRenderer> sp;
    Ref<MWClickableObject> click;
    Ref<MWSocket> socket;
    Ref<MWAudioController> aud;
    RoutineSlot waiting;
};

} // namespace Mirrowen::Locations
