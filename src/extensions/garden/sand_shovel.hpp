// A sand shovel: dipped into a sand area it takes a load of sand on its blade, and held over a sand mould's fill
// area it empties the load into the mould, one level per load, up to the mould's second level.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWESandShovel : public MWBehaviour {
public:
    Ref<Engine::SceneObject> sand; // the load on the blade
    Ref<Engine::AudioClip> sandSound;
    Ref<Core::MWDraggableObject> draggable;

    bool Loaded() const { return sand && sand->ActiveSelf(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWESandShovel);
    void OnHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover);
    void OnSocketHold(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket);
    void PlaySand();
};

} // namespace Mirrowen::Extensions
