/*
 * Keeps a running count of the balls from the sockets' events and shows the picture listed for it.
 * Received, Left and Recount all go through Change, which also tells listeners such as the ball
 * box.
 */
#include "locations/park/basket_room/scoreboard.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/park/roller_coaster/riders_light.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1SocketCountSprite::WhenStarted() {
    if (!spriteRenderer || items.empty())
        return;
    // Stays false when the renderer or the pictures are missing, which keeps WhenLoaded from
    // reaching Change, where the renderer is used unchecked.
    listening = true;
    for (const Ref<MWSocket>& socket : sockets) {
        if (!socket)
            continue;
        socket->OnReceivedObject.Add<&MWCBrisko1SocketCountSprite::Received>(this);
        // A discard is heard as a removal too: it is counted there.
        socket->OnRemovedObject.Add<&MWCBrisko1SocketCountSprite::Left>(this);
    }
    Recount();
}

void MWCBrisko1SocketCountSprite::WhenLoaded() {
    if (listening)
        Recount();
}

// A count that the places no longer bear out is shown as they hold now.
void MWCBrisko1SocketCountSprite::Recount() {
    const int held = ItemsHeld(sockets);
    if (held != commonCount)
        Change(held);
}

void MWCBrisko1SocketCountSprite::Change(int newCount) {
    // The count moves even when no picture matches. With pictures for 1 and 3, a second ball
    // leaves the picture of 1 up without an event, and the third shows the one for 3.
    commonCount = newCount;
    for (const SocketCountSpriteItem& item : items) {
        if (item.count != commonCount)
            continue;
        if (!item.sprite)
            return;
        spriteRenderer->SetSprite(item.sprite);
        OnSpriteChange.Raise(item.sprite);
        return;
    }
}

MW_STRUCT(SocketCountSpriteItem, count, sprite);
MW_REGISTER(MWCBrisko1SocketCountSprite, MWBehaviour) {
    MW_FIELDS(MWCBrisko1SocketCountSprite, spriteRenderer, sockets, items, commonCount);
    type.Event<&MWCBrisko1SocketCountSprite::OnSpriteChange>("OnSpriteChange");
}

} // namespace Mirrowen::Locations
