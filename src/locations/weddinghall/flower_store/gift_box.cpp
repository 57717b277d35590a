/*
 * Hides a thing inside a gift box and brings it out again after a tap. Packing puts the thing into
 * the box's inner socket, whose receive event switches it off; the tap starts the sparkle and a
 * timer, and the timer's call reverses the packing and removes the box.
 */
#include "locations/weddinghall/flower_store/gift_box.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCWeddingWrappedGift::Pack(MWDraggableObject& box, MWDraggableObject& thing) {
    box.canBeDestroyed = thing.canBeDestroyed;
    if (const Ref<MWSocket> socket = box.Owner().GetInChildren<MWSocket>(true)) {
        // Packing the same thing twice is harmless: a thing already inside is not received again,
        // only moved out of sight once more.
        if (!socket->Contains(thing)) {
            Core::MWSocketTag inside;
            inside.socketTag = socket->socketTag;
            socket->Receive(thing, inside);
        }
    }
    thing.SetLocalPosition({0, OutOfSight});
}

void MWCWeddingWrappedGift::WhenStarted() {
    _socket = Owner().GetInChildren<MWSocket>(true);
    _draggable = Get<MWDraggableObject>();
    _particleSystem = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (_draggable)
        _draggable->OnTapped.Add<&MWCWeddingWrappedGift::DraggableOnOnPointerUp>(this);
    if (_socket)
        _socket->OnReceivedObject.Add<&MWCWeddingWrappedGift::HideReceived>(this);
}

void MWCWeddingWrappedGift::HideReceived(Ref<MWDraggableObject> thing) {
    thing->Owner().SetActive(false);
}

void MWCWeddingWrappedGift::DraggableOnOnPointerUp() {
    float lasts = 0;
    if (_particleSystem) {
        _particleSystem->Play();
        lasts = _particleSystem->duration;
    }
    // A second tap replaces the pending opening, so the box opens once. A sparkle of 1.5 seconds
    // opens it after 1.3; one shorter than 0.2, or none, gives a delay of 0.
    opening.Cancel();
    opening = After(*this, std::max(0.f, lasts - OpenEarly), &MWCWeddingWrappedGift::UnwrapGift);
}

void MWCWeddingWrappedGift::UnwrapGift() {
    if (!_socket || !_draggable)
        return;
    const Ref<MWDraggableObject> thing = _socket->Owner().GetInChildren<MWDraggableObject>(true);
    if (!thing)
        return;
    thing->Owner().SetActive(true);
    // The thing must leave the socket and join the box's own parent before the box goes, or it
    // would go along with it. Its position is then copied from the box, since packing had moved it
    // far away.
    _socket->DiscardAll();
    thing->GetTransform().SetParent(_draggable->GetTransform().Parent(), true);
    thing->SetWorldPosition(_draggable->WorldPosition());
    _draggable->DestroyMe();
}

MW_COMPONENT(MWCWeddingWrappedGift, MWBehaviour);

} // namespace Mirrowen::Locations
