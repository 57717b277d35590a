/*
 * Ties the paint gun to its holder, and copies the apron aeroplane's look to and from saved
 * fields. Letting go of the bound item and saving both lead to the same recovery, which empties
 * whichever socket has the item before its own socket receives it. The aeroplane half reads colour
 * and sticker visibility from the scene when saving and writes them back after a load.
 */
#include "locations/airport/apron/gun_holder.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCAirportBindToSocket::WhenStarted() {
    if (bindedItem)
        bindedItem->OnPointerUp.Add<&MWCAirportBindToSocket::HandleBindedItemRecovery>(this);
}

void MWCAirportBindToSocket::Recover(bool atOnce) {
    if (!bindedItem)
        return;
    // An item already in its own socket is also taken out and received anew.
    if (socket->Contains(*bindedItem))
        socket->Remove(*bindedItem);
    else if (Engine::Transform* parent = bindedItem->GetTransform().Parent())
        if (const Ref<MWSocket> other = parent->Owner().GetInParent<MWSocket>(); other && other->Contains(*bindedItem))
            other->Remove(*bindedItem); // straight across: a discard would start a fall that outlives the receive
    socket->Receive(*bindedItem, true, atOnce);
}

void MWCAirportForwardPlanePimps::WhenSaving() {
    if (stickerSlots) {
        Engine::Transform& t = stickerSlots->GetTransform();
        // Starting from five false entries records a missing child as hidden: with three children,
        // entries 3 and 4 stay false.
        stickers.assign(5, false);
        for (int i = 0; i < 5 && i < t.ChildCount(); ++i)
            stickers[static_cast<std::size_t>(i)] = t.Child(i)->Owner().ActiveSelf();
    }
    if (paintablePlane)
        planeColor = paintablePlane->GetColor();
}

void MWCAirportForwardPlanePimps::WhenLoaded() {
    if (!paintablePlane)
        return;
    paintablePlane->SetColor(planeColor);
    if (stickerSlots) {
        Engine::Transform& t = stickerSlots->GetTransform();
        // The saved list may hold fewer than five entries, so its size bounds the loop too.
        for (int i = 0; i < 5 && i < t.ChildCount() && i < static_cast<int>(stickers.size()); ++i)
            t.Child(i)->Owner().SetActive(stickers[static_cast<std::size_t>(i)]);
    }
}

MW_COMPONENT(MWCAirportBindToSocket, MWBehaviour, bindedItem);
MW_COMPONENT(MWCAirportForwardPlanePimps, MWBehaviour, paintablePlane, stickerSlots, planeColor, stickers);

} // namespace Mirrowen::Locations
