// A sound that belongs to a prop: the hum of a ride, the music of a carousel, the bell of a shop. It borrows one
// audio controller from the sound manager at start and keeps it for life, plays and stops after a delay (each request
// replaces the one still pending), and can be muted or paused where it is. With handleClickable a press on the prop
// plays it, or stops it while it plays. Animator drivers play and stop lists of these. Distances are world units,
// delays seconds of game time.
#pragma once

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMallSoundManager : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Transform> target; // what a 3D sound follows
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
    bool playOnStart = false;
    Ref<Core::MWAudioController> ac;
    float defaultVolume = -1; // what UnMute restores; negative until taken at start

    // False, doing nothing, while it plays and cannot be interrupted; a stop asked for meanwhile is called off.
    bool Play(float delay);
    void Stop(float delay);
    bool IsPlaying();
    void Mute();
    void UnMute(bool playSound);
    void Pause();
    void UnPause(bool playSound);

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCMallSoundManager);
    Engine::Routine Later(float delay, bool play);
    Engine::RoutineSlot pending;
    bool pendingPlay = false; // what the pending request does
};

} // namespace Mirrowen::Extensions
