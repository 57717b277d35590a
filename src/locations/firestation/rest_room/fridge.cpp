/*
 * Runs the water for a tap when a cup is in place, and ends it by a timer or by the cup's removal.
 * Both ends go through StopWater, which drops the timer, gives the collider back and clears isOn,
 * so anything new that starts with the pouring should be undone there.
 */
#include "locations/firestation/rest_room/fridge.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/cup.hpp"

namespace Mirrowen::Locations {

void MWCFireStationFridgeCreateWater::WhenStarted() {
    waterButton = Get<MWClickableObject>();
    if (socket)
        socket->OnRemovedObject.Add<&MWCFireStationFridgeCreateWater::HandleRemove>(this);
    if (waterButton)
        waterButton->OnPointerDown.Add<&MWCFireStationFridgeCreateWater::HandleOnPointerDown>(this);
}

void MWCFireStationFridgeCreateWater::HandleOnPointerDown() {
    // Water is refused while the socket is enabled and active; it has to be switched off, with the
    // cup as its first child.
    if (!socket || (socket->Enabled() && socket->Owner().ActiveInHierarchy()))
        return;
    if (socket->GetTransform().ChildCount() == 0)
        return;
    const Ref<Extensions::MWECup> cup = socket->GetTransform().Child(0)->Owner().Get<Extensions::MWECup>();
    if (!cup)
        return;
    const Ref<Extensions::MWEFoodItem> food = cup->Get<Extensions::MWEFoodItem>();
    // A cup that is also food gets water up to state 2; from state 3 on the tap does nothing.
    if (food && food->currentState > 2)
        return;
    SetCollider(false);
    cup->SetEnabled(true);
    stopWater.Cancel();
    stopWater = After(*this, 3, &MWCFireStationFridgeCreateWater::StopWater);
    isOn = true;
    if (ps)
        ps->Play();
    if (ac)
        ac->Play();
}

void MWCFireStationFridgeCreateWater::StopWater() {
    // Needed when the cup leaves early: after one second, the call still due two seconds later
    // would otherwise cut into a newer pouring.
    stopWater.Cancel();
    SetCollider(true);
    isOn = false;
    if (ps)
        ps->Stop();
}

void MWCFireStationFridgeCreateWater::HandleRemove() {
    SetCollider(true);
    StopWater();
}

MW_COMPONENT(MWCFireStationFridgeCreateWater, MWBehaviour, ps, socket, ac, isOn);

} // namespace Mirrowen::Locations
