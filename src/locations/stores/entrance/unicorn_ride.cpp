/*
 * Keeps the ride's two objects, its animation and its tune in step with isOn, which is changed
 * only in Ride. Taps and the saddle's events lead there through StartRide and StopRide, and at the
 * start the registered value of isOn chooses between the two.
 */
#include "locations/stores/entrance/unicorn_ride.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCStoresUnicornRide::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStoresUnicornRide::Tapped>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCStoresUnicornRide::StartRide>(this);
        socket->OnRemovedObject.Add<&MWCStoresUnicornRide::StopRide>(this);
    }
    // The sound is attached before the first StartRide or StopRide, since Ride plays or stops it.
    audContr.Attach(this, loop, {.loop = true, .spatialBlend = 1});
    if (isOn)
        StartRide();
    else
        StopRide();
}

bool MWCStoresUnicornRide::HasRider() const {
    return socket && socket->GetInChildren<Extensions::MWECharacterController>();
}

// With a doll aboard a tap toggles the ride; with none it goes to StopRide, even if the ride
// already stands.
void MWCStoresUnicornRide::Tapped() {
    if (HasRider() && !isOn)
        StartRide();
    else
        StopRide();
}

void MWCStoresUnicornRide::StartRide() {
    Ride(true);
}

void MWCStoresUnicornRide::StopRide() {
    Ride(false);
}

void MWCStoresUnicornRide::Ride(bool going) {
    isOn = going;
    if (on)
        on->SetActive(going);
    if (off)
        off->SetActive(!going);
    if (anim) {
        anim->SetBool("status", going);
        anim->SetTrigger(going ? "Start" : "Default");
    }
    audContr.SetPlaying(going);
}

MW_COMPONENT(MWCStoresUnicornRide, MWBehaviour, on, off, socket, anim, isOn, loop);

} // namespace Mirrowen::Locations
