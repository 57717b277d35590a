/*
 * Moves flags up and down the pole with pairs of tweens: the start of each climb or descent sets
 * off a change of scale of the same length, so both end together. The index is the only state that
 * changes, and it names the flag that is up.
 */
#include "locations/beach/beach/flag.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCBeachFlag::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCBeachFlag::HandleOnPointerUp>(this);
    RiseFlag(Flag(flagIndex));
}

// An index outside the list gives no flag, and Hoist then does nothing.
Ref<Engine::SceneObject> MWCBeachFlag::Flag(int i) const {
    return i >= 0 && i < static_cast<int>(flags.size()) ? flags[i] : Ref<Engine::SceneObject>();
}

void MWCBeachFlag::RiseFlag(Ref<Engine::SceneObject> flag) {
    Hoist(flag, topPos, {1, 1, 1});
}

void MWCBeachFlag::LowerFlag(Ref<Engine::SceneObject> flag) {
    Hoist(flag, bottomPos, {0, 0, 0});
}

void MWCBeachFlag::ExpandFlag(Ref<Engine::SceneObject> flag) {
    Unfold(flag, {1, 1, 1});
}

void MWCBeachFlag::ShrinkFlag(Ref<Engine::SceneObject> flag) {
    Unfold(flag, {0, 0, 0});
}

void MWCBeachFlag::Hoist(Ref<Engine::SceneObject> flag, float height, Vec3 scale) {
    if (!flag)
        return;
    // The flag folds up or out while it moves.
    Tween::Move(*flag, {0, height, 0}, MOVE_TIME)
        .Local()
        .Axes(Engine::Axes::Y)
        .Ease(Engine::Ease::Linear)
        .OnStart([flag, scale] { Unfold(flag, scale); });
}

void MWCBeachFlag::Unfold(Ref<Engine::SceneObject> flag, Vec3 scale) {
    if (flag)
        Tween::Scale(*flag, scale, MOVE_TIME).Local().Ease(Engine::Ease::Linear);
}

void MWCBeachFlag::HandleOnPointerUp() {
    if (flags.empty())
        return;
    LowerFlag(Flag(flagIndex));
    // The index changes between the two calls, so the old flag is lowered and the new one raised.
    // With three flags it runs 0, 1, 2 and back to 0.
    flagIndex = flagIndex + 1 < static_cast<int>(flags.size()) ? flagIndex + 1 : 0;
    RiseFlag(Flag(flagIndex));
}

MW_COMPONENT(MWCBeachFlag, MWBehaviour, flags, flagIndex, topPos, bottomPos);

} // namespace Mirrowen::Locations
