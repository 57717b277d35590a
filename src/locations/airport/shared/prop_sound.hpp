// The one sound an airport prop keeps: the disco ball's song, the engine of an aeroplane seen from the window. It
// borrows its own controller at start, only when it has a clip and something to hang the sound on, and from then
// on plays and stops that sound after a delay; a newer request replaces the one still pending. With
// handleClickable a tap starts it, or stops it while it plays and may not be restarted.
#pragma once

#include <cstdint>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportSoundsManager : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Transform> target; // what the sound hangs under
    bool setSelfTarget = false;
    bool handleClickable = false;
    float volume = 1;
    Engine::AudioRolloffMode volumeRoloff = Engine::AudioRolloffMode::Linear;
    float minDistance = 1;
    float maxDistance = 7;
    bool lockController = true;
    bool is3D = true;
    bool loop = false;
    bool interuptable = false; // a play request while playing restarts instead of being refused
    Ref<Core::MWAudioController> ac;

    // False, changing nothing, while the sound plays and may not be interrupted.
    bool Play(float delay);
    void Stop(float delay);
    bool IsPlaying();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCAirportSoundsManager);
    Routine Later(float delay, bool play);
    RoutineSlot pending;
};

} // namespace Mirrowen::Locations
