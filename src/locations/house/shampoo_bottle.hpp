// A shampoo bottle: held at a doll's face it lathers the doll's hair with foam, which stays until it is washed off
// (or until `lastsFor` seconds have passed).
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"

namespace Mirrowen::Core {
class MWHovering;
}

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Engine::Ref;

class MWCHomeShampooBottle : public MWBehaviour {
public:
    Ref<Engine::SceneObject> foam; // the template of the lather, kept switched off
    Ref<Engine::AudioClip> foamSound;
    float lastsFor = 600;

protected:
    void WhenStarted() override;

private:
    void HandleHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region);
};

} // namespace Mirrowen::Locations
