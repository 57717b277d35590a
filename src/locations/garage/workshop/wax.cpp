/*
 * Rubs scratches away with the wax and looks after its resting place. A drag event probes the same
 * layer as the tester, through the same ProbeCar and Hit, and a scratch found there gets one call
 * to Fade. The shelf listens to its socket and switches a box collider off when the wax arrives
 * and on when it leaves.
 */
#include "locations/garage/workshop/wax.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/garage/car/scratch.hpp"
#include "locations/garage/workshop/tester.hpp"

namespace Mirrowen::Locations {

void MWCGarageWax::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    glassSoundCtrl = BorrowSound(*this, glassSound, {.keep = true, .at = this});
    if (draggable)
        draggable->OnPointerDrag.Add<&MWCGarageWax::Rubbed>(this);
}

void MWCGarageWax::Rubbed(Vec2 position) {
    hit = ProbeCar(position);
    if (!Hit(hit)) {
        if (glassSoundCtrl)
            glassSoundCtrl->Stop();
        return;
    }
    if (hit.collider->Owner().Name() != "ScrechPolygon")
        return;
    // Asked first, so that a stroke of many drag events does not start the clip over at each one.
    if (glassSoundCtrl && !glassSoundCtrl->IsPlaying())
        glassSoundCtrl->Play();
    if (Ref<MWCGarageScrech> scratch = hit.collider->Owner().Get<MWCGarageScrech>())
        scratch->Fade();
}

void MWCGarageWaxSocket::WhenStarted() {
    socket1 = Get<MWSocket>();
    if (socket1) {
        socket1->OnReceivedObject.Add<&MWCGarageWaxSocket::Received>(this);
        socket1->OnRemovedObject.Add<&MWCGarageWaxSocket::Removed>(this);
        // The wax the room starts with, or a load brings back, already rests here.
        if (socket1->FirstChild())
            Received();
    }
}

// Runs from WhenStarted as well as from the socket's event; it sets a state and does not toggle
// it, so a second call changes nothing.
void MWCGarageWaxSocket::Received() {
    if (bc2d)
        bc2d->SetEnabled(false);
}

void MWCGarageWaxSocket::Removed() {
    if (bc2d)
        bc2d->SetEnabled(true);
}

MW_COMPONENT(MWCGarageWax, MWBehaviour, draggable, glassSound);
MW_COMPONENT(MWCGarageWaxSocket, MWBehaviour, socket1, bc2d);

} // namespace Mirrowen::Locations
