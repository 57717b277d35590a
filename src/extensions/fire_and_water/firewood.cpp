/*
 * Swaps a draggable's sprite according to where the piece is, and counts in burnt how often it
 * reached a socket tagged like sock. WhenCreated gathers the two looks; after that a press or a
 * socket's tag name picks between them. Reaching the fire ends in DestroyMe and the piece's own
 * look.
 */
#include "extensions/fire_and_water/firewood.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

void MWEWoodForFire::WhenCreated() {
    FillInteractiveObject(draggable);
    // Read before the socket call below, which may already change the sprite.
    if (Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>())
        currSprite = r->GetSprite();
    // With no sprites to choose from, defaultSprite stays null and ShowSprite leaves the look
    // alone.
    if (!inContainer.empty())
        defaultSprite =
            inContainer[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(inContainer.size())))];
    // A piece created inside a socket is treated as just received.
    if (Ref<MWSocket> in = GetInParent<MWSocket>())
        OnOverSocketRecieve(Ref<MWBehaviour>(this), in);
}

void MWEWoodForFire::ShowSprite(const Ref<Engine::Sprite>& s) {
    if (Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(); r && s)
        r->SetSprite(s);
}

void MWEWoodForFire::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    ShowSprite(currSprite);
}

void MWEWoodForFire::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketRecieve(sender, socket);
    if (!socket)
        return;
    if (socket->socketTag.name == sock.socketTag.name) {
        SetCollider(false);
        ShowSprite(defaultSprite);
        ++burnt;
        if (draggable)
            draggable->DestroyMe();
        SetCollider(true); // back in its place, it can be taken again
        ShowSprite(currSprite);
    }
    if (socket->socketTag.name == initialSock.socketTag.name)
        ShowSprite(defaultSprite);
}

void MWEWoodForFire::SelfDestroy() {
    Owner().SetActive(false);
}

MW_COMPONENT(MWEWoodForFire, MWInteractive, sock, inContainer, initialSock);

} // namespace Mirrowen::Extensions
