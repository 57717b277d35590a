/*
 * Registers a group's stored volume and parent and multiplies volumes up the chain of parents: 0.6
 * under a parent at 0.5 gives 0.3.
 */
#include "engine/audio/audio_mixer_group.hpp"

#include "engine/math/scalar.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(AudioMixerGroup, DataAsset) {
    type.Field<&AudioMixerGroup::volume_>("volume");
    type.Field<&AudioMixerGroup::parent_>("parent");
}

void AudioMixerGroup::SetVolume(float volume) {
    volume_ = Clamp01(volume);
}

// Walks up from the proposed parent, so the group itself is refused as well as its descendants. A
// null parent skips the walk and detaches the group.
bool AudioMixerGroup::SetParent(Ref<AudioMixerGroup> parent) {
    for (const AudioMixerGroup* g = parent.Get(); g; g = g->parent_.Get())
        if (g == this)
            return false;
    parent_ = parent;
    return true;
}

float AudioMixerGroup::EffectiveVolume() const {
    float v = 1;
    int depth = 0;
    // Bounded, since a scene may write the parent field directly.
    for (const AudioMixerGroup* g = this; g && depth < 32; g = g->parent_.Get(), ++depth)
        v *= Clamp01(g->volume_);
    return v;
}

} // namespace Mirrowen::Engine
