// A mixer group: a named volume that the sources sent to it share, nested under an optional parent group. A data
// asset, so content keeps one per file:
//
//   # content/mixers/music.yaml
//   AudioMixerGroup: {volume: 0.6, parent: mixers/master}
#pragma once

#include "engine/object/object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Engine {

class AudioMixerGroup final : public DataAsset {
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
