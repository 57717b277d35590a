/*
 * Swaps a magazine's sprite as it is carried, held or laid down, and shows or hides the magazines
 * drawn in the rack. The magazine reacts to its own pointer, socket and ground events. The rack
 * listens to its spawner and its return slot, and asks both before it hides after a magazine is
 * taken back.
 */
#include "locations/cinema/studio_hallway/magazines.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

// --- A magazine.

void MWEMagazine::Show(const Ref<Engine::Sprite>& sprite) {
    // A sprite left unset keeps the picture now shown instead of blanking it.
    if (!sprite)
        return;
    if (Ref<Engine::SpriteRenderer> r = Owner().GetInChildren<Engine::SpriteRenderer>(true))
        r->SetSprite(sprite);
}

void MWEMagazine::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Show(dragSprite);
}

void MWEMagazine::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    Show(dragSprite);
}

// Hands are tested before the shelf and cabinet names. A socket that matches none of them leaves
// the sprite as it was.
void MWEMagazine::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    const Core::SensitiveType& tag = socket->SocketTag();
    if (tag.IsEqual(Core::DefaultSocketTags::CharLeftHand) || tag.IsEqual(Core::DefaultSocketTags::CharRightHand))
        Show(inHandSprite);
    else if (tag.name == shelf.socketTag.name || tag.name == cabinet.socketTag.name)
        Show(onGroundSprite);
}

void MWEMagazine::Landed() {
    Show(onGroundSprite);
    // The colliders are updated after the sprite has been swapped, so keep this order.
    if (Ref<Core::MWPhysics> physics = Get<Core::MWPhysics>()) {
        physics->UpdateSupportCollider();
        physics->UpdateDragCollider(true, true);
    }
}

MW_COMPONENT(MWEMagazine, Core::MWInteractive, inHandSprite, onGroundSprite, dragSprite, shelf, cabinet);

// --- The rack.

void MWCCinemaMagazineHolder::WhenCreated() {
    if (magazineSpawner) {
        magazineSpawner->OnRanOutOfItems.Add<&MWCCinemaMagazineHolder::Hide>(this);
        magazineSpawner->OnHaveItemsAgain.Add<&MWCCinemaMagazineHolder::ShowRack>(this);
    }
    if (deleteMagazinesSocket) {
        deleteMagazinesSocket->OnReceivedObject.Add<&MWCCinemaMagazineHolder::ShowRack>(this);
        deleteMagazinesSocket->OnRemovedObject.Add<&MWCCinemaMagazineHolder::HandleTakenBack>(this);
    }
}

bool MWCCinemaMagazineHolder::HasMagazines() {
    return magazineSpawner && magazineSpawner->AvailItemsCount() > 0;
}

void MWCCinemaMagazineHolder::Hide() {
    if (magazineSr)
        magazineSr->SetEnabled(false);
}

void MWCCinemaMagazineHolder::ShowRack() {
    if (magazineSr)
        magazineSr->SetEnabled(true);
}

// Runs when a magazine leaves the return slot. The rack is emptied only if the spawner has none
// left and the slot is empty too: with none to spawn but one still in the slot, it stays drawn.
void MWCCinemaMagazineHolder::HandleTakenBack() {
    if (!HasMagazines() && deleteMagazinesSocket && deleteMagazinesSocket->Count() == 0)
        Hide();
}

void MWCCinemaMagazineHolder::WhenLoaded() {
    // The events tell only of changes, so after a load the picture is set from the spawner's
    // count.
    if (magazineSr)
        magazineSr->SetEnabled(HasMagazines());
}

MW_COMPONENT(MWCCinemaMagazineHolder, MWBehaviour, magazineSr, magazineSpawner, deleteMagazinesSocket);

} // namespace Mirrowen::Locations
