/*
 * Starts one timer per item, each with its own random delay, so items can appear in an order other
 * than that of the list.
 */
#include "locations/house/yard/appear_one_by_one.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeInvokeEnable::WhenStarted() {
    // Empty entries are skipped. With time {1, 3}, each delay is drawn between 1 and 3 seconds.
    for (const Ref<Engine::SceneObject>& item : items)
        if (item)
            Engine::StartRoutine(*this, EnableAfter(item, Engine::GameRandom().Range(time.x, time.y)));
}

Engine::Routine MWCHomeInvokeEnable::EnableAfter(Ref<Engine::SceneObject> item, float seconds) {
    co_await Engine::Seconds(seconds);
    // Checked again because the item may have gone during the wait.
    if (item)
        item->SetActive(true);
}

MW_COMPONENT(MWCHomeInvokeEnable, MWBehaviour, items, time);

} // namespace Mirrowen::Locations
