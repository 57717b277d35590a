/*
 * Looks the target up again each frame and copies its position, then its rotation; scale is left
 * alone. While the reference yields no transform, the object stays where it last was.
 */
#include "extensions/toolkit/follows_another.hpp"

#include <string>

#include "engine/render/line_renderer.hpp"
#include "engine/time/global_scheduler.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

void MWEFollowing::EachFrame() {
    Ref<Engine::Transform> target = followGameObject.GetTarget<Engine::Transform>();
    if (!target)
        return;
    GetTransform().SetPosition(target->Position());
    GetTransform().SetRotation(target->Rotation());
}
MW_REGISTER(MWEFollowing, Core::MWBehaviour) {
    type.Field<&MWEFollowing::followGameObject>("followGameObject");
}

} // namespace Mirrowen::Extensions
