// The model volcano rumbles all the time; a tap makes it erupt, and then it rests for `cooldownTime` seconds before
// it can erupt again. A save leaves it ready, with nothing in the air.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumVolcano : public MWInteractive {
public:
    Ref<Engine::AudioClip> volcanoBgSound, volcanoExplosionSound;
    Ref<Engine::Transform> volcanoExplosion; // its particles lie on it or below it
    float cooldownTime = 5;
    float loopVolume = 0.3f, explosionVolume = 1; // 0 to 1
    bool isOnCooldown = false;

    void ResetBox();
    bool Rumbling() const { return ac.IsPlaying(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void WhenSaving() override;

private:
    Ref<Engine::ParticleSystem> Eruption() const;

    OwnSound ac;
    TimedCall reset;
    Held resting;
};

} // namespace Mirrowen::Locations
