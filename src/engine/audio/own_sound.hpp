// A sound that a component owns, for the common case of a behaviour that plays one clip:
//
//   OwnSound humming;
//   humming.Attach(this, hum, {.loop = true});
//   humming.SetPlaying(lit);
//
// The source is made on the first play, on a child of the owner's object (named "Sound <clip>", never saved), so it
// sits where the owner is and goes with it. Every call is safe without a clip, without an owner and after the owner
// is gone: it then plays nothing and reports not playing.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/audio/audio_source.hpp"

namespace Mirrowen::Engine {

struct SoundSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0; // 0 flat, 1 placed at the owner
    Ref<AudioMixerGroup> group;
};

class OwnSound {
public:
    void Attach(Component* owner, Ref<AudioClip> clip, SoundSettings settings = {});
    // A different clip stops the sound.
    void SetClip(Ref<AudioClip> clip);
    Ref<AudioClip> Clip() const { return clip_; }

    // Starts from the beginning.
    void Play();
    void Stop();
    // Plays when asked to and not already playing; stops when asked not to. Calling it every frame is fine.
    void SetPlaying(bool playing);
    bool IsPlaying() const;
    // The source, once made; empty before the first play.
    Ref<AudioSource> Source() const { return source_; }

private:
    AudioSource* Ensure();
    Ref<Component> owner_;
    Ref<AudioClip> clip_;
    SoundSettings settings_;
    Ref<AudioSource> source_;
};

} // namespace Mirrowen::Engine
