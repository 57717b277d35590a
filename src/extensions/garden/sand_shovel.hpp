// A sand shovel: dipped into a sand area it takes a load of sand on its blade, and held over a sand mould's fill
// area it empties the load into the mould, one level per load, up to the mould's second level.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESandShovel : public MWBehaviour {
public:
    Ref<Engine::SceneObject> sand; // the load on the blade
    Ref<Engine::AudioClip> sandSound;
    Ref<MWDraggableObject> draggable;

    bool Loaded() const { return sand && sand->ActiveSelf(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESandShovel);
    void OnHoverEnter();
    void OnSocketHold(Ref<MWSocket> socket);
    void PlaySand();
};

} // namespace Mirrowen::Extensions
