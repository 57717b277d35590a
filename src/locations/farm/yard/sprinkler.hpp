// The garden sprinkler: a tap sets it spraying both ways for seven and a half seconds, and every seed hole near it
// grows while it sprays; a tap while it sprays turns it off at once.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCFarmHouseWaterSpray : public MWBehaviour {
public:
    static constexpr float Duration = 7.5f, Step = 0.05f, Reach = 3;

    Ref<Extensions::MWEInstantiateParticleSystem> leftParticle, rightParticle;
    Ref<Engine::Transform> seedAreas; // the sockets it waters lie below it
    Ref<Engine::AudioClip> loopSound;
    bool isOn = false;
    std::vector<Ref<MWSocket>> seedAreaSockets;

protected:
    void WhenStarted() override;

private:
    Routine Begin();
    void Tapped();
    Routine Spray();
    void StopWater();

    Ref<Engine::ParticleSystem> leftPS, rightPS;
    Ref<MWAudioController> ac;
    RoutineSlot beginning, spraying;
};

} // namespace Mirrowen::Locations
