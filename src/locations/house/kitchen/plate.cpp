/*
 * Passes each object that lands in the catch-all socket on to another socket. The handler searches
 * below positions for sockets whose tag name is among plateTags, takes the nearest that accepts
 * the object, and discards the object when there is none.
 */
#include "locations/house/kitchen/plate.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- To the nearest plate.

void MWCHomeAddToPlate::WhenStarted() {
    MWInteractive::WhenStarted();
    // The handler uses me without a test, which holds because it is subscribed only once Fill has
    // succeeded.
    if (Fill(me))
        me->OnReceivedObject.Add<&MWCHomeAddToPlate::Me_OnReceivedObject>(this);
}

void MWCHomeAddToPlate::Me_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!object)
        return;
    Ref<Core::MWSocket> choice;
    float best = 10000;
    const Vec2 at = object->WorldPosition();
    for (auto& place : positions) {
        if (!place)
            continue;
        for (auto& plate : place->GetAllInChildren<Core::MWSocket>()) {
            const bool isPlate = std::any_of(plateTags.begin(), plateTags.end(), [&](const Core::SensitiveType& t) {
                return t.name == plate->socketTag.name;
            });
            if (!isPlate)
                continue;
            const Vec2 d = plate->WorldPosition() - at;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            // Say plates lie at 3, 1 and 2, and the one at 1 refuses: best becomes 3, stays 3,
            // then becomes 2. Testing acceptance before updating best keeps a full plate from
            // hiding a free one. Equal distances keep the first found, and a plate 10000 or more
            // away is not considered.
            if (distance < best && plate->CanRecieve(*object)) {
                best = distance;
                choice = plate;
            }
        }
    }
    if (choice) {
        // The table only passes it on: it does not keep it on its own list as well.
        me->ForceRemove(*object);
        choice->Receive(*object, true);
    } else {
        me->Discard(*object);
    }
}

MW_COMPONENT(MWCHomeAddToPlate, Core::MWInteractive, positions, plateTags);

} // namespace Mirrowen::Locations
