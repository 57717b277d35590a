// The hydrant with several caps: each tap opens or shuts one cap drawn at random and shuts the others, so that at
// most one sprays; every cap has its own water and puddle. Taps come at most once a cooldown.
#pragma once

#include <vector>

#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreHydrantPuddles : public MWInteractive {
public:
    struct HydrantParts {
        Ref<Engine::SceneObject> cap;
        Ref<Extensions::MWEInstantiateParticleSystem> particleParent;
        Ref<Engine::SpriteRenderer> puddle;
        float rotation = 0; // the cap's angle when open
        bool isOpened = false;
        bool puddleIsOn = false;
    };

    Ref<Engine::AudioClip> hydrantOpens, hydrantLoop;
    float cooldown = 1.5f;
    std::vector<HydrantParts> parts;

    void ResetCooldown() { isInCooldown = false; }
    bool IsTurning(std::size_t i) const { return i < caps.size() && caps[i].hasStarted.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    // What a cap has while the game runs.
    struct Running {
        RoutineSlot hasStarted;
        Ref<MWAudioController> tempSound;
        RoutineSlot puddleFade;
    };
    void StopCap(std::size_t i);
    bool OtherOpen(std::size_t i) const;
    Routine RotateHydrant(std::size_t i);
    Routine FadeInOutPuddle(std::size_t i, bool in);

    bool isInCooldown = false;
    int lastRand = 0;
    std::vector<Running> caps;
};

} // namespace Mirrowen::Locations
