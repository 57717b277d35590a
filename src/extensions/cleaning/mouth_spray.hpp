// A mouth spray: held at a doll's mouth it puffs, with its hiss; moved away or let go it stops.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEInstantiateParticleSystem;

class MWESpray : public MWBehaviour {
public:
    Ref<MWEInstantiateParticleSystem> particle;
    Ref<Engine::AudioClip> spraySound;

    bool IsSpraying() const { return wasStarted; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWESpray);
    void HandleHoverHold(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover);
    void HandleHoverExit(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover);
    void HandleUp(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void Stop();
    Ref<Core::MWAudioController> ac;
    Ref<Core::MWDraggableObject> draggable;
    bool wasStarted = false;
};

} // namespace Mirrowen::Extensions
