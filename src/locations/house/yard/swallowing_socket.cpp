/*
 * Whatever the socket reports as received is handed to a routine that, at the end of the frame,
 * takes it out of the socket and calls DestroyMe on it.
 */
#include "locations/house/yard/swallowing_socket.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

void MWCHomeDestroySocket::WhenStarted() {
    if (Fill(mySocket))
        mySocket->OnReceivedObject.Add<&MWCHomeDestroySocket::MySocket_OnReceivedObject>(this);
}

void MWCHomeDestroySocket::MySocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable)
        Engine::StartRoutine(*this, MyReceive(draggable));
}

Engine::Routine MWCHomeDestroySocket::MyReceive(Ref<MWDraggableObject> draggable) {
    // The socket finishes its own receive first.
    co_await Engine::EndOfFrame();
    // Either may have gone during the wait, so both are checked here even though the handler has
    // already tested the thing.
    if (!draggable || !mySocket)
        co_return;
    // Out of the socket first, so that the socket does not go on holding a thing that is being
    // destroyed.
    mySocket->Remove(*draggable);
    draggable->DestroyMe();
}

MW_REGISTER(MWCHomeDestroySocket, MWBehaviour) {}

} // namespace Mirrowen::Locations
