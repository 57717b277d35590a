// Dust on the room's furniture: while a feather duster is held over it, it puffs a little dust every moment.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDust : public Engine::Behaviour {
public:
    bool canDust = false;
    void DustEmmit();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCDust);
    void HandleEnter(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleExit();

    Ref<MWHovering> hover;
    Ref<Extensions::MWEInstantiateParticleSystem> part;
    Ref<Engine::ParticleSystem> dustPart;
    TimedCall puffing;
};

} // namespace Mirrowen::Locations
