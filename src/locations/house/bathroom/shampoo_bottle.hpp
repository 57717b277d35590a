// A shampoo bottle: held at a doll's face it lathers the doll's hair with foam, which stays until it is washed off
// (or until `lastsFor` seconds have passed).
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWHovering;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCHomeShampooBottle : public MWBehaviour {
public:
    Ref<Engine::Sprite> foamSprite; // one bubble of the lather
    Ref<Engine::AudioClip> foamSound;
    float lastsFor = 600;

protected:
    void WhenStarted() override;

private:
    void MakeLather();
    void HandleHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region);
    // The lather a doll gets a copy of: made here, switched off and never saved.
    Ref<Engine::SceneObject> lather;
};

} // namespace Mirrowen::Locations
