/*
 * A press starts a routine that walks the list of poses, starting a turn tween for each and
 * waiting out its time. The isRotating flag spans the whole walk, so two walks started through
 * StartRotate cannot overlap.
 */
#include "locations/mall/shared/revolving_sign.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCMallClickRotate::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCMallClickRotate::Clickable_OnPointerDown>(this);
}

void MWCMallClickRotate::Clickable_OnPointerDown() {
    StartRotate();
}

void MWCMallClickRotate::StartRotate() {
    if (isRotating)
        return;
    isRotating = true;
    Engine::StartRoutine(*this, Rotate());
}

Routine MWCMallClickRotate::Rotate() {
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The pose is copied so that a change to the list during the wait cannot touch it.
        const State pose = state[i];
        if (target)
            Engine::Tween::Turn(*target, pose.angle, pose.time);
        co_await Seconds(pose.time);
    }
    // An empty list falls straight through to here, leaving the thing ready for the next press.
    isRotating = false;
}

MW_STRUCT(MWCMallClickRotate::State, angle, time);
MW_COMPONENT(MWCMallClickRotate, MWBehaviour, clickable, target, state, isRotating);

} // namespace Mirrowen::Locations
