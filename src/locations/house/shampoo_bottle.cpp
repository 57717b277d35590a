/*
 * Connects a draggable's hover event to the foam of a doll, which is looked up among the parents
 * of the region entered; regions without a doll are ignored.
 */
#include "locations/house/shampoo_bottle.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/mwe_character_controller.hpp"

namespace Mirrowen::Locations {

void MWCHomeShampooBottle::WhenStarted() {
    if (auto draggable = Get<Core::MWDraggableObject>())
        draggable->OnOverHoverEnter.Add<&MWCHomeShampooBottle::HandleHoverEnter>(this);
}

void MWCHomeShampooBottle::HandleHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering> region) {
    if (!region)
        return;
    auto doll = region->GetInParent<Extensions::MWECharacterController>(true);
    // A doll that already has foam is left alone, so hovering again neither adds a second lather
    // nor restarts its time.
    if (doll && !doll->hasShampooPS())
        doll->addShampoo(foam, foamSound, lastsFor);
}

MW_COMPONENT(MWCHomeShampooBottle, MWBehaviour, foam, foamSound, lastsFor);

} // namespace Mirrowen::Locations
