/*
 * Picks out a rod by the name of the object in the hand, and stretches the doll's marker over the
 * sprites it finds on the doll at that moment. Nothing is kept between calls, so a caller fits the
 * marker again when the line comes out or a catch appears.
 */
#include "locations/beach/beach/fishing_rod.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/transform.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"

namespace Mirrowen::Locations::FishingRod {

Ref<MWDraggableObject> In(const MWSocket& hand) {
    Ref<MWDraggableObject> first = hand.FirstChild();
    if (!first || first->Owner().Name().find(NAME_PART) == std::string::npos)
        return {};
    return first;
}

void FitPlaceMarker(Extensions::MWECharacterController& doll, float z) {
    Ref<Core::MWPhysics> physics = doll.Get<Core::MWPhysics>();
    Engine::SpriteRenderer* custom = physics ? physics->customBounds.Get() : nullptr;
    const Core::Rectangle bounds = Core::MWUtilities::CalculateBoundsFromRenderers(
        doll.Owner(), custom, [](Engine::SpriteRenderer&) { return false; });
    // Bounds without a finite width or position would throw the marker off, so the last fit stays
    // instead.
    if (!std::isfinite(bounds.width) || !std::isfinite(bounds.x) || !std::isfinite(bounds.y))
        return;
    Ref<Extensions::MWEVisibility> marker = doll.Visibility();
    if (!marker)
        return;
    marker->width = bounds.width;
    marker->GetTransform().SetPosition({bounds.x, bounds.y, z});
}

} // namespace Mirrowen::Locations::FishingRod
