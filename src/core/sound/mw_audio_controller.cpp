/*
 * Forwards playback settings to the audio source on the same object, fetched lazily, and does
 * nothing or returns a neutral value when there is none. A start goes either straight to the
 * source or through a delayed routine, and fades move the volume frame by frame through the same
 * setter callers use. Delayed starts and fades each have a slot of their own, which Stop clears
 * before silencing the source. Camera locking is not stored here but in the sound manager's list.
 */
#include "core/sound/mw_audio_controller.hpp"

#include <algorithm>

#include "core/sound/mw_sound_manager.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

using Engine::AudioRolloffMode;

Ref<Engine::AudioSource> MWAudioController::Source() {
    if (!source) {
        // A failed lookup is not remembered, so it is tried again at the next call.
        source = Get<Engine::AudioSource>();
        if (source)
            source->SetPlayOnAwake(false);
    }
    return source;
}

float MWAudioController::Volume() {
    // Reads the controller's own copy, not the source's, so it answers even without a source.
    return std::clamp(_volume, 0.f, 1.f);
}

void MWAudioController::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (Ref<Engine::AudioSource> s = Source())
        s->SetVolume(_volume);
}

bool MWAudioController::Loop() {
    Ref<Engine::AudioSource> s = Source();
    return s && s->Loop();
}

void MWAudioController::SetLoop(bool loop) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetLoop(loop);
}

float MWAudioController::Pitch() {
    Ref<Engine::AudioSource> s = Source();
    return s ? s->Pitch() : 0.f;
}

void MWAudioController::SetPitch(float pitch) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetPitch(pitch);
}

bool MWAudioController::Is3D() {
    Ref<Engine::AudioSource> s = Source();
    // Any blend above 0 counts, so Set3D(0.3) also makes this true.
    return s && s->SpatialBlend() > 0;
}

void MWAudioController::SetIs3D(bool is3D) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetSpatialBlend(is3D ? 1.f : 0.f);
}

float MWAudioController::Distance() {
    Ref<Engine::AudioSource> s = Source();
    return s ? s->MinDistance() : 0.f;
}

void MWAudioController::SetDistance(float distance) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetMinDistance(distance > 0 && distance < 500 ? distance : 1.f);
}

float MWAudioController::MaxDistance() {
    Ref<Engine::AudioSource> s = Source();
    return s ? s->MaxDistance() : 0.f;
}

void MWAudioController::SetMaxDistance(float distance) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetMaxDistance(distance > 0 && distance < 500 ? distance : 500.f);
}

int MWAudioController::Rolloff() {
    Ref<Engine::AudioSource> s = Source();
    if (!s)
        return 0;
    // Modes other than these two read as 0, the same answer as having no source.
    switch (s->RolloffMode()) {
    case AudioRolloffMode::Logarithmic:
        return 1;
    case AudioRolloffMode::Linear:
        return 2;
    default:
        return 0;
    }
}

void MWAudioController::SetRolloff(int rolloff) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetRolloffMode(rolloff == 2   ? AudioRolloffMode::Linear
                          : rolloff == 1 ? AudioRolloffMode::Logarithmic
                                         : AudioRolloffMode::Custom);
}

float MWAudioController::Spread() {
    Ref<Engine::AudioSource> s = Source();
    return s ? s->Spread() : 0.f;
}

// The manager's 0.25 becomes 90 degrees. Spread() then returns 90, which must be divided by 360
// before being passed back in.
void MWAudioController::SetSpread(float fraction) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetSpread(fraction > 0 && fraction <= 1 ? fraction * 360.f : 0.f);
}

void MWAudioController::SetParent(Engine::Transform* parent) {
    if (!parent)
        return;
    GetTransform().SetParent(parent);
    // Discards any earlier placement, so a caller that wants another depth must set it after this
    // call, as the manager does.
    GetTransform().SetLocalPosition({0, 0, 0});
}

bool MWAudioController::IsPlaying() {
    Ref<Engine::AudioSource> s = Source();
    return s && s->IsPlaying();
}

bool MWAudioController::LockZToCamera() const {
    Ref<MWSoundManager> manager = MWSoundManager::Instance;
    return manager && manager->IsLockedToCamera(*this);
}

