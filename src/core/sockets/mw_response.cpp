/*
 * Finds the socket a response listens to and ties its events to the overridable hooks. They go
 * through Relay, which asks at the moment of the event whether the behaviour is enabled, so
 * binding once is enough and switching the behaviour off needs no unbinding.
 */
#include "core/sockets/mw_response.hpp"

#include "core/sockets/i_response.hpp"
#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWResponse, MWBehaviour) {
    type.Field<&MWResponse::eventsObject>("eventsObject");
}

void MWResponse::BindToObject() {
    if (!eventsObject)
        eventsObject = EventRelay::FindSource<IResponse>(Owner());
    constexpr bool S = true;
    using EventRelay::Hook;
    using R = MWResponse;
    using D = Ref<MWDraggableObject>;
    // A source that is no MWSocket, or no source at all, leaves the hooks unbound without an
    // error.
    auto* s = dynamic_cast<MWSocket*>(eventsObject.Get());
    if (!s)
        return;
    Hook<S, &R::Relay<&R::OnBeforeDiscardObject, D>>(s->OnBeforeDiscardObject, this);
    Hook<S, &R::Relay<&R::OnBeforeReceivedObject, D>>(s->OnBeforeReceivedObject, this);
    // This event carries no object, so its hook gets the sender alone.
    Hook<S, &R::Relay<&R::OnBeforeDestroyEvent>>(s->OnDestroyEvent, this);
    Hook<S, &R::Relay<&R::OnDiscardObject, D>>(s->OnDiscardObject, this);
    Hook<S, &R::Relay<&R::OnDraggableOverMe, D, Vec2>>(s->OnDraggableDragOverMe, this);
    Hook<S, &R::Relay<&R::OnDraggableDropOverMe, D, Vec2>>(s->OnDraggableDropOverMe, this);
    Hook<S, &R::Relay<&R::OnDraggableEnterOverMe, D, Vec2>>(s->OnDraggableEnterOverMe, this);
    Hook<S, &R::Relay<&R::OnDraggableExitOverMe, D, Vec2>>(s->OnDraggableExitOverMe, this);
    Hook<S, &R::Relay<&R::OnDraggableHoldOverMe, D, Vec2>>(s->OnDraggableHoldOverMe, this);
    Hook<S, &R::Relay<&R::OnReceivedObject, D>>(s->OnReceivedObject, this);
    Hook<S, &R::Relay<&R::OnRemovedObject, D>>(s->OnRemovedObject, this);
}

MWResponse::operator Ref<MWSocket>() {
    // Goes through GetObject, so a conversion made before binding may itself set eventsObject.
    return GetObject<MWSocket>();
}

} // namespace Mirrowen::Core
