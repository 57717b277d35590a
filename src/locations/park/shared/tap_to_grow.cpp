/*
 * Puts a cooldown and a change of direction in front of the base class's scaling. A press and an
 * object received by the additional socket both go through OnPointerDown to Scale, where the time
 * check decides whether the tap counts.
 */
#include "locations/park/shared/tap_to_grow.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1OnClickScale::AfterLoad() {
    // Small again; which way the next tap goes is kept.
    if (scalable)
        scalable->GetTransform().SetLocalScale({intervall.x, intervall.x, intervall.x});
    if (Ref<MWSocket> socket = additionalRSocket.GetTarget<MWSocket>()) {
        // This runs at start and after every load; removing first keeps a single subscription, so
        // that one received object counts as one tap.
        socket->OnReceivedObject.Remove<&MWCBrisko1OnClickScale::HandleSocketReceived>(this);
        socket->OnReceivedObject.Add<&MWCBrisko1OnClickScale::HandleSocketReceived>(this);
    }
}

void MWCBrisko1OnClickScale::HandleSocketReceived(Ref<MWDraggableObject> object) {
    if (socketIsActive)
        OnPointerDown(Ref<MWBehaviour>(this), object->WorldPosition());
}

void MWCBrisko1OnClickScale::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    StopAllRoutines();
    Scale();
}

void MWCBrisko1OnClickScale::Scale() {
    const auto now = static_cast<float>(Engine::Now().time);
    // With a cooldown of 2, a tap taken at 10 sets the lock to 12: taps at 11 and at exactly 12
    // are ignored, one at 12.1 is taken.
    if (now <= unlockTime)
        return;
    unlockTime = now + cooldown;
    // The direction turns only after the time check, so ignored taps do not upset the alternation.
    increase = !increase;
    MWCHomeOnClickScale::Scale();
}

MW_REGISTER(MWCBrisko1OnClickScale, MWCHomeOnClickScale) {
    type.Fields<&MWCBrisko1OnClickScale::cooldown, &MWCBrisko1OnClickScale::additionalRSocket,
                &MWCBrisko1OnClickScale::socketIsActive>("cooldown", "additionalRSocket", "socketIsActive");
    type.Field<&MWCBrisko1OnClickScale::unlockTime>("unlockTime").NotStored();
}

} // namespace Mirrowen::Locations
