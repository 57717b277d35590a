#include "locations/park/basket_room/basket.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/park/roller_coaster/landing_mats.hpp"
#include "locations/park/roller_coaster/riders_light.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1BasketHolder::WhenStarted() {
    for (const Ref<MWSocket>& socket : sockets) {
        if (!socket)
            continue;
        socket->OnReceivedObject.Add<&MWCBrisko1BasketHolder::LevelUp>(this);
        // A discard is heard as a removal too: it is counted there.
        socket->OnRemovedObject.Add<&MWCBrisko1BasketHolder::Left>(this);
    }
    if (placement)
        placement->OnCollision.Add<&MWCBrisko1BasketHolder::Landed>(this);
    Recount();
}

void MWCBrisko1BasketHolder::WhenLoaded() {
    if (HasStarted())
        Recount();
}

// What the places hold, whether the basket saw it come in or a load put it there.
void MWCBrisko1BasketHolder::Recount() {
    const int held = ItemsHeld(sockets);
    const int top = std::max(0, static_cast<int>(targetLevels.size()) - 1);
    count = std::min(held, top);
    if (moveTarget && !targetLevels.empty())
        MoveTo(count);
}

void MWCBrisko1BasketHolder::Landed(const Engine::Collision2D& collision) {
    Engine::SceneObject* lander = collision.rigidbody  ? &collision.rigidbody->Owner()
                                  : collision.collider ? &collision.collider->Owner()
                                                       : nullptr;
    if (Ref<MWDraggableObject> draggable = lander ? lander->Get<MWDraggableObject>() : nullptr)
        ReceiveItem(*draggable);
}

bool MWCBrisko1BasketHolder::ReceiveItem(MWDraggableObject& draggable) {
    for (const Ref<MWSocket>& socket : sockets)
        if (socket && socket->CanRecieve(draggable))
            return socket->Receive(draggable);
    return false;
}

void MWCBrisko1BasketHolder::MoveTo(int level) {
    const Vec2 at = targetLevels[static_cast<std::size_t>(level)];
    moveTarget->SetPosition({at.x, at.y, 0});
}

void MWCBrisko1BasketHolder::LevelUp() {
    if (!moveTarget || count >= static_cast<int>(targetLevels.size()) - 1)
        return;
    MoveTo(++count);
}

void MWCBrisko1BasketHolder::Left() {
    if (moveTarget && count > 0)
        MoveTo(--count);
    Compact();
}

// Each place above the first one set hands its first ball down to the lowest place that takes it; the removal and
// the receive are heard as any others, so the level ends where it was.
void MWCBrisko1BasketHolder::Compact() {
    const auto first = std::find_if(sockets.begin(), sockets.end(), [](const Ref<MWSocket>& s) { return bool(s); });
    const int start = static_cast<int>(first - sockets.begin());
    if (start >= static_cast<int>(sockets.size()) - 2)
        return;
    for (std::size_t i = static_cast<std::size_t>(start) + 1; i < sockets.size(); ++i) {
        const Ref<MWSocket> socket = sockets[i];
        if (!socket || socket->Count() == 0)
            continue;
        Ref<MWDraggableObject> item = socket->FirstChild();
        socket->RemoveAll();
        if (item)
            ReceiveItem(*item);
    }
}

MW_COMPONENT(MWCBrisko1BasketHolder, MWBehaviour, moveTarget, placement, sockets, targetLevels, count);

} // namespace Mirrowen::Locations
