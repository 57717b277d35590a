// The toy helicopter on the helipad: it lifts off to the right out of sight, crosses the sky far away and mirrored
// behind the station from right to left, and comes back in from the left to land on its spot. Whoever sits in its
// seat rides along upright at their own size. The two smoke plumes of a helipad mission go out during the crossing.
#pragma once

#include <functional>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SortingGroup;
}

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCFireStationHelicopterMovement : public MWBehaviour {
public:
    static constexpr int padOrder = 500, farOrder = 11;

    float delayTimeForMovingOut = 2.4f;
    float delayTimeForMovingFromLeftToRight = 2.8f;
    Ref<MWSocket> sitSocket;
    Ref<Engine::SceneObject> outOfCameraRight, outOfCameraLeft, normalPosition;
    Ref<Engine::SortingGroup> sorting;
    Core::RComponent particleInstantiate, particleCR;

    std::function<void()> OnHelicopterTakeOff;
    Delegate OnFinished;

    void StartFlying();
    void ResetSmoke();
    bool Flying() const { return flight.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenDestroyed() override;

private:
    Routine Flight();
    void Normalise();
    void SeatedToNaturalSize();

    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    RoutineSlot flight;
};

} // namespace Mirrowen::Locations
