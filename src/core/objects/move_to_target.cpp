/*
 * Each frame either reports arrival or moves one step straight towards the target, never both, so
 * arrival is raised at the earliest in the frame after the last step.
 */
#include "core/objects/move_to_target.hpp"

#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

void MoveToTarget::EachFrame() {
    const Vec3 at = WorldPosition3();
    // Only x and y decide arrival, so a remaining difference in z is left as it is.
    if (Distance(Vec2{at.x, at.y}, Vec2{TargetPosition.x, TargetPosition.y}) < 0.0015f) {
        if (ReachedTarget.HasHandlers())
            ReachedTarget.Raise();
        return;
    }
    const Vec3 to = TargetPosition - at;
    const float distance = to.Magnitude();
    const float step = MoveSpeed * Engine::DeltaTime();
    // The last step lands exactly on the target instead of passing it. With 0.5 to go and a step
    // of 0.2, the object covers 0.4 of the way. The check above keeps the distance over zero, so
    // the division holds.
    GetTransform().SetPosition(distance <= step ? TargetPosition : at + to * (step / distance));
}

MW_REGISTER(MoveToTarget, MWBehaviour) {
    type.Fields<&MoveToTarget::TargetPosition, &MoveToTarget::MoveSpeed>("TargetPosition", "MoveSpeed");
    type.Event<&MoveToTarget::ReachedTarget>("ReachedTarget");
}

} // namespace Mirrowen::Core
