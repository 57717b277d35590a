// The control of an oven's door: closing the door cooks the food inside with the oven's hum, opening it stops the
// cooking where it is and lets the food be taken out. While the door is closed the oven's socket takes nothing.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEDoor;

class MWEOven : public MWBehaviour {
public:
    Core::RComponent doorGameObject; // the door, found again after a load by its identifier
    Ref<MWEDoor> door;
    Ref<Engine::AudioClip> ovenWorkingSound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEOven);
    void HandleOnClosing();
    void HandleOnOpening();
    void FollowDoor();

    Ref<Core::MWAudioController> ovenWorkingSoundAc;
};

} // namespace Mirrowen::Extensions
