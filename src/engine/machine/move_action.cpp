/*
 * Moves an object to a point or by an offset, in local or world space, either through a tween or
 * at once in Land.
 */
#include "engine/machine/actions.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(MoveAction, TweenAction, to, relative, local);

Vec3 MoveAction::Destination(const SceneObject& o) const {
    const Transform& t = o.GetTransform();
    // From (1, 2, 0) with `to` (3, 0, 0), relative gives (4, 2, 0).
    return relative ? (local ? t.LocalPosition() : t.Position()) + to : to;
}

Tween MoveAction::Begin(SceneObject& o) {
    // The destination is worked out in the space that `local` selects, so the tween must get the
    // same flag.
    return Tween::Move(o, Destination(o), seconds).Local(local);
}

void MoveAction::Land(SceneObject& o) {
    if (local)
        o.GetTransform().SetLocalPosition(Destination(o));
    else
        o.GetTransform().SetPosition(Destination(o));
}

} // namespace Mirrowen::Engine
