/*
 * Registers the television's component with the reflection system, exposing its audio source as a
 * field and Play and Stop as operations that can be called by name, which is how an animation
 * event reaches them.
 */
#include "locations/house/living_room/television.hpp"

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

MW_REGISTER(MWCHomeTv, MWBehaviour) {
    MW_FIELDS(MWCHomeTv, audioo)
    type.Operation<&MWCHomeTv::Play>("Play");
    type.Operation<&MWCHomeTv::Stop>("Stop");
}

} // namespace Mirrowen::Locations
