/*
 * Gives each draggable the stand receives a fixed local angle at the end of the frame. After a
 * load, those already below the stand go through the same handler.
 */
#include "locations/mall/second_floor/tilted_stand.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

void MWCMallReceivedRotation::WhenLoaded() {
    for (const Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>(true))
        OnReceivedObject({}, d);
}

void MWCMallReceivedRotation::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, SetRotationZero(draggable));
}

// After the socket has set the thing down.
Routine MWCMallReceivedRotation::SetRotationZero(Ref<MWDraggableObject> draggable) {
    co_await Engine::EndOfFrame();
    // The angle is set, not added: with rotation 15, a thing received twice still leans 15
    // degrees.
    if (draggable)
        draggable->GetTransform().SetLocalRotation(Engine::Quat::Euler({0, 0, rotation}));
}

MW_COMPONENT(MWCMallReceivedRotation, MWResponse, rotation);

} // namespace Mirrowen::Locations
