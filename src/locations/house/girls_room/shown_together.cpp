/*
 * Passes the component's own switching on and off along to the listed scene objects, so the whole
 * group follows it.
 */
#include "locations/house/girls_room/shown_together.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnEnableObject::WhenStarted() {
    // With nothing listed, the component switches itself off.
    if (objects.empty())
        SetEnabled(false);
}

void MWCHomeOnEnableObject::Set(bool on) {
    // Empty entries are skipped; the rest still switch.
    for (const Ref<Engine::SceneObject>& o : objects)
        if (o)
            o->SetActive(on);
}

MW_COMPONENT(MWCHomeOnEnableObject, MWBehaviour, objects);

} // namespace Mirrowen::Locations
