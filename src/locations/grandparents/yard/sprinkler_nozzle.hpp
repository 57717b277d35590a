// The rain barrel's sprinkler nozzle: taken from its holster it stays within the hose's reach, pointing away from the
// holster; with the barrel's tap on, it waters every seed hole within its spray's reach while it is held, and let go
// it hangs itself back in the holster.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESeedHole;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGrandparentsFullHose : public MWBehaviour {
public:
    bool hasWater = false;
    Ref<Engine::Transform> minPoints, maxPoints; // corners of the hose's reach
    Ref<MWSocket> hoseSocket;
    Ref<MWClickableObject> hoseSwitch;
    Ref<Engine::Transform> targetPoint; // the spray point
    float targetRadius = 1;
    Ref<Engine::AudioClip> waterSound;

    const std::vector<Ref<Extensions::MWESeedHole>>& InReach() const { return tempSeedHoles; }

protected:
    void WhenStarted() override;
    // A load can make seed holes or take them away.
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCGrandparentsFullHose);
    void PickedUp();
    void Held();
    void LetGo();
    void Switch();

    Ref<MWDraggableObject> draggable;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    std::vector<Ref<Extensions::MWESeedHole>> seedHoles, tempSeedHoles;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
