// One pooled audio source on its own scene object. The sound manager makes these and lends them out; callers start,
// stop, fade and place sounds through it instead of touching the source. Settings are validated rather than refused
// (volume 0..1, distances in world units with safe fallbacks, spread as a fraction of a full turn), and every start
// gets a play id from one process-wide counter, so that a caller can later ask whether its own sound still plays.
#pragma once

#include <cstdint>
#include <limits>

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

class MWAudioController : public MWBehaviour {
public:
    // Never handed out by a start.
    static constexpr std::int32_t NoPlayID = std::numeric_limits<std::int32_t>::min();

    // Every start also destroys the controller's object once the clip's length has passed.
    bool DestroyWhenFinished = false;

    // The source on this object, fetched on first use (its play-on-activation is switched off then); may be none.
    Ref<Engine::AudioSource> Source();

    float Volume();
    void SetVolume(float volume);
    bool Loop();
    void SetLoop(bool loop);
    float Pitch();
    void SetPitch(float pitch);
    bool Is3D();
    void SetIs3D(bool is3D);
    // World units. Out of (0, 500) the minimum becomes 1 and the maximum 500.
    float Distance();
    void SetDistance(float distance);
    float MaxDistance();
    void SetMaxDistance(float distance);
    // 1 logarithmic, 2 linear, 0 the custom curve.
    int Rolloff();
    void SetRolloff(int rolloff);
    // Degrees when read; written as a fraction of 360 in (0, 1], anything else is 0.
    float Spread();
    void SetSpread(float fraction);
    // Hangs the controller under the transform at local position zero; none is ignored.
    Engine::Transform* Parent() const { return GetTransform().Parent(); }
    void SetParent(Engine::Transform* parent);
    bool IsPlaying();
    // Kept at the camera's depth by the sound manager, late in every frame.
    bool LockZToCamera() const;
    void SetLockZToCamera(bool lock);
    std::int32_t PlayID() const { return playID; }

    void Play() { Play(0); }
    // Restarts the clip now, or after the delay in seconds of game time. The play id is taken at the call.
    void Play(float delay);
    // Ends delayed starts and fades, then the sound.
    void Stop();
    // Plays at once when silent and raises the volume to 1 at a rate of 1 per duration.
    void FadeIn(float duration = 1);
    // Plays at once when silent, lowers the volume to 0, stops, and puts the volume back for the next start.
    void FadeOut(float duration = 1);
    // For the caller to run: plays at once when silent, waits the delay, then fades out.
    Engine::Routine FadeOutWithDelay(float delay, float duration = 1);
    // 0 flat, 1 fully placed in the world.
    void Set3D(float blend = 1);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWAudioController);
    void ScheduleDestruction();
    Engine::Routine DelayedPlay(float delay);
    Engine::Routine FadeRoutine(bool in, float duration);

    Ref<Engine::AudioSource> source;
    float _volume = 1;
    std::int32_t playID = NoPlayID;
    Engine::RoutineSlot delayedStart_, fade_;
    static inline std::int32_t cID = NoPlayID + 1;
};

} // namespace Mirrowen::Core
