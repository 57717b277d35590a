// A tap burst that always comes out of the same place on its thing (a lamp's bulb, a balloon's top), however the
// thing is pressed: it may rest for a while after each press, out of reach of fingers, and may clear its earlier
// burst first. A burst that ends stops making sparkles and goes a moment later, once the last ones have faded.
#pragma once

#include <vector>

#include "engine/physics/hold.hpp"
#include "extensions/effects/burst_when_tapped.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallOnClickStaticParticleSystem : public Extensions::MWEOnClickParticleSystem {
public:
    Vec3 psLocalPosition;
    float scale = 1;
    float cooldown = 0;
    float stopDuration = 0;
    bool onCooldown = false; // a rest runs; never saved, as the rest is not
    bool setCollider = false;
    bool destroyOtherParticles = false;

    void MWCMallOnClickStaticParticleSystem_OnCreateParticleSystem(Ref<Engine::SceneObject> created);
    void BasePointerDown(Ref<MWBehaviour> sender, Vec2 position);
    void ResetCooldown();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void DestroyCreatedPs(Ref<Engine::SceneObject> createdPs, float delay) override;

private:
    Routine Reset();
    Routine StopThenDestroy(Ref<Engine::SceneObject> createdPs, float delay);
    std::vector<Engine::Held> untouchable;
};

} // namespace Mirrowen::Locations
