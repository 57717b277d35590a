/*
 * Goes through the draggables below its holder whenever it is enabled and turns off the kinematic
 * state of their physics, which lets forces move them again; those without physics are passed
 * over.
 */
#include "locations/house/entrance/fall_when_enabled.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnEnableDiscard::WhenEnabled() {
    for (const Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>())
        if (Ref<Core::MWPhysics> physics = d ? d->Physics() : nullptr)
            physics->SetKinematic(false);
}

MW_REGISTER(MWCHomeOnEnableDiscard, MWBehaviour) {}

} // namespace Mirrowen::Locations
