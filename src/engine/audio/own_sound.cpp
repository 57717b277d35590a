/*
 * Keeps a clip and its settings until the first Play, when Ensure builds a child object with a
 * source for them; later calls reuse that source. Attach and SetClip store their values and also
 * pass them on to a source that exists. The references are looked up at each use, so Play builds a
 * new source if the old one is gone.
 */
#include "engine/audio/own_sound.hpp"

#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {

void OwnSound::Attach(Component* owner, Ref<AudioClip> clip, SoundSettings settings) {
    owner_ = Ref<Component>(owner);
    settings_ = std::move(settings);
    SetClip(clip);
    if (AudioSource* s = source_.Get()) {
        s->SetVolume(settings_.volume);
        s->SetPitch(settings_.pitch);
        s->SetLoop(settings_.loop);
        s->SetSpatialBlend(settings_.spatialBlend);
        s->SetMixerGroup(settings_.group);
    }
}

void OwnSound::SetClip(Ref<AudioClip> clip) {
    clip_ = clip;
    if (AudioSource* s = source_.Get()) {
        s->SetClip(clip);
        if (AudioClip* c = clip.Get())
            s->Owner().SetName("Sound " + c->Name());
    }
}

AudioSource* OwnSound::Ensure() {
    if (AudioSource* s = source_.Get())
        return s;
    Component* owner = owner_.Get();
    AudioClip* clip = clip_.Get();
    // No child is made under an owner that is about to be destroyed.
    if (!owner || !clip || owner->IsDestroyPending())
        return nullptr;
    SceneObject* holder = SceneObject::Create("Sound " + clip->Name(), owner->GetScene());
    holder->SetHideFlags(HideFlags::DontSave);
    // Kept inactive while it is set up, so that the source does not wake before play on awake is
    // off and its clip and settings are in.
    holder->SetActive(false);
    holder->GetTransform().SetParent(&owner->GetTransform(), false);
    auto& s = holder->Add<AudioSource>();
    s.SetPlayOnAwake(false);
    s.SetClip(clip_);
    s.SetVolume(settings_.volume);
    s.SetPitch(settings_.pitch);
    s.SetLoop(settings_.loop);
    s.SetSpatialBlend(settings_.spatialBlend);
    s.SetMixerGroup(settings_.group);
    holder->SetActive(true);
    source_ = Ref<AudioSource>(&s);
    return &s;
}

void OwnSound::Play() {
    if (AudioSource* s = Ensure())
        s->Play();
}

void OwnSound::Stop() {
    if (AudioSource* s = source_.Get())
        s->Stop();
}

void OwnSound::SetPlaying(bool playing) {
    // Without this check, a call with true in each frame would restart the sound each time.
    if (playing == IsPlaying())
        return;
    if (playing)
        Play();
    else
        Stop();
}

bool OwnSound::IsPlaying() const {
    const AudioSource* s = source_.Get();
    return s && s->IsPlaying();
}

} // namespace Mirrowen::Engine
