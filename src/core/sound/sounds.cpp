/*
 * Free functions that stand between behaviours and the sound manager. Each looks the manager up at
 * the moment of the call, returns an empty result or does nothing when there is none, and spreads
 * its options over the manager's arguments. No state is kept here.
 */
#include "core/sound/sounds.hpp"

#include "engine/object/component.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Core {

namespace {
Engine::Transform* Place(const Engine::Component* at) {
    // Callers take the 3D flag from the same pointer, so a sound is 3D exactly when it has a
    // target.
    return at ? &at->GetTransform() : nullptr;
}
MWSoundManager* Manager() {
    return MWSoundManager::Instance.Get();
}
} // namespace

Ref<MWAudioController> PlayOnce(const Engine::Component&, Ref<Engine::AudioClip> clip, PlayOptions o) {
    MWSoundManager* m = Manager();
    if (!m || !clip)
        return {};
    return m->Play(clip, o.volume, o.delay, o.loop, o.at != nullptr, Place(o.at), o.fadeIn, o.fadeOut, o.distance);
}

// The clip comes from the manager's table. The volume of -1 that selects the entry's own sits only
// in the default argument: options written as {.at = this} carry a volume of 1.
Ref<MWAudioController> PlayOnce(const Engine::Component&, GeneralDropSoundClipsType kind, PlayOptions o) {
    MWSoundManager* m = Manager();
    if (!m)
        return {};
    return m->Play(kind, o.volume, o.delay, o.loop, o.at != nullptr, Place(o.at), o.fadeIn, o.fadeOut, o.distance);
}

Ref<MWAudioController> PlayOnce(const Engine::Component&, GeneralConsumingSound kind, PlayOptions o) {
    MWSoundManager* m = Manager();
    if (!m)
        return {};
    return m->Play(kind, o.volume, o.delay, o.loop, o.at != nullptr, Place(o.at), o.fadeIn, o.fadeOut, o.distance);
}

Ref<MWAudioController> PrepareSound(const Engine::Component&, Ref<Engine::AudioClip> clip, PlayOptions o) {
    MWSoundManager* m = Manager();
    if (!m || !clip)
        return {};
    return m->Get(clip, o.volume, o.delay, o.loop, o.at != nullptr, Place(o.at), o.distance);
}

Ref<MWAudioController> BorrowSound(const Engine::Component&, Ref<Engine::AudioClip> clip, BorrowOptions o) {
    MWSoundManager* m = Manager();
    if (!m)
        return {};
    return m->AllocForCustomUse(clip, o.keep, o.at != nullptr, Place(o.at));
}

// The result points into the manager's own table, so it must not be kept across a change to
// consumingSounds.
const SoundData* FoodSound(const std::string& name) {
    MWSoundManager* m = Manager();
    return m ? MWSoundManager::GetFoodSoundData(m->consumingSounds, name) : nullptr;
}

Ref<Engine::AudioClip> DefaultEatingSound() {
    MWSoundManager* m = Manager();
    if (!m)
        return {};
    Ref<Engine::AudioClip> clip;
    // The search runs to the end on purpose of the last match: with "Default" entries holding
    // clips A and then B, the answer is B.
    for (const SoundData& d : m->consumingSounds)
        if (d.name == "Default")
            clip = d.audio;
    return clip;
}

bool IsSoundPlaying(Ref<Engine::AudioClip> clip, std::int32_t playID) {
    MWSoundManager* m = Manager();
    return m && clip && m->IsControllerWithIDPlaying(clip, playID);
}

void StopSound(Ref<Engine::AudioClip> clip, std::int32_t playID) {
    if (MWSoundManager* m = Manager(); m && clip)
        m->StopControllerWithIDPlaying(clip, playID);
}

void PlayGiftSound(const std::string& name) {
    if (MWSoundManager* m = Manager())
        m->PlayGiftSound(name);
}

Ref<Engine::AudioClip> IntroJingle() {
    MWSoundManager* m = Manager();
    return m ? m->thisIsFennick : Ref<Engine::AudioClip>();
}

Ref<Engine::AudioListener> SoundListener() {
    MWSoundManager* m = Manager();
    return m ? m->Listener() : Ref<Engine::AudioListener>();
}

} // namespace Mirrowen::Core
