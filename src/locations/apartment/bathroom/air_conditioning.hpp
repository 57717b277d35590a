// The air conditioning over the washing machine: a tap switches it on, blowing its air and humming, and the next
// tap switches it off. It always starts switched off; one stored as on takes its first tap as the switch-off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCApartmentAirConditioning : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool isPlaying = false;

    bool Blowing() const;

protected:
    void WhenStarted() override;

private:
    void ClickableObj_OnPointerDown();
    Ref<Extensions::MWEInstantiateParticleSystem> Flow() const;

    Ref<MWAudioController> aud;
    Engine::SceneObject* inst = nullptr; // the air flow
    Ref<Extensions::MWEInstantiateParticleSystem> part;
    Required<MWClickableObject> clickableObj{this};
};

} // namespace Mirrowen::Locations
