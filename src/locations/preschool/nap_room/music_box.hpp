// The music box: a tap starts its tune and the next stops it. A tune that has played out starts again on the next tap.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolSoundManager : public Engine::Behaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool loopSound = true;
    bool is3D = false;
    bool playOnAwaker = false;
    bool isPlaying = false; // whether the tune runs; as the scene sets it, whether it runs when the room opens
    Ref<MWClickableObject> clickable;

    void HandleSound(bool playSound);

protected:
    void WhenStarted() override { starting.Restart(this, Start()); }

private:
    MW_REFLECTED(MWCPreschoolSoundManager);
    Routine Start();
    void Clickable_OnPointerDown();

    Ref<MWAudioController> soundController;
    RoutineSlot starting;
};

} // namespace Mirrowen::Locations
