/*
 * Shows a pale picture of the carried topping on the cake being built. Picking it up hands its
 * sprite to SetGhost; letting go or destroying it hands over none, which empties the picture. Each
 * call looks up the builder, tier and place afresh and stops quietly if one is missing.
 */
#include "locations/bakery/selling_room/cake_topping.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/bakery/selling_room/cake_builder.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"
#include "locations/bakery/selling_room/cake_tier.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr int GhostOrder = 100;

} // namespace

void MWCBakeryCakeDecorationGhostEffect::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Ref<Engine::SpriteRenderer> own = Owner().GetInChildren<Engine::SpriteRenderer>();
    SetGhost(own ? own->GetSprite() : Ref<Engine::Sprite>());
}

void MWCBakeryCakeDecorationGhostEffect::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    SetGhost({});
}

void MWCBakeryCakeDecorationGhostEffect::WhenDestroyed() {
    SetGhost({});
}

void MWCBakeryCakeDecorationGhostEffect::SetGhost(Ref<Engine::Sprite> sprite) {
    Engine::SceneObject* builders = decorSocket;
    if (!builders)
        return;
    Ref<MWCCakeBuilderUpdated> builder;
    // The first active builder is taken, in the order of the children.
    for (Engine::Transform* child : builders->GetTransform().Children())
        if (Ref<MWCCakeBuilderUpdated> b = child->Owner().Get<MWCCakeBuilderUpdated>();
            b && child->Owner().ActiveInHierarchy()) {
            builder = b;
            break;
        }
    if (!builder || !builder->socket)
        return;
    Ref<MWCCakeDecorHandler> tier;
    // There is no break, so the last tier among the children wins.
    for (Engine::Transform* child : builder->socket->GetTransform().Children())
        if (Ref<MWCCakeDecorHandler> t = child->Owner().Get<MWCCakeDecorHandler>())
            tier = t;
    if (!tier)
        return;
    Ref<MWSocket> place = CakeParts::SocketBelow(tier->Owner(), decorPos);
    if (!place)
        return;
    Ref<Engine::SpriteRenderer> ghost = place->Get<Engine::SpriteRenderer>();
    // The renderer stays on the socket once added, so later pick-ups use it again.
    if (!ghost)
        ghost = Ref<Engine::SpriteRenderer>(&place->Owner().Add<Engine::SpriteRenderer>());
    ghost->SetSprite(sprite);
    Color c = ghost->GetColor();
    c.a = 0.5f;
    ghost->SetColor(c);
    ghost->SetSortingOrder(GhostOrder);
    ghost->SetSortingLayerName("S_INTERACTIVE");
    // A place with any child counts as taken, and its ghost stays hidden.
    ghost->SetEnabled(place->GetTransform().ChildCount() == 0);
}

MW_COMPONENT(MWCBakeryCakeDecorationGhostEffect, MWInteractive, decorSocket, decorPos);

} // namespace Mirrowen::Locations
