// The salon's hair washer: a tap on it runs its water (and its sound) or stops it. A doll seated under running
// water loses her shampoo foam a moment later, and so does foam she gets while she stays; foam she has when the
// water is turned on again is rinsed too. Taking her off the seat or stopping the water leaves the foam on.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCOnClickParticleSystemLoop;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeautyContestHairWasher : public MWBehaviour {
public:
    Ref<MWSocket> sittingSocket;
    float destroyDelay = 1; // seconds between noticing the foam and rinsing it off

    bool RinsePending() const { return destroyInitiated; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeautyContestHairWasher);
    void DestroyParticle(MWDraggableObject& draggable, float delay);
    Routine DestroyShampooParticle(Ref<Extensions::MWECharacterController> character, float delay);
    Routine YCheckForParticleRenewal(Ref<MWDraggableObject> draggable);
    bool WaterRuns();
    void SittingSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void WaterOn();
    void StopRinsing();

    Ref<Extensions::MWEInstantiateParticleSystem> particleInst; // the water
    Ref<Extensions::MWCOnClickParticleSystemLoop> psClick;      // the tap that runs it
    bool destroyInitiated = false;
};

} // namespace Mirrowen::Locations
