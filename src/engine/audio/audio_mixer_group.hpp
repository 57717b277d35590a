// A mixer group: a named volume that the sources sent to it share, nested under an optional parent group. An asset:
// it belongs to no scene.
#pragma once

#include "engine/object/object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

class AudioMixerGroup final : public Object {
public:
    // 0..1; values outside are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    Ref<AudioMixerGroup> Parent() const { return parent_; }
    // A group that would become its own ancestor is refused.
    bool SetParent(Ref<AudioMixerGroup> parent);
    // The product of this group's volume and its ancestors'.
    float EffectiveVolume() const;

private:
    MW_REFLECTED(AudioMixerGroup);
    float volume_ = 1;
    Ref<AudioMixerGroup> parent_;
};

} // namespace Mirrowen::Engine
