/*
 * Two socket events drive one voice: removal starts it and return stops it. The controller of the
 * running voice is kept in ac between them, which is how the return can find and silence it.
 */
#include "locations/preschool/washroom/phone.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolPickUpPhone::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCPreschoolPickUpPhone::HandleReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCPreschoolPickUpPhone::HandleRemovedObject>(this);
}

void MWCPreschoolPickUpPhone::HandleRemovedObject() {
    if (ac)
        ac->Stop();
    ac = PlayOnce(*this, soundOnPickUp);
}

void MWCPreschoolPickUpPhone::HandleReceivedObject() {
    if (ac)
        ac->Stop();
    ac = {};
    // The handler is not told which object came back, so it puts each child of this transform at
    // the rest position.
    for (Engine::Transform* child : GetTransform().Children())
        child->SetLocalPosition(Rest);
}

MW_COMPONENT(MWCPreschoolPickUpPhone, MWBehaviour, soundOnPickUp);

} // namespace Mirrowen::Locations
