/*
 * Keeps a target object active while a count of what the sockets hold is above zero. The count is
 * taken from the sockets at start and after a load; in between, the handlers move it by one and
 * touch the target only when it leaves or reaches zero. A separate component sets a sprite on its
 * renderer whenever it is enabled.
 */
#include "locations/park/roller_coaster/riders_light.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

int ItemsHeld(const std::vector<Ref<MWSocket>>& sockets) {
    int held = 0;
    for (const Ref<MWSocket>& socket : sockets)
        if (socket)
            held += socket->Count();
    return held;
}

void MWCBrisko1ActiveBySocket::WhenStarted() {
    for (const Ref<MWSocket>& socket : sockets) {
        if (!socket)
            continue;
        socket->OnReceivedObject.Add<&MWCBrisko1ActiveBySocket::Received>(this);
        // A discard is heard as a removal too: it is counted there.
        socket->OnRemovedObject.Add<&MWCBrisko1ActiveBySocket::Left>(this);
    }
    Recount();
}

void MWCBrisko1ActiveBySocket::WhenLoaded() {
    // A load before the start needs no count here, since WhenStarted ends with one.
    if (HasStarted())
        Recount();
}

// What the seats hold, whether the lamp saw it come in or a load put it there.
void MWCBrisko1ActiveBySocket::Recount() {
    receivedCount = ItemsHeld(sockets);
    if (target)
        target->SetActive(receivedCount > 0);
}

void MWCBrisko1ActiveBySocket::Received() {
    if (receivedCount++ == 0 && target)
        target->SetActive(true);
}

void MWCBrisko1ActiveBySocket::Left() {
    // A removal at zero is ignored, so the count cannot go negative. From 2 the first removal
    // leaves the target on, and the second switches it off.
    if (receivedCount > 0 && --receivedCount == 0 && target)
        target->SetActive(false);
}

void MWCBrisko1SelfActiveSprite::WhenEnabled() {
    if (spriteRenderer && onEnableSprite)
        spriteRenderer->SetSprite(onEnableSprite);
}

void MWCBrisko1SelfActiveSprite::WhenLoaded() {
    if (HasStarted())
        spriteRenderer = Owner().GetInChildren<Engine::SpriteRenderer>(true);
}

MW_COMPONENT(MWCBrisko1ActiveBySocket, MWBehaviour, target, sockets, receivedCount);
MW_COMPONENT(MWCBrisko1SelfActiveSprite, MWBehaviour, onEnableSprite, spriteRenderer);
} // namespace Mirrowen::Locations
