/*
 * Shades a doll while she sits in the socket and undoes it when she leaves. The socket's events
 * lead through Seat and a short delay to Shade, or straight to Restore; both act on
 * characterInSocket and leave the doll alone when it is null. Once she is shaded, her visibility
 * events swap materials only, leaving hands and colliders as they are. A save runs Restore before
 * writing and Shade after it, so the two must stay mirror images of each other.
 */
#include "locations/cinema/hall/seat.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/wearables/outfit.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {

void SetHands(MWECharacterController& doll, bool enabled) {
    for (const Ref<MWSocket>& hand : {doll.socketData.leftHand, doll.socketData.rightHand})
        if (hand)
            hand->SetEnabled(enabled);
}

// Switches the item's drag and support colliders together; an item without physics, or lacking
// either collider, is passed over without complaint.
void SetReach(MWDraggableObject& item, bool enabled) {
    Ref<Core::MWPhysics> physics = item.Physics();
    if (!physics)
        return;
    if (Ref<Engine::Collider2D> drag = physics->DraggableCollider())
        drag->SetEnabled(enabled);
    if (Ref<Engine::Collider2D> support = physics->SupportCollider())
        support->SetEnabled(enabled);
}

// What the doll wears and holds: every draggable in one of her active sockets, grouped by socket.
template <typename F>
void ForEachSocketItem(MWECharacterController& doll, F&& f) {
    for (const Ref<MWSocket>& s : doll.Owner().GetAllInChildren<MWSocket>(false)) {
        std::vector<Ref<MWDraggableObject>> items;
        // The doll's own draggable is kept out of the groups, so shutting the reach of her things
        // leaves her own colliders as they were.
        for (const Ref<MWDraggableObject>& d : s->Owner().GetAllInChildren<MWDraggableObject>(false))
            if (d && d.Get() != doll.DraggableObject().Get())
                items.push_back(d);
        // A socket with nothing in it still gives one call, with an empty list.
        f(items);
    }
}

// Shuts the drag collider alone and leaves the support collider as it is, unlike SetReach, which
// moves both.
void ShutDirectPickUp(const Ref<MWSocket>& socket) {
    if (!socket)
        return;
    for (const Ref<MWDraggableObject>& d : socket->Owner().GetAllInChildren<MWDraggableObject>(false))
        if (Ref<Core::MWPhysics> physics = d ? d->Physics() : nullptr)
            if (Ref<Engine::Collider2D> drag = physics->DraggableCollider())
                drag->SetEnabled(false);
}

} // namespace

void MWCCinemaShadeCharacters::WhenStarted() {
    sitSocket = Get<MWSocket>();
    if (sitSocket) {
        sitSocket->OnReceivedObject.Add<&MWCCinemaShadeCharacters::HandleReceivedObject>(this);
        sitSocket->OnRemovedObject.Add<&MWCCinemaShadeCharacters::HandleRemovedObject>(this);
    }
    // A doll already sitting here is shaded by the step after the load; until then only her trips to the shelf
    // are followed.
    if (Ref<MWECharacterController> doll = DollBelow())
        Listen(*doll, true);
}

Ref<MWECharacterController> MWCCinemaShadeCharacters::DollBelow() {
    return GetInChildren<MWECharacterController>(false);
}

// Both handlers are removed before they are added, so a second call with true does not subscribe
// twice: WhenStarted and a later Shade both ask to listen to the same doll.
void MWCCinemaShadeCharacters::Listen(MWECharacterController& doll, bool listen) {
    doll.OnBecameInvisible.Remove<&MWCCinemaShadeCharacters::HandleBecameInvisible>(this);
    doll.OnBecameVisible.Remove<&MWCCinemaShadeCharacters::HandleBecameVisible>(this);
    if (!listen)
        return;
    doll.OnBecameInvisible.Add<&MWCCinemaShadeCharacters::HandleBecameInvisible>(this);
    doll.OnBecameVisible.Add<&MWCCinemaShadeCharacters::HandleBecameVisible>(this);
}

