/*
 * Switches a child particle system on and off by the tags of the sockets a thing meets. One
 * behaviour plays it while a listed socket holds the thing and keeps it drawn just above its
 * carrier, taking the sorting from the socket on receipt and from the holder or the thing itself
 * during a drag. The other plays it while the thing is dragged over a listed socket. Both find the
 * system at start.
 */
#include "extensions/location_kit/alive_at_sockets.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Extensions {

namespace {
bool InList(const TagList& tags, const MWSocket* socket) {
    return socket && std::find(tags.begin(), tags.end(), socket->socketTag) != tags.end();
}
} // namespace

bool MWEOnReceiveParticleSystem::Listed(const MWSocket* socket) const {
    return InList(mySockets, socket);
}

void MWEOnReceiveParticleSystem::WhenStarted() {
    myPs = GetInChildren<Engine::ParticleSystem>(true);
    if (myPs)
        myParticleRenderer = myPs->Get<Engine::ParticleSystemRenderer>();
    Fill(myDraggable);
}

void MWEOnReceiveParticleSystem::SortAbove(int order, std::int32_t layer) {
    if (!myParticleRenderer)
        return;
    // Above a carrier at order 5 the particles get order 6. The layer goes along because orders
    // compare within one layer.
    myParticleRenderer->SetSortingOrder(order + 1);
    myParticleRenderer->SetSortingLayerId(layer);
}

void MWEOnReceiveParticleSystem::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!Listed(socket.Get()))
        return;
    // Starting two levels up passes over the thing and its parent, so the thing is not taken for
    // its own holder.
    if (Engine::Transform* parent = GetTransform().Parent())
        if (Engine::Transform* up = parent->Parent())
            if ((holder = up->Owner().GetInParent<Core::MWDraggableObject>(true))) {
                // Removed before it is added, so receiving twice from the same holder leaves one
                // registration.
                holder->OnPointerDrag.Remove<&MWEOnReceiveParticleSystem::HolderDragged>(this);
                holder->OnPointerDrag.Add<&MWEOnReceiveParticleSystem::HolderDragged>(this);
            }
    if (myPs && !myPs->IsPlaying())
        myPs->Play();
    if (socket->SortingGroup())
        SortAbove(socket->SortingOrder(), socket->SortingLayerID());
}

void MWEOnReceiveParticleSystem::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!Listed(socket.Get()))
        return;
    // Has to happen before holder is cleared, or the handler would stay registered on it.
    if (holder)
        holder->OnPointerDrag.Remove<&MWEOnReceiveParticleSystem::HolderDragged>(this);
    holder = {};
    if (myPs && myPs->IsPlaying())
        myPs->Stop();
}

void MWEOnReceiveParticleSystem::HolderDragged() {
    if (holder && holder->SortingGroup())
        SortAbove(holder->SortingOrder(), holder->SortingLayerID());
}

void MWEOnReceiveParticleSystem::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    if (myDraggable && myDraggable->SortingGroup())
        SortAbove(myDraggable->SortingOrder(), myDraggable->SortingLayerID());
}

bool MWEHoverParticleSystem::Listed(const MWSocket* socket) const {
    return InList(mySockets, socket);
}

void MWEHoverParticleSystem::WhenStarted() {
    myPs = GetInChildren<Engine::ParticleSystem>(true);
}

void MWEHoverParticleSystem::OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!myPs)
        return;
    if (Listed(socket.Get())) {
        // Drag events repeat, and the check keeps them from starting a running system again.
        if (!myPs->IsPlaying())
            myPs->Play();
    } else if (myPs->IsPlaying()) {
        myPs->Stop();
    }
}

void MWEHoverParticleSystem::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Leaving an unlisted socket changes nothing, as the thing may already be over a listed one.
    if (myPs && Listed(socket.Get()))
        myPs->Stop();
}

void MWEHoverParticleSystem::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (myPs && myPs->IsPlaying())
        myPs->Stop();
}

// The tags are the one registered field here; the system and its renderer are looked up again at
// start.
MW_COMPONENT(MWEOnReceiveParticleSystem, Core::MWInteractive, mySockets);
MW_COMPONENT(MWEHoverParticleSystem, Core::MWInteractive, mySockets);

} // namespace Mirrowen::Extensions
