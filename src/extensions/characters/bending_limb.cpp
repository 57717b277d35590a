/*
 * Turns two joints so that the end of a chain of two segments lands on a target. MoveBones fetches
 * the target and the child joint through cached lookups, solves the two angles and, when allowed,
 * writes them as local z rotations. UpdateBones runs at start and refreshes the target pointer, so
 * it is the call to make after RtargetPos is given another object.
 */
#include "extensions/characters/bending_limb.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float LimbDegreesPerRadian = 57.29578f;

float LimbAngleZ(const Engine::Transform& t) {
    return t.LocalEulerAngles().z;
}

void SetLimbAngleZ(Engine::Transform& t, float degrees) {
    t.SetLocalRotation(Engine::Quat::Euler(0, 0, degrees));
}

} // namespace

Engine::Transform* MWEInverseKinematic::TargetPos() {
    if (!targetPos && RtargetPos.IsAssigned())
        targetPos = &RtargetPos.Target()->GetTransform();
    if (targetPos && !RtargetPos.IsAssigned())
        targetPos = nullptr; // the target is gone
    return targetPos;
}

Engine::Transform* MWEInverseKinematic::Firstchild() {
    // A failed lookup is not remembered, so a child added later is found by the next call.
    if (!firstChild) {
        if (GetTransform().ChildCount() == 0) {
            Engine::LogError("{} has no children", Owner().Name());
            return nullptr;
        }
        firstChild = GetTransform().Child(0);
    }
    return firstChild;
}

void MWEInverseKinematic::UpdateBones() {
    if (RtargetPos.IsAssigned())
        targetPos = &RtargetPos.Target()->GetTransform();
    Engine::Transform* child = Firstchild();
    if (!child)
        return;
    // The rest pose is touched and given back: the angles end as they began.
    const float upper = LimbAngleZ(GetTransform()), lower = LimbAngleZ(*child);
    SetLimbAngleZ(GetTransform(), invert ? 180.f : 0.f);
    SetLimbAngleZ(*child, 0);
    SetLimbAngleZ(GetTransform(), upper);
    SetLimbAngleZ(*child, lower);
}

void MWEInverseKinematic::MoveBones() {
    Engine::Transform* target = TargetPos();
    Engine::Transform* child = Firstchild();
    // Segments of no length have no angles: the limb stays as it is.
    if (!target || !child || d1 == 0 || d2 == 0)
        return;
    const Engine::Vec3 t = target->Position(), o = GetTransform().Position();
    const float x = t.x - o.x, y = t.y - o.y;
    // D is the cosine of the bend. With d1 = d2 = 1 and the target at (1, 1) from the joint, D is
    // 0, theta2 90 degrees, reach and side 1, and theta1 0: the first segment runs to (1, 0), the
    // second up to (1, 1). With invert the angles are 90 and -90.
    const float D = (x * x + y * y - d1 * d1 - d2 * d2) / (2 * d1 * d2);
    outOfRange = std::abs(D) > 1;
    // Without the clamp acos would give NaN out of reach; with it the limb points straight at a
    // target too far away.
    theta2 = std::acos(std::clamp(D, -1.f, 1.f));
    if (invert)
        theta2 = -theta2;
    const float reach = d1 + d2 * std::cos(theta2), side = d2 * std::sin(theta2);
    theta1 = x == 0 && y == 0 ? 0.f : std::atan2(y * reach - x * side, x * reach + y * side);
    // The angles and outOfRange are worked out even while the limb itself is left alone.
    if (!toggleIK)
        return;
    SetLimbAngleZ(GetTransform(), theta1 * LimbDegreesPerRadian);
    SetLimbAngleZ(*child, theta2 * LimbDegreesPerRadian);
}

MW_REGISTER(MWEInverseKinematic, Engine::Behaviour) {
    MW_FIELDS(MWEInverseKinematic, RtargetPos, d1, d2, outOfRange);
    type.Field<&MWEInverseKinematic::invert>("invert");
    type.Field<&MWEInverseKinematic::toggleIK>("toggleIK");
    type.Operation<&MWEInverseKinematic::UpdateBones>("UpdateBones");
    type.Operation<&MWEInverseKinematic::MoveBones>("MoveBones");
}

} // namespace Mirrowen::Extensions
