/*
 * Rescales the sprites of a draggable as sockets take it and let it go. WhenStarted finds the
 * draggable and Bind hooks its events; BeforeReceived and Received choose the scale by socket tag,
 * and Removed sets it back to 1. These paths end in Resize, which changes the sprites first and
 * then lets Refit match the drag collider to them.
 */
#include "extensions/sockets/size_in_sockets.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWEScaleInSocket::WhenStarted() {
    draggable = Get<Core::MWDraggableObject>();
    if (!draggable) {
        SetEnabled(false);
        return;
    }
    Bind<true>();
}

// Removes before it adds, so a second call still leaves each handler bound once.
template <bool Subscribe>
void MWEScaleInSocket::Bind() {
    using Self = MWEScaleInSocket;
    draggable->OnBeforeSocketReceieve.Remove<&Self::BeforeReceived>(this);
    draggable->OnOverSocketRecieve.Remove<&Self::Received>(this);
    draggable->OnRemovedFromSocket.Remove<&Self::Removed>(this);
    draggable->OnDestroyEvent.Remove<&Self::Pooled>(this);
    if constexpr (Subscribe) {
        draggable->OnBeforeSocketReceieve.Add<&Self::BeforeReceived>(this);
        draggable->OnOverSocketRecieve.Add<&Self::Received>(this);
        draggable->OnRemovedFromSocket.Add<&Self::Removed>(this);
        draggable->OnDestroyEvent.Add<&Self::Pooled>(this);
    }
}

void MWEScaleInSocket::BeforeReceived(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    // The empty sender marks the early call: Received skips a call with a sender while
    // beforeReceive is set, so the size is applied once.
    if (beforeReceive)
        Received({}, socket);
}

void MWEScaleInSocket::Received(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) {
    if (!socket || (sender && beforeReceive))
        return;
    // The first module with the tag wins; with no match the scale stays as it was.
    for (const Module& m : modules)
        if (m.socketTag.name == socket->socketTag.name) {
            Resize({m.scale, m.scale});
            return;
        }
}

void MWEScaleInSocket::Removed(Ref<MWBehaviour>, Ref<Core::MWSocket>) {
    Resize({1, 1});
}

void MWEScaleInSocket::Pooled(Ref<MWBehaviour>) {
    Refit();
}

void MWEScaleInSocket::Resize(Engine::Vec2 scale) {
    // Without sprites the collider is still refitted.
    if (const Ref<Core::MWSprites> sprites = draggable ? draggable->Sprites() : Ref<Core::MWSprites>())
        sprites->SetScale(scale);
    Refit();
}

void MWEScaleInSocket::Refit() {
    if (const Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : Ref<Core::MWPhysics>())
        physics->UpdateDragCollider(true, true);
}

MW_REGISTER(MWEScaleInSocket::Module, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEScaleInSocket+Module");
    using M = MWEScaleInSocket::Module;
    MW_FIELDS(M, socketTag, scale)
}

MW_REGISTER(MWEScaleInSocket, Core::MWInteractive) {
    MW_FIELDS(MWEScaleInSocket, beforeReceive, modules);
}

} // namespace Mirrowen::Extensions
