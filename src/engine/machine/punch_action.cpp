/*
 * Builds a punch tween of the chosen kind from the action's `amount` and `seconds`. The names
 * registered for PunchKind are the ones reflection knows its values by.
 */
#include "engine/machine/actions.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(PunchKind, NoBase) {
    type.Values({{"Scale", PunchKind::Scale}, {"Position", PunchKind::Position}, {"Rotation", PunchKind::Rotation}});
}

MW_COMPONENT(PunchAction, TweenAction, kind, amount);

Tween PunchAction::Begin(SceneObject& o) {
    switch (kind) {
    case PunchKind::Position:
        return Tween::PunchPosition(o, amount, seconds);
    case PunchKind::Rotation:
        return Tween::PunchRotation(o, amount, seconds);
    case PunchKind::Scale:
        // Scale leaves the switch for the return below, which also serves a value outside the
        // enumerators.
        break;
    }
    return Tween::PunchScale(o, amount, seconds);
}

} // namespace Mirrowen::Engine
