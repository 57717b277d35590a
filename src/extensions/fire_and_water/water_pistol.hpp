// A toy water pistol: it lies flat, stands up in the hand that holds it, and squirts each time it is put into a
// doll's hand, except the first time after a start in which it already lay in a socket.
#pragma once

#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWaterpistol : public MWInteractive {
public:
    Ref<Engine::Sprite> holdSprite, restSprite;
    Ref<MWEInstantiateParticleSystem> particle; // the squirt
    bool fload = true;                          // the next entry into a hand does not squirt

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnAir(Ref<MWBehaviour>) override;

private:
    MW_REFLECTED(MWEWaterpistol);
    Ref<MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
