/*
 * Runs three independent behaviours. The pressed ghost swaps its head animation for a laughing
 * object and sets two timers, one to end the laugh and one to end the cooldown. The eyes start or
 * stop a named tween as the camera changes rooms, and the body turns each frame according to the
 * step it made since the last one.
 */
#include "locations/grandparents/bedroom/ghost.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

// --- The ghost.

void MWCGrandparentsGhost::WhenStarted() {
    if (Ref<Engine::Animator> head = Get<Engine::Animator>())
        head->Play("ghostHead");
    if (ghostLaugh && !ghostLaughAc) {
        ghostLaughAc = BorrowSound(*this, ghostLaugh);
        if (ghostLaughAc)
            ghostLaughAc->SetLoop(true);
    }
}

// A press does not cancel a hide still pending from the press before.
void MWCGrandparentsGhost::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (cooldown)
        return;
    peek.Cancel();
    if (Ref<Engine::Animator> head = Get<Engine::Animator>())
        head->Play("Default");
    cooldown = true;
    // With the default times, a press at 0 s has its laugh hidden at 2 s and the next press is
    // taken from 3 s on, so the hide is over before a new laugh can begin.
    peek = After(*this, static_cast<float>(cooldownSec), &MWCGrandparentsGhost::EnableAnimator);
    if (ghostAnim) {
        ghostAnim->SetActive(true);
        if (Ref<Engine::Animator> laugh = ghostAnim->Get<Engine::Animator>())
            laugh->Play(animName);
    }
    if (ghostLaughAc)
        ghostLaughAc->Play();
    After(*this, disableTime, &MWCGrandparentsGhost::SetActiveFalse);
}

void MWCGrandparentsGhost::EnableAnimator() {
    cooldown = false;
    if (Ref<Engine::Animator> head = Get<Engine::Animator>())
        head->Play("ghostHead");
}

void MWCGrandparentsGhost::SetActiveFalse() {
    if (ghostAnim)
        ghostAnim->SetActive(false);
    // The sound was set to loop in WhenStarted, so it has to be stopped along with the picture.
    if (ghostLaughAc)
        ghostLaughAc->Stop();
}

// --- The eyes.

void MWCGrandparentsEyes::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCGrandparentsEyes::RoomChanged>(this);
}

void MWCGrandparentsEyes::RoomChanged(const Core::RoomInformations& room) {
    if (room.RoomName != "BedRoom") {
        // No handle to the tween is kept, so its name is what finds it again here.
        Engine::Tween::StopByName(DriftName);
        return;
    }
    if (!targetGO)
        return;
    // y and z are read on entering the room and passed back as the target, so the eyes move along
    // local x only, towards 0.04 in 5 seconds and back.
    const Vec3 p = targetGO->LocalPosition();
    Engine::Tween::Move(*targetGO, {DriftTo, p.y, p.z}, DriftTime)
        .Local()
        .Ease(Engine::Ease::Linear)
        .PingPong()
        .Name(DriftName);
}

// --- The ghost's body.

void MWCGrandparentsGhostBodyAngle::WhenStarted() {
    // Without this the first frame would measure its step from the zero vector and could turn a
    // body that has not moved.
    lastPosition = GetTransform().Position();
}

void MWCGrandparentsGhostBodyAngle::EachFrame() {
    const Vec3 now = GetTransform().Position();
    // Old minus new gives a vector pointing back along the path: a step of 1 straight up yields
    // (0, -1), and so an angle of -90 degrees.
    deltaX = lastPosition.x - now.x;
    deltaY = lastPosition.y - now.y;
    lastPosition = now;
    const float angle = deltaX == 0 && deltaY == 0 ? 0.f : std::atan2(deltaY, deltaX) * 180 / 3.14159265f;
    GetTransform().SetLocalEulerAngles({0, 0, angle});
}

MW_REGISTER(MWCGrandparentsGhost, Core::MWInteractive) {
    MW_FIELDS(MWCGrandparentsGhost, ghostAnim, animName, disableTime, cooldownSec, ghostLaugh);
    type.Operation<&MWCGrandparentsGhost::EnableAnimator>("EnableAnimator");
    type.Operation<&MWCGrandparentsGhost::SetActiveFalse>("SetActiveFalse");
}
MW_COMPONENT(MWCGrandparentsEyes, MWBehaviour, targetGO);
MW_COMPONENT(MWCGrandparentsGhostBodyAngle, Engine::Behaviour);

} // namespace Mirrowen::Locations
