// A toy water pistol: it lies flat, stands up in the hand that holds it, and squirts each time it is put into a
// doll's hand, except the first time after a start in which it already lay in a socket.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEInstantiateParticleSystem;

class MWEWaterpistol : public Core::MWInteractive {
public:
    Ref<Engine::Sprite> holdSprite, restSprite;
    Ref<MWEInstantiateParticleSystem> particle; // the squirt
    bool fload = true;                          // the next entry into a hand does not squirt

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<Core::MWSocket>) override;
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<Core::MWSocket>) override;
    void OnAir(Ref<MWBehaviour>) override;

private:
    MW_REFLECTED(MWEWaterpistol);
    Ref<Core::MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
