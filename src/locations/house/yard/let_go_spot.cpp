/*
 * Passes a press on this spot to the camera manager, which drops all held objects; it acts when
 * the finger goes down, not on release.
 */
#include "locations/house/yard/let_go_spot.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/shared/popping_particles.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations {

// --- Let go.

void MWCHomeDiscardHoldObjects::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Without a camera manager the press does nothing.
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
}

// Registered with no fields, since the spot keeps no state of its own.
MW_REGISTER(MWCHomeDiscardHoldObjects, Core::MWInteractive) {}

} // namespace Mirrowen::Locations
