/*
 * Counts tyres by listening to the two wheel sockets and passes the changes on as events. The
 * count moves before the event fires, so a listener reads the new value. SetTireBlock works apart
 * from the count: it asks the sockets what they hold at that moment.
 */
#include "locations/garage/car/tyre_counter.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/garage/car/car.hpp"

namespace Mirrowen::Locations {

void MWCGarageCarTiresNew::WhenStarted() {
    for (const Ref<MWSocket>& s : {tireSocketFront, tireSocketBack}) {
        if (!s)
            continue;
        s->OnReceivedObject.Add<&MWCGarageCarTiresNew::Received>(this);
        s->OnRemovedObject.Add<&MWCGarageCarTiresNew::Removed>(this);
    }
}

void MWCGarageCarTiresNew::Received() {
    // The count stops at two; a tyre received when it is already two fires the event again without
    // raising it.
    if (tireCounter <= 1)
        ++tireCounter;
    if (tireCounter == 2)
        tireReceivedEvent();
}

void MWCGarageCarTiresNew::Removed() {
    --tireCounter;
    tireRemovedEvent();
}

void MWCGarageCarTiresNew::SetTireBlock(bool value) {
    // Looked up at each call because tyres come and go; an empty socket gives an empty reference,
    // which the loop below skips.
    auto physicsIn = [](const Ref<MWSocket>& s) {
        Ref<MWDraggableObject> tyre = s ? s->FirstChild() : Ref<MWDraggableObject>();
        return tyre ? tyre->Get<Core::MWPhysics>() : Ref<Core::MWPhysics>();
    };
    backTirePhysics = physicsIn(tireSocketBack);
    frontTirePhysics = physicsIn(tireSocketFront);
    for (const Ref<Core::MWPhysics>& p : {backTirePhysics, frontTirePhysics})
        if (p)
            if (Ref<Engine::Collider2D> c = p->DraggableCollider())
                c->SetEnabled(!value);
    // The car's own hold on its wheels follows the block, so that unblocked tyres can be taken off.
    if (Ref<MWCGarageCarTire> car = Get<MWCGarageCarTire>())
        car->SetWheelsInReach(!value);
}

MW_COMPONENT(MWCGarageCarTiresNew, MWBehaviour, tireSocketFront, tireSocketBack, tireCounter);

} // namespace Mirrowen::Locations
