#include "locations/police/garage/plate_fixer.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPolicePlateFixer::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCPolicePlateFixer::OnReceivedObject>(this);
    // A plate that a restart finds in its place is screwed on as it was.
    if (Ref<MWDraggableObject> plate = Get<MWDraggableObject>(); plate && socket->Contains(*plate))
        OnReceivedObject(plate);
}

void MWCPolicePlateFixer::OnReceivedObject(Ref<MWDraggableObject> draggable) {
    // Only the plate itself is screwed on; whatever else the place holds stays free.
    if (&draggable->Owner() != &Owner())
        return;
    // The collider a finger takes it by goes off, so that no finger takes it again.
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        if (Ref<Engine::Collider2D> touch = physics->DraggableCollider())
            touch->SetEnabled(false);
}

MW_REGISTER(MWCPolicePlateFixer, MWBehaviour) {
    MW_FIELDS(MWCPolicePlateFixer, socket)
}

} // namespace Mirrowen::Locations
