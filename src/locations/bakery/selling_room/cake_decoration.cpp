#include "locations/bakery/selling_room/cake_decoration.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/bakery/selling_room/cake_layer.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"
#include "locations/bakery/selling_room/cake_stand.hpp"

namespace Mirrowen::Locations {

using namespace CakeParts;

namespace {

constexpr int GhostOrder = 20000;

bool Matches(const Engine::SceneObject& o, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (SameName(o.Name(), name))
            return true;
    return false;
}

} // namespace

std::vector<Engine::SceneObject*> MWCBakeryDecorationGhostingEffectv2::Places(bool freeOnly) const {
    std::vector<Engine::SceneObject*> out;
    const Engine::SceneObject* root = &cakeSocket->Owner();
    if (socketNames.size() == 1) {
        Ref<MWCBakeryCakeSocket> stand = cakeSocket->Get<MWCBakeryCakeSocket>();
        Ref<MWCBakeryCakeHandlerv2> base =
            stand ? stand->Base() : cakeSocket->Owner().GetInChildren<MWCBakeryCakeHandlerv2>();
        if (!base)
            return out;
        root = base->accepted < 1 ? &base->Owner() : &base->TopTier().Owner();
    }
    root->VisitTree([&](const Engine::SceneObject& o) {
        if (!o.ActiveInHierarchy())
            return false;
        if (Matches(o, socketNames))
            if (Ref<MWSocket> socket = o.Get<MWSocket>(); socket && (!freeOnly || socket->Count() == 0))
                out.push_back(const_cast<Engine::SceneObject*>(&o));
        return true;
    });
    return out;
}

void MWCBakeryDecorationGhostingEffectv2::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!cakeSocket)
        for (MWSocket* socket : MWSocket::sockets)
            if (socket->Owner().ActiveInHierarchy() && socket->socketTag.name == socketTag) {
                cakeSocket = Ref<MWSocket>(socket);
                break;
            }
    if (!cakeSocket || cakeSocket->Count() == 0)
        return;
    Ref<Engine::SpriteRenderer> own = Owner().GetInChildren<Engine::SpriteRenderer>();
    for (Engine::SceneObject* place : Places(true)) {
        Ref<Engine::SpriteRenderer> ghost = place->Get<Engine::SpriteRenderer>();
        if (!ghost)
            ghost = Ref<Engine::SpriteRenderer>(&place->Add<Engine::SpriteRenderer>());
        if (own)
            ghost->SetSprite(own->GetSprite());
        Color c = ghost->GetColor();
        c.a = 0.5f;
        ghost->SetColor(c);
        ghost->SetSortingLayerName("S_INTERACTIVE");
        ghost->SetSortingOrder(GhostOrder);
        const bool left = Upper(place->Name()).find("LEFT") != std::string::npos;
        ghost->SetFlipX(left);
        ghost->SetEnabled(true);
    }
}

void MWCBakeryDecorationGhostingEffectv2::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!cakeSocket || cakeSocket->Count() == 0)
        return;
    for (Engine::SceneObject* place : Places(false))
        if (Ref<Engine::SpriteRenderer> ghost = place->Get<Engine::SpriteRenderer>())
            ghost->SetEnabled(false);
}

MW_COMPONENT(MWCBakeryDecorationGhostingEffectv2, MWInteractive, socketNames, socketTag);

} // namespace Mirrowen::Locations
