/*
 * Puts the thing on the tray into a newly spawned gift box. Tapped takes the thing out of the
 * socket, leaves it in `wrapping` and asks the spawner for a box; the spawner's event then brings
 * the box to BoxOut, which hangs the thing below it. `wrapping` is set just for the length of that
 * one spawn call.
 */
#include "locations/bakery/selling_room/gift_wrapper.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryGiftWrapper::WhenStarted() {
    clickable = Get<MWClickableObject>();
    spawner = Owner().GetInChildren<Core::MWClickSpawner>(true);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBakeryGiftWrapper::Tapped>(this);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCBakeryGiftWrapper::BoxOut>(this);
}

void MWCBakeryGiftWrapper::Tapped() {
    if (!socket || !spawner)
        return;
    Ref<MWDraggableObject> lying = socket->Owner().GetInChildren<MWDraggableObject>();
    // The name test is case-sensitive and keeps a box from going into another box. The stock is
    // tested before anything is changed, so with no box left the thing stays on the tray.
    if (!lying || lying.Get() == static_cast<MWBehaviour*>(this) ||
        lying->Owner().Name().find("giftBox") != std::string::npos || spawner->AvailItemsCount() <= 0)
        return;
    socket->Discard(*lying);
    // Physics goes off before the thing becomes part of the box, so the two are not simulated
    // against each other.
    if (Ref<Core::MWPhysics> physics = lying->Physics())
        physics->SetSimulated(false);
    wrapping = lying;
    spawner->GenerateNewItem();
    wrapping = nullptr;
}

void MWCBakeryGiftWrapper::BoxOut(Ref<MWDraggableObject> box) {
    // Boxes spawned in some other way find `wrapping` null and stay empty.
    if (!wrapping)
        return;
    Ref<MWSprites> sprites = box->Sprites();
    wrapping->GetTransform().SetParent(sprites ? &sprites->GetTransform() : &box->GetTransform(), true);
    wrapping->SetLocalPosition({0, OutOfSight});
    if (Ref<Extensions::MWEInstantiateParticleSystem> sparkle =
            box->Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
        sparkle->Play();
}

// Left out of the stored state.
MW_REGISTER(MWCBakeryGiftWrapper, MWBehaviour) {
    type.Field<&MWCBakeryGiftWrapper::socket>("socket");
}

} // namespace Mirrowen::Locations
