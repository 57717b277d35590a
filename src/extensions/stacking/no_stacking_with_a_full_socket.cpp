// Ties an item's stacking to a socket of its own: a cup holding a spoon does not stack, and a cup inside a pile
// takes nothing into its socket.
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/r_component.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Extensions {

namespace {
// The referenced component, or, for a reference that a scene wrote as a path to an object, the T on that object.
template <class T>
Ref<T> Resolve(const Core::RComponent& reference) {
    if (Ref<T> t = reference.GetTarget<T>())
        return t;
    const Ref<Engine::Component> c = reference._target;
    return c ? c->Get<T>() : nullptr;
}
} // namespace

class MWEDisableStackable : public MWBehaviour {
public:
    Core::RComponent stackable; // an MWEStackable
    Core::RComponent socket;    // an MWSocket

protected:
    void WhenStarted() override {
        Engine::StartRoutine(*this, [](Ref<MWEDisableStackable> self) -> Engine::Routine {
            co_await Engine::Until([self] { return !self || self->stackable.IsAssigned(); });
            co_await Engine::Until([self] { return !self || self->socket.IsAssigned(); });
            if (!self)
                co_return;
            self->myStackable = Resolve<MWEStackable>(self->stackable);
            self->mySocket = Resolve<MWSocket>(self->socket);
            if (!self->myStackable || !self->mySocket)
                co_return;
            self->mySocket->OnReceivedObject.Add<&MWEDisableStackable::Received>(self.Get());
            self->mySocket->OnRemovedObject.Add<&MWEDisableStackable::Emptied>(self.Get());
            self->mySocket->OnDiscardObject.Add<&MWEDisableStackable::Emptied>(self.Get());
            self->mySocket->OnBeforeReceivedObject.Add<&MWEDisableStackable::BeforeReceive>(self.Get());
        }(Ref<MWEDisableStackable>(this)));
    }

private:
    MW_REFLECTED(MWEDisableStackable);
    void Received(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
        if (mySocket->Count() > 0 && myStackable)
            myStackable->canStack = false;
    }
    void Emptied(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
        if (mySocket->Count() == 0 && myStackable)
            myStackable->canStack = true;
    }
    // A pile's member keeps its body switched off: then its socket turns everything away.
    void BeforeReceive(Ref<MWBehaviour>, Ref<MWDraggableObject> incoming) {
        if (Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>(); body && !body->Simulated() && incoming)
            mySocket->RemoveOnBeforeRecieveObject(*incoming);
    }

    Ref<MWEStackable> myStackable;
    Ref<MWSocket> mySocket;
};

MW_REGISTER(MWEDisableStackable, Core::MWBehaviour) {
    MW_FIELDS(MWEDisableStackable, stackable, socket)
}

} // namespace Mirrowen::Extensions
