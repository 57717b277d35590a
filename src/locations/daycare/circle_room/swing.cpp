/*
 * Swings the seat and both ropes with tweens that one endless routine, MoveSwing, starts leg by
 * leg. Taps and the socket's events all end in StartSwing or StopSwing, which keep isOn, the
 * sound, the routine and the tweens in step. Each of them clears the running tweens before new
 * ones begin.
 */
#include "locations/daycare/circle_room/swing.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {
namespace {

using Engine::Tween;

// Moves in x and y only; the object's own local z is kept, so its depth does not change.
void Slide(const Ref<Engine::SceneObject>& o, Vec2 to, float seconds) {
    if (o)
        Tween::Move(*o, {to.x, to.y, o->GetTransform().LocalPosition().z}, seconds).Local().Ease(Engine::Ease::Linear);
}

void Tilt(const Ref<Engine::SceneObject>& o, float angle, float seconds) {
    if (o)
        Tween::Turn(*o, {0, 0, angle}, seconds).Local().Ease(Engine::Ease::Linear);
}

} // namespace

void MWCDaycareSwing::WhenStarted() {
    if (sound && !soundCtrl) {
        soundCtrl = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (soundCtrl)
            soundCtrl->SetLoop(true);
    }
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCDaycareSwing::Clickable_OnPointerDown>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCDaycareSwing::HandleSocketOnReceivedObject>(this);
        socket->OnRemovedObject.Add<&MWCDaycareSwing::HandleSocketOnRemovedObject>(this);
    }
}

void MWCDaycareSwing::WhenDestroyed() {
    swinging.Stop();
    if (parentObj) {
        Tween::Stop(*parentObj);
        parentObj->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void MWCDaycareSwing::Clickable_OnPointerDown() {
    if (isOn)
        StopSwing();
    else
        StartSwing();
}

// isOn alone decides whether the routine runs again after a load.
void MWCDaycareSwing::HandleAfterLoad() {
    if (isOn)
        swinging.Restart(this, MoveSwing());
}

void MWCDaycareSwing::StopMoves() {
    for (const Ref<Engine::SceneObject>& o : {parentObj, leftRope, rightRope})
        if (o)
            Tween::Stop(*o);
}

void MWCDaycareSwing::StartSwing() {
    isOn = true;
    StopMoves();
    if (soundCtrl)
        soundCtrl->Play();
    swinging.Restart(this, MoveSwing());
}

void MWCDaycareSwing::StopSwing() {
    isOn = false;
    // The routine is stopped before the tweens, or it could start another leg over the way back to
    // rest. Taking a figure off a swing that a tap has already stopped comes here too, and simply
    // sends it to rest again.
    swinging.Stop();
    if (soundCtrl)
        soundCtrl->Stop();
    StopMoves();
    Slide(parentObj, {0, 0}, 1);
    Tilt(leftRope, 0, 1);
    Tilt(rightRope, 0, 1);
}

Routine MWCDaycareSwing::MoveSwing() {
    // The legs are worked out once, when the routine starts. With xmovement 2, ymovement 1 and
    // rotation 10, the seat goes to (2, 1), (0, 0), (-2, 1) and (0, 0), and the ropes to 10, 0,
    // -10 and 0 degrees.
    const struct {
        Vec2 seat;
        float ropes;
    } legs[] = {{{xmovement, ymovement}, rotation}, {{0, 0}, 0}, {{-xmovement, ymovement}, -rotation}, {{0, 0}, 0}};
    for (;;)
        for (const auto& leg : legs) {
            Slide(parentObj, leg.seat, 0.5f);
            Tilt(leftRope, leg.ropes, 0.5f);
            Tilt(rightRope, leg.ropes, 0.5f);
            // The wait is as long as the tweens, so a leg ends as the next begins. The loop has no
            // end of its own: swinging must be stopped or restarted.
            co_await Seconds(0.5f);
        }
}

MW_COMPONENT(MWCDaycareSwing, MWBehaviour, sound, socket, xmovement, ymovement, rotation, leftRope, rightRope,
             parentObj, isOn);

} // namespace Mirrowen::Locations
