// The toy bear on the seat, which waves twice when tapped; and the escalator, which only carries its sounds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportBear : public MWInteractive {
public:
    Ref<Engine::SceneObject> bearHand;
    float lowAngle = 0, highAngle = 30;
    bool isAnimating = false;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCAirportBear);
    Routine Wave();
};

class MWCAirportEscalatorSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> escalatorLoopSound, escalatorStopSound;
    Ref<MWSocket> escalatorSockets;

private:
    MW_REFLECTED(MWCAirportEscalatorSound);
};

} // namespace Mirrowen::Locations
