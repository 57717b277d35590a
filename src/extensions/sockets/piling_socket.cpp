/*
 * Stacks received objects in a socket and keeps physics, inner sockets and the socket's own
 * collider in step with the pile. Receiving sets the height from the count, silences what is now
 * covered and closes a full socket; removing undoes these for the object that left and the new
 * top. Both handlers rely on the order of the socket's draggable list, whose last entry counts as
 * the top.
 */
#include "extensions/sockets/piling_socket.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {

// The first collider of every socket inside the object.
void SenseInside(Core::MWDraggableObject& object, bool on) {
    for (const Ref<Core::MWSocket>& inner : object.Owner().GetAllInChildren<Core::MWSocket>(true))
        if (const Ref<Engine::Collider2D> c = inner->Get<Engine::Collider2D>())
            c->SetEnabled(on);
}

void Simulate(const Ref<Core::MWDraggableObject>& object, bool on) {
    if (object)
        if (const Ref<Core::MWPhysics> physics = object->Physics())
            physics->SetSimulated(on);
}

} // namespace

void MWEStack::WhenCreated() {
    socket = Get<Core::MWSocket>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWEStack::Received>(this);
    socket->OnRemovedObject.Add<&MWEStack::Removed>(this);
}

void MWEStack::Received(Ref<Core::MWDraggableObject> object) {
    if (!object)
        return;
    SenseInside(*object, false);
    const int count = socket->Count();
    // The count is taken to include the new object: with yPos 0.1 the first sits at 0 and the
    // third at 0.1 * (3 - 1) = 0.2.
    object->SetLocalPositionY(yPos * static_cast<float>(count - 1));
    if (count >= socketSize)
        if (const Ref<Engine::Collider2D> c = socket->Collider())
            c->SetEnabled(false);
    UpdateInput();
    // The socket's own placing may wake the bodies again meanwhile.
    Engine::StartRoutine(*this, UpdateInputLater());
}

Engine::Routine MWEStack::UpdateInputLater() {
    co_await Engine::Seconds(1);
    // The list is read afresh here, so objects that came or left during the second are accounted
    // for.
    UpdateInput();
}

void MWEStack::UpdateInput() {
    if (!socket)
        return;
    const auto& pile = socket->DraggablesList();
    // Writing i + 1 < size() keeps an empty pile out of the loop, where size() - 1 would wrap
    // round. In a pile of three, entries 0 and 1 are switched off and entry 2 is left as it is.
    for (std::size_t i = 0; i + 1 < pile.size(); ++i)
        Simulate(pile[i], false);
}

void MWEStack::Removed(Ref<Core::MWDraggableObject> object) {
    const auto& pile = socket->DraggablesList();
    // UpdateInput only switches bodies off, so the object that becomes the top has to be woken
    // here.
    if (!pile.empty())
        Simulate(pile.back(), true);
    if (object)
        SenseInside(*object, true);
    // With socketSize 5 the fifth object closes the socket, and falling back to four opens it
    // again.
    if (socket->Count() < socketSize)
        if (const Ref<Engine::Collider2D> c = socket->Collider())
            c->SetEnabled(true);
}

MW_REGISTER(MWEStack, Core::MWBehaviour) {
    MW_FIELDS(MWEStack, yPos, socketSize);
}

} // namespace Mirrowen::Extensions