void MWAudioController::SetLockZToCamera(bool lock) {
    if (Ref<MWSoundManager> manager = MWSoundManager::Instance)
        manager->SetLockedToCamera(*this, lock);
}

void MWAudioController::Play(float delay) {
    if (!Owner().ActiveSelf())
        Owner().SetActive(true);
    // The counter starts one above NoPlayID, so the first start gets -2147483646. A delayed start
    // has its id while still silent.
    playID = ++cID;
    if (delay != 0) {
        delayedStart_.Restart(this, DelayedPlay(delay));
        return;
    }
    Ref<Engine::AudioSource> s = Source();
    // Activating the owner is not enough when a parent is inactive, hence the check up the
    // hierarchy.
    if (s && Owner().ActiveInHierarchy())
        s->Play();
    if (DestroyWhenFinished)
        ScheduleDestruction();
}

Engine::Routine MWAudioController::DelayedPlay(float delay) {
    co_await Engine::Seconds(delay);
    if (Ref<Engine::AudioSource> s = Source())
        s->Play();
    // Scheduled here rather than in Play, so the clip's length is counted from the real start and
    // not from the request.
    if (DestroyWhenFinished)
        ScheduleDestruction();
}

void MWAudioController::ScheduleDestruction() {
    Ref<Engine::AudioSource> s = Source();
    // Without a source or clip the length is 0, and the object is destroyed with no added delay.
    const float length = s && s->Clip() ? s->Clip()->Length() : 0.f;
    Engine::Destroy(Owner(), length);
}

void MWAudioController::Stop() {
    // Both slots end even when nothing is playing yet, otherwise a pending delayed start would
    // still sound later.
    delayedStart_.Stop();
    fade_.Stop();
    Ref<Engine::AudioSource> s = Source();
    if (s && s->IsPlaying())
        s->Stop();
}

void MWAudioController::FadeIn(float duration) {
    fade_.Stop();
    // A sound already playing keeps its play id and position; only a silent one is started and
    // numbered anew.
    if (!IsPlaying())
        Play();
    fade_.Restart(this, FadeRoutine(true, duration));
}

void MWAudioController::FadeOut(float duration) {
    fade_.Stop();
    if (!IsPlaying())
        Play();
    fade_.Restart(this, FadeRoutine(false, duration));
}

Engine::Routine MWAudioController::FadeOutWithDelay(float delay, float duration) {
    if (!IsPlaying())
        Play();
    // This wait sits in neither slot, so Stop does not end it; that is up to whoever runs the
    // routine.
    co_await Engine::Seconds(delay);
    FadeOut(duration);
}

Engine::Routine MWAudioController::FadeRoutine(bool in, float duration) {
    if (in) {
        while (Volume() < 1) {
            // Rises from the current volume, not from 0: with a duration of 2, going from 0.5 to 1
            // takes one second. The clamp in SetVolume makes the last step land exactly on 1,
            // which ends the loop.
            SetVolume(Volume() + Engine::DeltaTime() / duration);
            co_await Engine::NextFrame();
        }
        co_return;
    }
    const float start = Volume();
    while (Volume() > 0) {
        SetVolume(Volume() - Engine::DeltaTime() / duration);
        co_await Engine::NextFrame();
    }
    // Silence comes before the volume is restored, so the old level is not heard again at the end
    // of the fade.
    Stop();
    SetVolume(start);
}

void MWAudioController::Set3D(float blend) {
    if (Ref<Engine::AudioSource> s = Source())
        s->SetSpatialBlend(blend);
}

void MWAudioController::WhenCreated() {
    // Combined with the flags already set, so none of those are lost.
    Owner().SetHideFlags(Owner().HideFlags() | Engine::HideFlags::DontSave | Engine::HideFlags::DontUnloadUnusedAsset);
}

void MWAudioController::WhenDestroyed() {
    // Removes this controller's entry from the manager's list; with no manager left it does
    // nothing.
    SetLockZToCamera(false);
}

MW_REGISTER(MWAudioController, MWBehaviour) {
    type.Field<&MWAudioController::DestroyWhenFinished>("DestroyWhenFinished");
    type.Requires<Engine::AudioSource>();
}

} // namespace Mirrowen::Core
