// A hose nozzle that hangs in its holster. Taken off, it stays within the hose's reach, and let go anywhere but in a
// car's fuel inlet it hangs itself back up. A switch turns it into a sprinkler that waters every seed hole within its
// circle while it is held. The garage's fuel pump and the grandparents' yard both hang one.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWESeedHole;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageGasGun : public MWBehaviour {
public:
    bool hasWater = false;
    Ref<Engine::Transform> minPoints, maxPoints; // corners of the hose's reach
    Ref<MWSocket> hoseSocket;
    Ref<MWClickableObject> hoseSwitch;
    Ref<Engine::Transform> targetPoint;
    float targetRadius = 1;
    Ref<Engine::AudioClip> waterSound;
    Ref<MWAudioController> ac;
    Ref<Engine::SpriteRenderer> gasMask, gasMaskPillar;
    Ref<MWDraggableObject> draggable;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    std::vector<Ref<Extensions::MWESeedHole>> seedHoles;
    std::vector<Ref<Extensions::MWESeedHole>> tempSeedHoles;
    bool inCarSocket = false;

    void PutBack();
    const std::vector<Ref<Extensions::MWESeedHole>>& GetSeedHoles();
    void HandleOnAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleOnAfterLoad(); }

private:
    MW_REFLECTED(MWCGarageGasGun);
    void PickedUp();
    void Held();
    void LetGo();
    void Switch();
};

} // namespace Mirrowen::Locations
