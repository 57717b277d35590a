// A confetti or ball cannon: each time it is switched on it shoots one thing from its template with a push, a little
// off its place and force by chance, and switches itself off again; switched on again within its cooldown it only
// switches itself off.
#pragma once

#include "engine/physics/rigidbody_2d.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1Cannon : public MWBehaviour {
public:
    Vec2 force;
    Engine::ForceMode2D mode = Engine::ForceMode2D::Impulse;
    Ref<Engine::SceneObject> prefab; // holds a 2D body
    Ref<Engine::Transform> parent;
    Vec2 position; // local to parent
    Vec2 randomPositionRange;
    Vec2 randomForceRange;
    float cooldown = 0;
    bool canFire = true;

    void Fire();
    void AddForce(Ref<Engine::Rigidbody2D> body, Vec2 push, Engine::ForceMode2D how);
    void PutOnCooldown();
    void ResetCooldown() { canFire = true; }

protected:
    void WhenEnabled() override { Fire(); }

private:
    TimedCall cooling;
};

} // namespace Mirrowen::Locations
