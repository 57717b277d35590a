// The base of behaviours that react to what a socket on their own scene object (or the one set in eventsObject)
// receives, lets go of and senses: a bed that tucks in whoever it receives, a bin that rattles when fed. Each socket
// event becomes one overridable hook, called only while the behaviour is enabled, with the socket as the sender.
#pragma once

#include "core/objects/event_relay.hpp"
#include "core/sockets/i_response.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

class MWResponse : public MWBehaviour {
public:
    // The socket listened to: a component implementing IResponse; found on the object at creation when not set.
    Ref<MWBehaviour> eventsObject;

    // The socket as a T, looked up on the scene object first when none is bound yet; one of another type throws.
    template <class T = MWBehaviour>
    Ref<T> GetObject() {
        if (!eventsObject)
            eventsObject = EventRelay::FindSource<IResponse>(Owner());
        return EventRelay::SourceAs<T>(eventsObject, "socket");
    }
    template <class T>
    void FillInteractiveObject(Ref<T>& out) const {
        out = EventRelay::SourceAs<T>(eventsObject, "socket");
    }
    operator Ref<MWSocket>();

protected:
    // Binds the hooks before the creation hook, so subclasses override WhenCreated freely. The socket's events
    // forget this behaviour by themselves when it is destroyed.
    void BindToObject() override;

    virtual void OnBeforeDiscardObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {}
    // A hook may refuse the object by taking it out of the socket's list.
    virtual void OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {}
    // The socket is being taken out of play.
    virtual void OnBeforeDestroyEvent(Ref<MWBehaviour>) {}
    virtual void OnDiscardObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {}
    virtual void OnDraggableOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) {}
    virtual void OnDraggableDropOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) {}
    virtual void OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) {}
    virtual void OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) {}
    virtual void OnDraggableHoldOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) {}
    virtual void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {}
    virtual void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {}

private:
    MW_REFLECTED(MWResponse);
    template <auto Hook, class... A>
    void Relay(Ref<MWBehaviour> sender, A... a) {
        if (Enabled())
            (this->*Hook)(sender, a...);
    }
};

} // namespace Mirrowen::Core
