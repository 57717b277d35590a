/*
 * Swaps variants by moving them, not by switching them on and off: a pick, made at the start and
 * at each press, sends every child to local height 1000 and then brings one drawn child back to
 * the group's origin.
 */
#include "extensions/effects/random_variant.hpp"

#include "engine/math/random.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEEnableRandomObject::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    Pick();
}

void MWEEnableRandomObject::Pick() {
    Ref<Engine::Transform> group = enableChild.GetTarget<Engine::Transform>();
    if (!group)
        return;
    for (Engine::Transform* child : group->Children())
        child->SetLocalPosition({0, 1000, 0});
    if (group->ChildCount() == 0)
        return;
    group->Child(Engine::GameRandom().Range(0, group->ChildCount()))->SetLocalPosition({0, 0, 0});
}

MW_REGISTER(MWEEnableRandomObject, Core::MWInteractive) {
    type.Field<&MWEEnableRandomObject::enableChild>("enableChild");
}

} // namespace Mirrowen::Extensions
