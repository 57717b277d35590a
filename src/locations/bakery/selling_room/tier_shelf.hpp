// The shelf of cake tiers by the cake builder: it shows one tier of its pool at a time and puts the next one out
// when that one is taken; a tier taken out of play comes back to the pool.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCakesDecoratorSocket : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> pool; // the tiers to show, below it

    void SpawnCakeDecorator();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCakesDecoratorSocket);
    void Received(Ref<MWDraggableObject> draggable);
    void Removed() { SpawnCakeDecorator(); }
    void PooledGone(Ref<MWBehaviour> gone);

    Ref<MWSocket> _cakesSocket;
};

} // namespace Mirrowen::Locations
