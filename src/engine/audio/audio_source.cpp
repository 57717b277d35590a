/*
 * Keeps a source's play state as arithmetic on the unscaled game clock: the position is a base
 * offset plus the time since a start moment, multiplied by the pitch. Nothing here advances per
 * frame; the position, the wrap and the end are worked out when asked for. The setters of pitch
 * and loop therefore first fold what has already played into the base, through Rebase. Play hands
 * the source to the audio system, and disabling stops it and has the system forget it.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

MW_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom);

// Stored under the properties' own names, in the order saved objects keep them.
MW_REGISTER(AudioSource, Behaviour) {
    type.Field<&AudioSource::mute_>("mute");
    type.Field<&AudioSource::bypassEffects_>("bypassEffects");
    type.Field<&AudioSource::bypassListenerEffects_>("bypassListenerEffects");
    type.Field<&AudioSource::bypassReverbZones_>("bypassReverbZones");
    type.Field<&AudioSource::playOnAwake_>("playOnAwake");
    type.Field<&AudioSource::loop_>("loop");
    type.Field<&AudioSource::priority_>("priority");
    type.Field<&AudioSource::volume_>("volume");
    type.Field<&AudioSource::pitch_>("pitch");
    type.Field<&AudioSource::panStereo_>("panStereo");
    type.Field<&AudioSource::spatialBlend_>("spatialBlend");
    type.Field<&AudioSource::reverbZoneMix_>("reverbZoneMix");
    type.Field<&AudioSource::dopplerLevel_>("dopplerLevel");
    type.Field<&AudioSource::spread_>("spread");
    type.Field<&AudioSource::rolloffMode_>("rolloffMode");
    type.Field<&AudioSource::minDistance_>("minDistance");
    type.Field<&AudioSource::maxDistance_>("maxDistance");
    type.Field<&AudioSource::clip_>("clip");
    type.Field<&AudioSource::outputAudioMixerGroup_>("outputAudioMixerGroup");
    type.Operation<&AudioSource::PlayFromStart>("Play");
    type.Operation<&AudioSource::Play>("PlayDelayed");
    type.Operation<&AudioSource::Stop>("Stop");
    type.Operation<&AudioSource::Pause>("Pause");
    type.Operation<&AudioSource::UnPause>("UnPause");
}

double AudioSource::Now() const {
    return Engine::Now().unscaledTime;
}

double AudioSource::RawPosition() const {
    if (!playing_)
        return 0;
    const double t = paused_ ? pausedAt_ : Now();
    // Negative during a delay, when the start lies ahead; the position then stays at the base.
    const double elapsed = std::max(0.0, t - startedAt_);
    return base_ + elapsed * std::max(0.f, pitch_);
}

bool AudioSource::Ended() const {
    if (!playing_)
        return false;
    const AudioClip* clip = clip_.Get();
    // A clip that is gone counts as ended. Time, Rebase and SetTime use the clip without a null
    // check because they test this first.
    if (!clip)
        return true;
    return !loop_ && RawPosition() >= clip->Length();
}

bool AudioSource::IsPlaying() const {
    return playing_ && !paused_ && !Ended();
}

float AudioSource::Time() const {
    if (!playing_ || Ended())
        return 0;
    const double length = clip_->Length();
    const double raw = RawPosition();
    // A 3 second loop at raw position 7.5 reads 1.5.
    return static_cast<float>(loop_ && length > 0 ? std::fmod(raw, length) : raw);
}

int AudioSource::TimeSamples() const {
    const AudioClip* clip = clip_.Get();
    // Capped at the last frame, as rounding could otherwise give an index one past the end.
    return clip ? std::min(clip->Frames() - 1, static_cast<int>(Time() * static_cast<float>(clip->Frequency()))) : 0;
}

// Makes the present position the new base, so that a changed pitch or loop applies only from now
// on. At 2 seconds in, going from pitch 1 to 2 reads 4 one second later; without this the whole
// elapsed time would be rescaled.
void AudioSource::Rebase() {
    if (!playing_ || Ended())
        return;
    // While paused, the moment of the pause stands for now, so that UnPause still shifts the start
    // correctly.
    const double t = paused_ ? pausedAt_ : Now();
    if (t < startedAt_)
        return; // still in its delay: nothing has played yet
    base_ = Time();
    startedAt_ = t;
}

void AudioSource::Play(float delay) {
    if (!clip_ || !IsActiveAndEnabled())
        return;
    playing_ = true;
    paused_ = false;
    base_ = 0;
    startedAt_ = Now() + std::max(0.f, delay);
    // Also raised when the source was already playing, since calling Play again restarts the clip.
    ++generation_;
    AudioSystem::Get().Track(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    base_ = 0;
}

void AudioSource::Pause() {
    // A second Pause does nothing, so the moment of the first one is kept.
    if (!IsPlaying())
        return;
    paused_ = true;
    pausedAt_ = Now();
}

void AudioSource::UnPause() {
    if (!paused_)
        return;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20,
    // it becomes 18 and 2 seconds have still played. What was left of a delay is kept in the same
    // way.
    startedAt_ += Now() - pausedAt_;
    paused_ = false;
}

void AudioSource::SetTime(float seconds) {
    if (!playing_ || Ended())
        return;
    // Moves the start to now before the base is replaced. During a delay it changes nothing, and
    // the clip begins at the new position once the delay is over.
    Rebase();
    base_ = Clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip_->Length()));
    ++generation_;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip == clip_)
        return;
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    Rebase();
    pitch_ = Clamp(pitch, -3.f, 3.f);
}

void AudioSource::SetLoop(bool loop) {
    // Folds the laps first: without it, a 3 second loop at raw position 7.5 would count as ended
    // once looping is turned off.
    Rebase();
    loop_ = loop;
}

void AudioSource::SetPanStereo(float pan) {
    panStereo_ = Clamp(pan, -1.f, 1.f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Clamp01(blend);
}

void AudioSource::SetSpread(float degrees) {
    spread_ = Clamp(degrees, 0.f, 360.f);
}

void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(distance, 1e-4f);
    // Raising the minimum pushes the maximum up with it, while SetMaxDistance never goes below the
    // minimum.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}

void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(distance, minDistance_);
}

float AudioSource::Attenuation(float distance) const {
    // The limits are applied again because the registered fields can be set without the setters.
    const float lo = std::max(minDistance_, 1e-4f);
    const float hi = std::max(maxDistance_, lo);
    const float d = Clamp(distance, lo, hi);
    // With equal distances there is no range to divide by, so the factor drops from 1 to 0 just
    // past that distance.
    const float linear = hi > lo ? 1 - (d - lo) / (hi - lo) : (distance <= lo ? 1.f : 0.f);
    switch (rolloffMode_) {
    case AudioRolloffMode::Linear:
        return Clamp01(linear);
    case AudioRolloffMode::Custom:
        // With distances 1 and 5, a listener at 3 gets 1/3 times 0.5, about 0.17.
        return Clamp01(lo / d * linear);
    case AudioRolloffMode::Logarithmic:
    default:
        return Clamp01(lo / d);
    }
}

void AudioSource::WhenEnabled() {
    if (playOnAwake_)
        Play();
}

void AudioSource::WhenDisabled() {
    // The position is lost here, so enabling the source again starts it from the beginning, and
    // only if it plays on awake.
    Stop();
    // Silent at once, also when the source is being destroyed.
    if (AudioSystem* system = tracked_ ? AudioSystem::Find() : nullptr)
        system->Forget(*this);
}

} // namespace Mirrowen::Engine
