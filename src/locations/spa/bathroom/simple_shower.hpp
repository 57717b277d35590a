// The shower beside the sauna: a tap on its handle turns the water on or off, and the handle turns round over a
// second, deaf until it stands.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpaShower : public MWBehaviour {
public:
    bool isOn = false;
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Engine::SceneObject> rotateThis; // the handle

    // Flips the water and turns the handle towards `active`.
    void CallChangeState(bool active);

protected:
    void WhenStarted() override;

private:
    void HandleRelease();
    Routine ChangeState(bool active);

    Required<MWClickableObject> tap{this};
    RoutineSlot turn;
};

} // namespace Mirrowen::Locations
