/*
 * Pieces are kept in draggableList in order of arrival, and each arrival or removal ends in
 * TopOnly, which sets the colliders again so that the last entry is the one left enabled. Removing
 * the top piece therefore hands its place to the one beneath. The ignore hook added at creation
 * answers true for whatever lacks MWEClothing.
 */
#include "locations/house/bathroom/laundry_basket.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/wearables/outfit.hpp"

namespace Mirrowen::Locations {

void MWCHomeBasketBathRoom::WhenCreated() {
    if (Ref<MWSocket> socket = *this)
        socket->draggableIgnoreInterogations.Add<&MWCHomeBasketBathRoom::IgnoreDraggable>(this);
}

bool MWCHomeBasketBathRoom::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || !draggable->Get<Extensions::MWEClothing>();
}

void MWCHomeBasketBathRoom::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // Added before the offset is worked out, so size() already counts the newcomer: with h = 0.5
    // the first piece goes to 0.5 and the third to 1.5.
    draggableList.push_back(object);
    const Core::Rectangle bounds = Core::MWUtilities::CalculateBoundsFromRenderers(object->Owner(), nullptr, nullptr);
    const float h = std::isfinite(bounds.y) ? bounds.y - WorldPositionY() : 0.f;
    object->SetLocalPosition({0, h * static_cast<float>(draggableList.size())});
    TopOnly();
}

void MWCHomeBasketBathRoom::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    std::erase(draggableList, object);
    // TopOnly dereferences entries without a test, so refs that have gone null are dropped first.
    std::erase_if(draggableList, [](const Ref<MWDraggableObject>& d) { return !d; });
    TopOnly();
}

void MWCHomeBasketBathRoom::TopOnly() {
    for (std::size_t i = 0; i < draggableList.size(); ++i)
        if (auto physics = draggableList[i]->Physics())
            if (auto c = physics->DraggableCollider())
                c->SetEnabled(i + 1 == draggableList.size());
}

float MWCHomeBasketBathRoom::GetHeight() const {
    float sum = 0;
    for (const auto& d : draggableList)
        if (d) {
            const Core::Rectangle b = Core::MWUtilities::CalculateBoundsFromRenderers(d->Owner(), nullptr, nullptr);
            // A piece whose bound is not finite adds nothing; otherwise it would spoil the whole
            // sum.
            if (std::isfinite(b.y))
                sum += b.y - WorldPositionY();
        }
    return sum;
}

MW_COMPONENT(MWCHomeBasketBathRoom, MWResponse);

} // namespace Mirrowen::Locations
