/*
 * Drives the vacuum as a chain of tweens, one for each leg. A tap flips the on state and calls
 * MoveTo, which either stops the running tween or starts a leg whose completion calls MoveTo for
 * the next. The leg to the dock ends the chain by switching off.
 */
#include "locations/house/living_room/robot_vacuum.hpp"

#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeRoombaRobot::WhenStarted() {
    Fill(sortingGroup);
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCHomeRoombaRobot::HandleOnPointerDown>(this);
    if (workingSound) {
        audioController = Core::BorrowSound(*this, workingSound, {.keep = true, .at = this});
        if (audioController)
            audioController->SetLoop(true);
    }
}

void MWCHomeRoombaRobot::HandleOnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    // The state must change before MoveTo, which reads isOn to choose between stopping and
    // starting.
    SwitchState(!isOn);
    if (pathIndex == 0)
        pathIndex = path.size() >= 2 ? 1 : 0;
    MoveTo(pathIndex);
}

void MWCHomeRoombaRobot::SwitchState(bool state) {
    if (audioController) {
        // Switching on while the hum already plays does not restart it.
        if (state && !audioController->IsPlaying())
            audioController->Play();
        else if (!state)
            audioController->Stop();
    }
    if (onState)
        onState->SetActive(state);
    isOn = state;
}

void MWCHomeRoombaRobot::MoveTo(int index) {
    if (!isOn) {
        move.Stop();
        return;
    }
    if (index < 0 || index >= static_cast<int>(path.size()) || !path[static_cast<std::size_t>(index)])
        return;
    const Engine::Vec3 here = GetTransform().Position();
    const Engine::Vec3 point = path[static_cast<std::size_t>(index)]->Position();
    // Only x and y come from the point; the vacuum keeps its own depth.
    move = Engine::Tween::Move(*this, {point.x, point.y, here.z})
               .Speed(roombaSpeed)
               .Ease(Engine::Ease::Linear)
               .OnUpdate([this] { UpdateSortingOrder(); });
    // With three points, a tap at the dock calls MoveTo(1) and the index becomes 2; arrival calls
    // MoveTo(2) and it becomes 0; arrival then calls MoveTo(0), which takes the other branch and
    // switches off at the dock.
    if (pathIndex != 0) {
        // The index already points past the target: a vacuum stopped on the way resumes towards the next point.
        const int next = pathIndex + 1 >= static_cast<int>(path.size()) ? 0 : pathIndex + 1;
        pathIndex = next;
        move.OnComplete([this, next] { MoveTo(next); });
    } else {
        move.OnComplete([this] { SwitchState(false); });
    }
}

void MWCHomeRoombaRobot::UpdateSortingOrder() {
    if (sortingGroup)
        sortingGroup->SetSortingOrder(Core::MWUtilities::GetOrderByY(WorldPositionY()));
}

MW_REGISTER(MWCHomeRoombaRobot, Core::MWBehaviour) {
    MW_FIELDS(MWCHomeRoombaRobot, path, roombaSpeed, onState, isOn, workingSound)
    type.Operation<&MWCHomeRoombaRobot::UpdateSortingOrder>("UpdateSortingOrder");
}

} // namespace Mirrowen::Locations
