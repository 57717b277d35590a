/*
 * Drives two bins. The first shows its open sprite when a dragged thing enters over the socket,
 * and destroys the thing and hides the sprite when it is dropped in. The second empties another
 * socket, the decoration tray, when tapped.
 */
#include "locations/bakery/selling_room/bin.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// Without a socket the bin stays idle, as both of its events come from there.
void MWCBakerySellingTrash::WhenStarted() {
    if (!sock)
        return;
    sock->OnReceivedObject.Add<&MWCBakerySellingTrash::Received>(this);
    sock->OnDraggableEnterOverMe.Add<&MWCBakerySellingTrash::Entered>(this);
}

void MWCBakerySellingTrash::Entered() {
    if (trash)
        trash->Owner().SetActive(true);
}

void MWCBakerySellingTrash::Received(Ref<MWDraggableObject> draggable) {
    draggable->DestroyMe();
    if (trash)
        trash->Owner().SetActive(false);
}

MW_REGISTER(MWCBakerySellingTrash, MWBehaviour) {
    type.Field<&MWCBakerySellingTrash::sock>("sock");
    type.Field<&MWCBakerySellingTrash::trash>("trash");
}

void MWCBakeryTrash::WhenStarted() {
    if (Ref<MWClickableObject> clickable = Get<MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCBakeryTrash::Tapped>(this);
}

void MWCBakeryTrash::Tapped() {
    // An empty or missing tray ends the tap here, so no puff is shown.
    if (!decorSocket || decorSocket->Count() == 0)
        return;
    if (Ref<MWDraggableObject> lying = decorSocket->Owner().GetInChildren<MWDraggableObject>()) {
        // Taken out of the socket before it is destroyed, so that the tray does not go on holding
        // it.
        decorSocket->Remove(*lying);
        lying->DestroyMe();
    }
    if (Ref<Extensions::MWEInstantiateParticleSystem> puff =
            Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
        puff->Play();
}

MW_REGISTER(MWCBakeryTrash, MWBehaviour) {
    type.Field<&MWCBakeryTrash::decorSocket>("decorSocket");
}

} // namespace Mirrowen::Locations
