// A hose nozzle that hangs in its holster. Taken off, it stays within the hose's reach, and let go anywhere but in a
// car's fuel inlet it hangs itself back up. A switch turns it into a sprinkler that waters every seed hole within its
// circle while it is held. The garage's fuel pump hangs one; what every hose nozzle of the game does alike is in
// `HoseNozzle`.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWESeedHole;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

namespace HoseNozzle {

// The water sound a nozzle keeps, looping at full volume, at the nozzle.
Ref<MWAudioController> WaterSound(MWBehaviour& nozzle, const Ref<Engine::AudioClip>& clip);
// The spray and the water sound on or off; a nozzle without a spray only keeps its flag.
void Water(bool on, const Ref<Extensions::MWEInstantiateParticleSystem>& ps, const Ref<MWAudioController>& ac);
// Keeps the nozzle's x and y within the box between the two corners, when both are given.
void KeepWithin(Engine::Transform& nozzle, const Ref<Engine::Transform>& lo, const Ref<Engine::Transform>& hi);
// The holes closer to the spray point than the radius join those in reach, farther ones leave; a hole at exactly
// the radius keeps its place. Without a spray point nothing changes.
void UpdateReach(const Ref<Engine::Transform>& target, float radius,
                 const std::vector<Ref<Extensions::MWESeedHole>>& holes,
                 std::vector<Ref<Extensions::MWESeedHole>>& inReach);
// Every seed hole of the loaded scenes.
std::vector<Ref<Extensions::MWESeedHole>> AllSeedHoles();

} // namespace HoseNozzle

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
