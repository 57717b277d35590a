// A patch of dust that a feather duster wipes away: it fades out, stays gone for respawnTimer seconds and grows
// back. While it is gone or growing its collider is off, so the duster cannot find it until it is fully back. An
// infinite patch never goes. A patch found without its collider when it starts (saved while gone) grows back 1 s
// later.
#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDust : public MWBehaviour {
public:
    float respawnTimer = 5;
    bool infinite = false;
    float speed = 5;
    Ref<Engine::BoxCollider2D> box;
    Ref<Engine::SpriteRenderer> sprite;
    Ref<Engine::ParticleSystem> dustParticle;

    void Dust();
    void Respawn();
    bool IsPresent() const { return box && box->Enabled(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDust);
    Routine YFadeOut();
    Routine YRegrow();
    void SetAlpha(float a);
    RoutineSlot change;
};

} // namespace Mirrowen::Extensions
