// The hydrant in front of the pet store: a tap turns it open, water sprays with a running sound and a puddle
// spreads; the next tap turns it shut, and three seconds later the puddle dries up unless it is opened again. Taps
// while it turns are not heard; a save finishes the turn first.
#pragma once

#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreHydrant : public MWInteractive {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Engine::AudioClip> hydrantOpens, hydrantLoop;
    float angleToRotate = 0;
    Ref<Engine::SpriteRenderer> puddle;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleTap();
    Routine OpenCaps();
    Routine CloseCaps();
    Routine FadeIn();
    Routine FadeOut();
    Routine Turn(float to);
    void Opened();
    void SetAngle(float z);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> ownBxcl;
    bool isOn = false;
    Ref<MWAudioController> tempSound;
    float angle = 0;
    Held turning;
    RoutineSlot motion, fadeIn, tempCor;
};

} // namespace Mirrowen::Locations
