/*
 * Carries a doll or a pet down by moving the socket it sits in from the top to endPoint, then lets
 * it drop. The received event starts YSlide, and rider_ names the one on its way while the ride
 * lasts. Taking the rider off early goes through HandleRemove, which stops the sound and the ride
 * and puts the socket back at the top.
 */
#include "locations/hotel/pool/water_slide.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

void MWCSlide::WhenStarted() {
    socket = GetInChildren<MWSocket>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCSlide::HandleRecieve>(this);
    socket->OnDiscardObject.Add<&MWCSlide::HandleRemove>(this);
    socket->OnRemovedObject.Add<&MWCSlide::HandleRemove>(this);
    socket->SetLocalPosition({0, 0});
    // A rider already in the socket at start is sent down from here, without waiting for a
    // received event.
    if (socket->GetTransform().ChildCount() > 0)
        if (const Ref<MWDraggableObject> restored = socket->GetInChildren<MWDraggableObject>())
            ride.Restart(this, YSlide(restored));
}

void MWCSlide::HandleRecieve(Ref<MWDraggableObject> draggable) {
    // Anything else the socket takes stays at the top.
    if (draggable->Get<Extensions::MWECharacterController>() || draggable->Get<Extensions::MWEPetController>())
        ride.Restart(this, YSlide(draggable));
}

void MWCSlide::HandleRemove(Ref<MWDraggableObject> draggable) {
    if (aud)
        aud->Stop();
    socket->SetLocalPosition({0, 0});
    // Taken off on the way down, the rider is no longer the slide's to let go.
    if (rider_ && rider_.Get() == draggable.Get()) {
        rider_ = nullptr;
        ride.Stop();
    }
}

Routine MWCSlide::YSlide(Ref<MWDraggableObject> rider) {
    if (!socket)
        co_return;
    if (rider->Get<Extensions::MWECharacterController>())
        offset = {0, 0};
    else if (rider->Get<Extensions::MWEPetController>())
        offset = petOffset;
    rider_ = rider;
    float p = 0;
    aud = PlayOnce(*this, slideSound);
    while (p < 1) {
        p = std::clamp(p + Engine::DeltaTime() * slideSpeed, 0.f, 1.f);
        // With endPoint (4, -6) and an offset of (0, 0.5) the socket is at (2, -2.5) halfway. A
        // slideSpeed of 0.5 makes the ride last two seconds.
        socket->SetLocalPosition(offset + endPoint * p);
        co_await NextFrame();
    }
    co_await NextFrame();
    // Cleared before the Remove below, so that a HandleRemove it sets off finds no rider and does
    // not stop this routine before the rider has been let go.
    rider_ = nullptr;
    if (!rider)
        co_return;
    rider->SetSortingOrder(ReleasedOrder);
    socket->Remove(*rider);
    // The rider leaves the sitting or sliding look behind before physics takes over and the drop
    // begins.
    if (const Ref<Extensions::MWECharacterController> character = rider->Get<Extensions::MWECharacterController>())
        character->ChangeToStanding();
    else if (const Ref<Extensions::MWEPetController> pet = rider->Get<Extensions::MWEPetController>())
        pet->ChangeToStanding();
    if (const Ref<Core::MWPhysics> physics = rider->Physics())
        physics->SetKinematic(false);
    rider->BeginDrop();
    // The socket goes back to the top for the next rider.
    socket->SetLocalPosition({0, 0});
}

MW_COMPONENT(MWCSlide, MWBehaviour, endPoint, slideSpeed, slideSound, petOffset);

} // namespace Mirrowen::Locations
