#include "locations/cinema/projector_room/film_cap.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWEFilmCap::WhenStarted() {
    capSocket = Get<MWSocket>();
    if (capSocket) {
        capSocket->OnReceivedObject.Add<&MWEFilmCap::Received>(this);
        capSocket->OnRemovedObject.Add<&MWEFilmCap::Removed>(this);
    }
    Follow();
}

void MWEFilmCap::WhenLoaded() {
    Follow();
}

// Whether the cap is in its place decides, so a room saved with the cap lifted keeps its film in view.
void MWEFilmCap::Follow() {
    Cover(capSocket && capSocket->Count() > 0);
}

void MWEFilmCap::Cover(bool covered) {
    if (!filmSocket)
        return;
    for (const Ref<MWDraggableObject>& film : filmSocket->DraggablesList())
        if (film)
            film->Owner().SetActive(!covered);
    filmSocket->SetEnabled(!covered);
}

MW_COMPONENT(MWEFilmCap, MWBehaviour, filmSocket);

} // namespace Mirrowen::Locations
