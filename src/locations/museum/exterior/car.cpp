#include "locations/museum/exterior/car.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumCar::WhenStarted() {
    if (taxiDoor)
        taxiDoor->OnPointerDown.Add<&MWCMuseumCar::DoorTapped>(this);
}

// The door turns the seat's touch area the other way round, whatever it was.
void MWCMuseumCar::DoorTapped() {
    isOpened = !isOpened;
    if (socket)
        if (Ref<Engine::BoxCollider2D> seat = socket->Get<Engine::BoxCollider2D>())
            seat->SetEnabled(!seat->Enabled());
}

MW_COMPONENT(MWCMuseumCar, MWBehaviour, taxiDoor, socket, isOpened);

} // namespace Mirrowen::Locations
