/*
 * Runs a single routine that deals with the holders one after another, each with its own short
 * wait, and then destroys this component. The state of a holder and its doll is saved before the
 * wait and put back after it.
 */
#include "locations/hauntedhouse/dolls_room/doll_holders.hpp"

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/crafts/sewing_machine.hpp"

namespace Mirrowen::Locations {

Routine MWCHaunteHouseDollsCorrectRespawnPos::Fix() {
    co_await Seconds(START_DELAY);
    const std::vector<Ref<Extensions::MWESewingDoll>> holders =
        Owner().GetAllInChildren<Extensions::MWESewingDoll>(true);
    for (const Ref<Extensions::MWESewingDoll>& holder : holders) {
        if (!holder || !holder->doll)
            continue;
        const Ref<MWDraggableObject> doll = holder->doll;
        Engine::SceneObject& place = holder->Owner();
        const bool wasActive = place.ActiveSelf(), dollShown = doll->Owner().ActiveSelf();
        const Vec3 at = doll->GetTransform().LocalPosition();
        place.SetActive(true);
        // Only x changes: a doll at local (0.4, 1, 0) waits at (0, 1, 0). She is moved before she
        // is activated, so she comes out already in place.
        doll->GetTransform().SetLocalPosition({0, at.y, at.z});
        doll->Owner().SetActive(true);
        co_await Seconds(SHOWN_FOR);
        // Either may have been destroyed during the wait. place refers to the holder's owner, so
        // it may be used again only after this check.
        if (!doll || !holder)
            continue;
        doll->Owner().SetActive(false);
        doll->GetTransform().SetLocalPosition(at);
        place.SetActive(wasActive);
        // A doll out already stays out where it was.
        doll->Owner().SetActive(dollShown);
    }
    co_await Seconds(LEAVE_AFTER);
    DestroyMeNow();
}

void MWCHaunteHouseDollsCorrectRespawnPos::DestroyMeNow() {
    Engine::Destroy(*this);
}

MW_REGISTER(MWCHaunteHouseDollsCorrectRespawnPos, MWBehaviour) {
    type.Operation<&MWCHaunteHouseDollsCorrectRespawnPos::DestroyMeNow>("DestroyMeNow");
}

} // namespace Mirrowen::Locations
