// A mouth spray: held at a doll's mouth it puffs, with its hiss; moved away or let go it stops.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESpray : public MWBehaviour {
public:
    Ref<MWEInstantiateParticleSystem> particle;
    Ref<Engine::AudioClip> spraySound;

    bool IsSpraying() const { return wasStarted; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESpray);
    void HandleHoverHold(Ref<MWHovering> hover);
    void HandleHoverExit();
    void HandleUp();
    void Stop();
    Ref<MWAudioController> ac;
    Ref<MWDraggableObject> draggable;
    bool wasStarted = false;
};

} // namespace Mirrowen::Extensions
