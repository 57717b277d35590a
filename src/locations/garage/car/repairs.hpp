// The car's repair face, which the road hazards and the workshop's tools talk to: the engine smoke, the warning
// lights, the scratches on the body, the mud, and the ghost pictures of the tools that mend it (the fuel and oil
// funnels and the two charger clamps), with the sockets that hold those tools on the car.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCGarageCarMud;

class MWCGarageCarRepairTool : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> smokePart;
    Ref<Engine::SceneObject> blinkers;
    Ref<Engine::SpriteRenderer> scratchOpen, scretchClosed;
    Ref<MWCGarageCarMud> mud;
    Ref<Engine::SpriteRenderer> gasFunel, oilFunel, redCharger, blackCharger;
    Ref<MWSocket> gasFunnleSocket, oilFunnelSocket, redChargerSocket, blackChargerSocket;
    Ref<Engine::AudioClip> mudSound;
    Ref<MWAudioController> mudSoundCtrl;

    void StartSmokeParticle();
    void StopSmokeParticle();
    // The warning lights blink (the routine "Blinker") until stopped, which hides them.
    void StartBlinkers();
    void StopBlinkers();
    void MakeScratch();
    void MakeMudy();
    void DeactivatePreviews();
    void DroppAllRepairTools();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarRepairTool);
};

// The blink of a warning light: a frame, then on for a second and off for a second, for ever.
Engine::Routine BlinkForEver(Ref<Engine::SceneObject> light);

} // namespace Mirrowen::Locations
