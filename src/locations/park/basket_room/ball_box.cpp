/*
 * Ties the box to two sources: the scoreboard's picture changes shut or open its socket, and the
 * socket's own events choose the box's picture. The shutting picture switches the colliders off
 * and empties the socket; any other one switches them on again. The scoreboard raises no event for
 * a count without a picture, so the box then stays as it was.
 */
#include "locations/park/basket_room/ball_box.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/park/basket_room/scoreboard.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1OnSpriteSetSocket::WhenStarted() {
    if (socketCountSprite)
        socketCountSprite->OnSpriteChange.Add<&MWCBrisko1OnSpriteSetSocket::SpriteChanged>(this);
}

void MWCBrisko1OnSpriteSetSocket::SpriteChanged(Ref<Engine::Sprite> sprite) {
    if (!sprite || !socket)
        return;
    const bool shut = sprite == spriteToDisable;
    // The colliders go off before the discard, so the balls are let go from a socket that is
    // already shut.
    for (const Ref<Engine::Collider2D>& collider : socket->Owner().GetAll<Engine::Collider2D>())
        collider->SetEnabled(!shut);
    if (shut)
        socket->DiscardAll();
}

void MWCBrisko1OnSpriteSetSocket::DiscardAllCharacters(MWSocket* target) {
    if (!target)
        return;
    // The characters are looked up while they are still below the socket, before the discard lets
    // them go.
    for (const Ref<Extensions::MWECharacterController>& character :
         target->Owner().GetAllInChildren<Extensions::MWECharacterController>())
        character->ChangeToStanding();
    target->DiscardAll();
}

void MWCBrisko1ReceiveSprite::WhenStarted() {
    Ref<MWSocket> socket = rSocket.GetTarget<MWSocket>();
    spriteRenderer = rSpriteRenderer.GetTarget<Engine::SpriteRenderer>();
    // Changed uses spriteRenderer without a check; it is wired only once both parts are found.
    if (!socket || !spriteRenderer)
        return;
    socket->OnReceivedObject.Add<&MWCBrisko1ReceiveSprite::Changed>(this);
    socket->OnRemovedObject.Add<&MWCBrisko1ReceiveSprite::Changed>(this);
    socket->OnDiscardObject.Add<&MWCBrisko1ReceiveSprite::Changed>(this);
}

void MWCBrisko1ReceiveSprite::Changed(Ref<MWBehaviour> sender) {
    Ref<MWSocket> socket = sender.As<MWSocket>();
    if (!socket)
        return;
    // Zero is tested first. With room for 3, a count of 0 shows empty, 1 and 2 show hasItem, and 3
    // shows full. A picture that is not set leaves the old one standing.
    const Ref<Engine::Sprite>& sprite = socket->Count() == 0                          ? empty
                                        : socket->Count() == socket->maxAcceptedItems ? full
                                                                                      : hasItem;
    if (sprite && spriteRenderer->GetSprite() != sprite)
        spriteRenderer->SetSprite(sprite);
}

MW_COMPONENT(MWCBrisko1OnSpriteSetSocket, MWBehaviour, socketCountSprite, spriteToDisable, socket);
MW_COMPONENT(MWCBrisko1ReceiveSprite, MWBehaviour, rSocket, rSpriteRenderer, empty, hasItem, full);

} // namespace Mirrowen::Locations
