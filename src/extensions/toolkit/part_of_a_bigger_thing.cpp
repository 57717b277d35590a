// A part of a bigger carried thing that passes everything that happens to it on to that thing: the handle of a
// pram, the string of a kite. The target is the one set, or else whatever sits in the first socket below.
#include "core/clicking/mw_interactive.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Core::MWHovering;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

// Overrides the interaction hooks and calls the matching Simulate function on another draggable.
// The path is the same for each event: Target picks the receiver, then the call goes out with this
// part as the sender in place of the original one. Without a receiver the event is dropped.
class MWEForwardDraggableEvents : public Core::MWInteractive {
public:
    Ref<MWDraggableObject> simulationTarget;
    Ref<MWSocket> socket;
    // Target sets this anew at each event, also to null, so it is not a lasting link.
    Ref<MWDraggableObject> draggable; // the target of the last forwarded event

protected:
    void WhenStarted() override {
        // The socket is only searched for when no fixed target is set, and the result replaces a
        // socket set beforehand.
        if (!simulationTarget)
            socket = GetInChildren<MWSocket>(true);
    }

    // The pointer position is handed on unchanged, so the receiver gets the point where this part
    // was touched.
    void OnPointerUp(Ref<MWBehaviour>, Vec2 p) override { Pass<&MWDraggableObject::SimulateOnPointerUp>(p); }
    void OnPointerDown(Ref<MWBehaviour>, Vec2 p) override { Pass<&MWDraggableObject::SimulateOnPointerDown>(p); }
    void OnPointerHold(Ref<MWBehaviour>, Vec2 p) override { Pass<&MWDraggableObject::SimulateOnPointerHold>(p); }
    void OnPointerDrag(Ref<MWBehaviour>, Vec2 p) override { Pass<&MWDraggableObject::SimulateOnPointerDrag>(p); }
    void OnTapped(Ref<MWBehaviour>, Vec2 p) override { Pass<&MWDraggableObject::SimulateOnTapped>(p); }
    // The socket passed on is the one this part is over, not the one in the socket field that may
    // hold the receiver.
    void OnOverSocketUp(Ref<MWBehaviour>, Ref<MWSocket> s) override {
        Pass<&MWDraggableObject::SimulateOnOverSocketUp>(s);
    }
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> s) override {
        Pass<&MWDraggableObject::SimulateOnOverSocketRecieve>(s);
    }
    void OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> s) override {
        Pass<&MWDraggableObject::SimulateOnOverSocketHold>(s);
    }
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> s) override {
        Pass<&MWDraggableObject::SimulateOnOverSocketExit>(s);
    }
    void OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> s) override {
        Pass<&MWDraggableObject::SimulateOnOverSocketEnter>(s);
    }
    void OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket> s) override {
        Pass<&MWDraggableObject::SimulateOnOverSocketDrag>(s);
    }
    // This reports that the part itself left a socket; it does not take the receiver out of its
    // own.
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> s) override {
        Pass<&MWDraggableObject::SimulateOnRemovedFromSocket>(s);
    }
    void OnOverHoverUp(Ref<MWBehaviour>, Ref<MWHovering> h) override {
        Pass<&MWDraggableObject::SimulateOnOverHoverUp>(h);
    }
    void OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> h) override {
        Pass<&MWDraggableObject::SimulateOnOverHoverHold>(h);
    }
    void OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering> h) override {
        Pass<&MWDraggableObject::SimulateOnOverHoverExit>(h);
    }
    void OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering> h) override {
        Pass<&MWDraggableObject::SimulateOnOverHoverEnter>(h);
    }
    void OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering> h) override {
        Pass<&MWDraggableObject::SimulateOnOverHoverDrag>(h);
    }
    void OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D& c) override {
        Pass<&MWDraggableObject::SimulateOnGroundDroped>(c);
    }
    void OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D> c) override {
        Pass<&MWDraggableObject::SimulateOnGroundPlaced>(c);
    }
    void OnAir(Ref<MWBehaviour>) override {
        // This event has no argument, and Pass needs one, so the same two steps are written out
        // here.
        if (Target())
            MWDraggableObject::SimulateOnAir(*draggable, Ref<MWBehaviour>(this));
    }

private:
    MW_REFLECTED(MWEForwardDraggableEvents);

    bool Target() {
        // A fixed target wins over the socket. Otherwise the socket's first child is read at each
        // event, so after one thing is swapped for another, the next event goes to the new one.
        draggable = simulationTarget ? simulationTarget : socket ? socket->FirstChild() : nullptr;
        return static_cast<bool>(draggable);
    }
    // Simulate is fixed at compile time, so each override names its function and the argument type
    // follows from the call. Target has to run first, as it fills the draggable that is
    // dereferenced here.
    template <auto Simulate, class A>
    void Pass(const A& a) {
        if (Target())
            Simulate(*draggable, Ref<MWBehaviour>(this), a);
    }
};

MW_REGISTER(MWEForwardDraggableEvents, Core::MWInteractive) {
    // draggable is left out of the fields because it is worked out again at each event.
    MW_FIELDS(MWEForwardDraggableEvents, simulationTarget, socket)
}

} // namespace Mirrowen::Extensions
