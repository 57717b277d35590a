// A sound source on a scene object. Its play state follows the game clock (unscaled time), not the device, so game
// logic reads the same with sound, without a device and in tests:
// - Play restarts from the beginning; IsPlaying is true straight after it (during a delay too), and false at the
//   clip's end, once stopped, while paused, and after the source is deactivated or disabled.
// - Pause keeps the position; a silent or muted source advances exactly like an audible one.
// Its world position places it relative to the one listener; distance includes z.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

// How loudness falls between the minimum and maximum distance. Stored as one byte.
enum class AudioRolloffMode : std::uint8_t {
    Logarithmic = 0, // min / distance, held from the maximum distance on
    Linear = 1,      // 1 at the minimum distance down to 0 at the maximum
    Custom = 2,      // logarithmic near, faded linearly to silence at the maximum distance
};

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> Clip() const { return clip_; }
    // A different clip stops the source.
    void SetClip(Ref<AudioClip> clip);

    // 0..1, clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback rate, -3..3; 1 is normal. A rate of 0 or below holds the position.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    Ref<AudioMixerGroup> MixerGroup() const { return outputAudioMixerGroup_; }
    void SetMixerGroup(Ref<AudioMixerGroup> group) { outputAudioMixerGroup_ = group; }

    // Stereo pan of the flat part, -1 (left) .. 1 (right).
    float PanStereo() const { return panStereo_; }
    void SetPanStereo(float pan);
    // 0 flat, 1 fully placed in the world; values between mix the two.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // Degrees, 0..360: 0 is a point, 180 fills both sides, 360 swaps them.
    float Spread() const { return spread_; }
    void SetSpread(float degrees);
    // World units; the minimum is above 0 and the maximum at least the minimum.
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    AudioRolloffMode RolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }

    // Kept for saved objects; the mixer has no use for them.
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    float DopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float level) { dopplerLevel_ = level; }
    float ReverbZoneMix() const { return reverbZoneMix_; }
    void SetReverbZoneMix(float mix) { reverbZoneMix_ = mix; }
    bool BypassEffects() const { return bypassEffects_; }
    void SetBypassEffects(bool bypass) { bypassEffects_ = bypass; }
    bool BypassListenerEffects() const { return bypassListenerEffects_; }
    void SetBypassListenerEffects(bool bypass) { bypassListenerEffects_ = bypass; }
    bool BypassReverbZones() const { return bypassReverbZones_; }
    void SetBypassReverbZones(bool bypass) { bypassReverbZones_ = bypass; }

    // Starts the clip from its beginning, after `delay` seconds of game time. Nothing happens without a clip or on a
    // source that is not active and enabled.
    void Play(float delay = 0);
    void Stop();
    // Holds the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return playing_ && paused_; }
    // Seconds into the clip; 0 when not started or ended. Setting it while playing jumps there.
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const;

    // The loudness factor of the distance, 0..1, for this source's roll-off and distances.
    float Attenuation(float distance) const;

    // Grows with every start and jump, so that the device restarts its copy.
    std::uint32_t Generation() const { return generation_; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(AudioSource);
    friend class AudioSystem;
    // Play without an argument, for scenes and machines that call it by name.
    void PlayFromStart() { Play(); }
    double Now() const;
    // Seconds into the clip, unwrapped: a loop may be past its length.
    double RawPosition() const;
    bool Ended() const;
    void Rebase();

    bool mute_ = false;
    bool bypassEffects_ = false;
    bool bypassListenerEffects_ = false;
    bool bypassReverbZones_ = false;
    bool playOnAwake_ = true;
    bool loop_ = false;
    int priority_ = 128;
    float volume_ = 1;
    float pitch_ = 1;
    float panStereo_ = 0;
    float spatialBlend_ = 0;
    float reverbZoneMix_ = 1;
    float dopplerLevel_ = 1;
    float spread_ = 0;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> outputAudioMixerGroup_;

    // Play state, in game time.
    double startedAt_ = 0; // when the position was base_ (later than now during a delay)
    double base_ = 0;      // seconds into the clip at startedAt_
    double pausedAt_ = 0;
    bool playing_ = false; // started and not stopped
    bool paused_ = false;
    bool tracked_ = false; // the audio system looks at it
    std::uint32_t generation_ = 0;
};

} // namespace Mirrowen::Engine
