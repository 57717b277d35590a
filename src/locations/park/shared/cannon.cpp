/*
 * Fires one instance of a template each time the component is enabled, then deactivates its own
 * object. Fire starts the cooldown, creates the shot, places it and pushes its body, with random
 * offsets added to position and force. canFire is the gate between shots: PutOnCooldown closes it
 * and the timed ResetCooldown opens it again.
 */
#include "locations/park/shared/cannon.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
// The offset lies evenly to both sides: a range of 0.5 gives -0.5 to 0.5, and 0 leaves the value
// as set.
float Spread(Engine::Random& random, float range) {
    return random.Range(-range, range);
}
} // namespace

void MWCBrisko1Cannon::Fire() {
    if (prefab && canFire) {
        // The cooldown begins before the shot is created, so it runs even if Instantiate returns
        // nothing.
        PutOnCooldown();
        if (Engine::SceneObject* shot = Engine::SceneObject::Instantiate(*prefab, parent.Get())) {
            Engine::Random& random = Engine::GameRandom();
            const float a = Spread(random, randomPositionRange.x), b = Spread(random, randomPositionRange.y);
            shot->SetActive(true);
            shot->GetTransform().SetLocalPosition({position.x + a, position.y + b, 0});
            const float c = Spread(random, randomForceRange.x), e = Spread(random, randomForceRange.y);
            AddForce(shot->Get<Engine::Rigidbody2D>(), {force.x + c, force.y + e}, mode);
        }
    }
    // Done whether or not a shot was fired; left active, the object would not be enabled anew by
    // the next switch-on.
    SetActive(false);
}

void MWCBrisko1Cannon::AddForce(Ref<Engine::Rigidbody2D> body, Vec2 push, Engine::ForceMode2D how) {
    if (body)
        body->AddForce(push, how);
}

void MWCBrisko1Cannon::PutOnCooldown() {
    canFire = false;
    cooling = After(*this, cooldown, &MWCBrisko1Cannon::ResetCooldown);
}

MW_REGISTER(MWCBrisko1Cannon, MWBehaviour) {
    type.Fields<&MWCBrisko1Cannon::force, &MWCBrisko1Cannon::mode, &MWCBrisko1Cannon::prefab, &MWCBrisko1Cannon::parent,
                &MWCBrisko1Cannon::position, &MWCBrisko1Cannon::randomPositionRange,
                &MWCBrisko1Cannon::randomForceRange, &MWCBrisko1Cannon::cooldown, &MWCBrisko1Cannon::canFire>(
        "force", "mode", "prefab", "parent", "position", "randomPositionRange", "randomForceRange", "cooldown",
        "canFire");
    type.Operation<&MWCBrisko1Cannon::Fire>("Fire");
    type.Operation<&MWCBrisko1Cannon::ResetCooldown>("ResetCooldown");
}

} // namespace Mirrowen::Locations