// The face keeps its own look; the rest of her, worn and held things included, takes the given material.
void MWCCinemaShadeCharacters::PaintBody(MWECharacterController& doll, const Ref<Engine::Material>& material) {
    // A doll without a face component is painted whole, since there is then nothing to leave out.
    Ref<Extensions::MWEEmotions> face = doll.GetInChildren<Extensions::MWEEmotions>(true);
    for (const Ref<Engine::SpriteRenderer>& r : doll.Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        if (r && !(face && r->GetTransform().IsChildOf(&face->GetTransform())))
            r->SetSharedMaterial(material);
}

void MWCCinemaShadeCharacters::Seat(Ref<MWECharacterController> doll) {
    // Set before the delay runs out, so that a doll lifted within it is already known to Restore.
    characterInSocket = doll;
    // The earlier call is dropped first, so only the last arrival counts: a second one 0.1 s after
    // the first moves the shading to 0.3 s after the first.
    shading.Cancel();
    shading = After(*this, ShadeDelay, &MWCCinemaShadeCharacters::Shade);
}

void MWCCinemaShadeCharacters::Shade() {
    if (!characterInSocket)
        return;
    MWECharacterController& doll = *characterInSocket;
    SetHands(doll, false);
    ForEachSocketItem(doll, [](const std::vector<Ref<MWDraggableObject>>& items) {
        for (const Ref<MWDraggableObject>& d : items)
            SetReach(*d, false);
    });
    // Needed here for a doll who arrived after WhenStarted; for one found at the start it merely
    // renews the subscription.
    Listen(doll, true);
    PaintBody(doll, shader);
}

// Works on two handles: hands, colliders and listeners are reached through characterInSocket, the
// materials through the removed object.
void MWCCinemaShadeCharacters::Restore(MWDraggableObject& removed) {
    // Comes before the null check, so a doll lifted out during the delay is not shaded after she
    // has gone.
    shading.Cancel();
    if (!characterInSocket)
        return;
    MWECharacterController& doll = *characterInSocket;
    SetHands(doll, true);
    ForEachSocketItem(doll, [](const std::vector<Ref<MWDraggableObject>>& items) {
        // A worn outfit keeps the pick-up state its own wearing gave it, and so does what comes after it.
        for (const Ref<MWDraggableObject>& d : items) {
            // The order in the group matters: with a bag, an outfit and a pin in that order, the
            // bag is opened and the outfit and pin are left alone.
            if (d->Get<Extensions::MWEClothing>())
                break;
            SetReach(*d, true);
        }
    });
    // Has to follow the loop above, which may just have opened the drag colliders in these two
    // sockets; the other way round they would end up open.
    ShutDirectPickUp(doll.socketData.shoes);
    ShutDirectPickUp(doll.socketData.outfit);
    Listen(doll, false);
    // Cleared only after the last use of doll, which is a reference taken through it.
    characterInSocket = nullptr;
    // Unlike PaintBody, this pass makes no exception for the face: every renderer found below the
    // removed object takes originalShader.
    for (const Ref<Engine::SpriteRenderer>& r : removed.Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        if (r)
            r->SetSharedMaterial(originalShader);
}

void MWCCinemaShadeCharacters::HandleReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // A thing that is not a doll may land in the socket too; it has no character controller and is
    // left unshaded.
    if (Ref<MWECharacterController> doll = draggable ? draggable->Get<MWECharacterController>() : nullptr)
        Seat(doll);
}

void MWCCinemaShadeCharacters::HandleRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable)
        Restore(*draggable);
}

void MWCCinemaShadeCharacters::HandleBecameInvisible(Ref<MWBehaviour>) {
    if (characterInSocket)
        PaintBody(*characterInSocket, originalShader);
}

void MWCCinemaShadeCharacters::HandleBecameVisible(Ref<MWBehaviour>) {
    if (!characterInSocket)
        return;
    // She may become visible somewhere other than a seat, so her present socket is asked first;
    // the shade returns only if that socket carries this component.
    Ref<MWDraggableObject> d = characterInSocket->DraggableObject();
    Ref<MWSocket> seat = d ? d->CurrentSocketParent() : nullptr;
    if (seat && seat->Get<MWCCinemaShadeCharacters>())
        PaintBody(*characterInSocket, shader);
}

// The saved doll has her own look and can be picked up as always; once the rooms are written she sits shaded again.
void MWCCinemaShadeCharacters::WhenSaving() {
    Ref<MWECharacterController> doll = DollBelow();
    // Restore takes the draggable by reference, so a doll without one is left as she is.
    if (!doll || !doll->DraggableObject())
        return;
    // Restore does no more than cancel the timer while this is null, so the doll found below is
    // put here first.
    characterInSocket = doll;
    Restore(*doll->DraggableObject());
}

void MWCCinemaShadeCharacters::WhenSaved() {
    if (Ref<MWECharacterController> doll = DollBelow()) {
        // Restore emptied this before the save, and Shade returns at once without it. The shade
        // comes back directly here, without ShadeDelay.
        characterInSocket = doll;
        Shade();
    }
}

void MWCCinemaShadeCharacters::WhenLoaded() {
    if (Ref<MWECharacterController> doll = DollBelow())
        Seat(doll);
}

MW_COMPONENT(MWCCinemaShadeCharacters, MWBehaviour, shader, originalShader, characterInSocket);

} // namespace Mirrowen::Locations
