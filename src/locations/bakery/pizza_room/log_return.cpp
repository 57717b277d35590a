#include "locations/bakery/pizza_room/log_return.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"

namespace Mirrowen::Locations {

void MWCPizzaLogDestroyer::WhenCreated() {
    if (Ref<MWSocket> socket = GetObject<MWSocket>())
        socket->draggableIgnoreInterogations.Add<&MWCPizzaLogDestroyer::Refuses>(this);
}

bool MWCPizzaLogDestroyer::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || draggable->Owner().Name().find("Log") == std::string::npos;
}

// The pile would count a returned log as missing for a while: it counts this one back at once.
void MWCPizzaLogDestroyer::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    const float delay = spawner ? spawner->delay : 0;
    if (spawner)
        spawner->delay = 0;
    draggable->DestroyMe();
    if (spawner)
        spawner->delay = delay;
}

MW_COMPONENT(MWCPizzaLogDestroyer, MWResponse, spawner);

} // namespace Mirrowen::Locations
