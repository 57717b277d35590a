/*
 * Switches the box collider on its own object with a door's opening and closing events.
 */
#include "extensions/doors/inside_behind_door.hpp"
#include "extensions/doors/door.hpp"

#include <typeinfo>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// The door's saved reference is bound before the start; with no door there is nothing to follow.
void MWEOnDoorOpens::WhenStarted() {
    currDoor = door.GetTarget<MWEDoor>();
    if (!currDoor)
        return;
    // In the door, only NextState raises these events. Moves made through Open or Close therefore
    // leave the collider unchanged.
    currDoor->onOpening.Add<&MWEOnDoorOpens::Opening>(this);
    currDoor->onClosing.Add<&MWEOnDoorOpens::Closing>(this);
}

void MWEOnDoorOpens::Opening(Ref<MWBehaviour>) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(true);
}

// The door raises this as its closing animation starts, so the inside is out of reach before the
// leaf has finished moving.
void MWEOnDoorOpens::Closing(Ref<MWBehaviour>) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(false);
}

MW_REGISTER(MWEOnDoorOpens, Core::MWBehaviour) {
    MW_FIELDS(MWEOnDoorOpens, door);
}

} // namespace Mirrowen::Extensions
