/*
 * Scales an object to a size or by a factor, through a tween or at once in Land.
 */
#include "engine/machine/actions.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(ScaleAction, TweenAction, to, relative);

Tween ScaleAction::Begin(SceneObject& o) {
    return relative ? Tween::ScaleBy(o, to, seconds) : Tween::Scale(o, to, seconds);
}

void ScaleAction::Land(SceneObject& o) {
    const Vec3 s = o.GetTransform().LocalScale();
    // Relative multiplies part by part: (2, 2, 1) by (1.5, 1, 1) gives (3, 2, 1).
    o.GetTransform().SetLocalScale(relative ? Vec3{s.x * to.x, s.y * to.y, s.z * to.z} : to);
}

} // namespace Mirrowen::Engine
