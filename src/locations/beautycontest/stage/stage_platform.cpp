/*
 * Moves the platform down, empties its socket and moves it up again, all as one routine held in
 * `trip`. Lower awaits Rise, so the slot stays busy for the whole round and LowerPlatform can
 * refuse a second one. MoveTo does both journeys and carries the socket along at each step.
 */
#include "locations/beautycontest/stage/stage_platform.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCIAPPlatform::WhenStarted() {
    poleAnimations = Owner().GetAllInChildren<Extensions::MWEObjectAnimation>(true);
    if (pull)
        pull->OnPointerDown.Add<&MWCIAPPlatform::HandlePull>(this);
}

void MWCIAPPlatform::HandlePull() {
    LowerPlatform(socket);
}

void MWCIAPPlatform::LowerPlatform(Ref<MWSocket> carried) {
    // Tested before the camera, sound and particles, so a press during a trip sets off none of
    // them.
    if (trip.IsRunning())
        return;
    if (Core::MWCameraManager::Instance)
        Core::MWCameraManager::Instance->GoToRoom("Stage", 0.5f, 0);
    PlayOnce(*this, animSound, {.at = this});
    if (ps)
        ps->Play();
    trip.Restart(this, Lower(carried));
}

void MWCIAPPlatform::RisePlatform(Ref<MWSocket> carried) {
    // There is no check for a running trip here: a call on the way down replaces that trip, and
    // the platform rises from the height it has reached.
    trip.Restart(this, Rise(carried));
}

Routine MWCIAPPlatform::Lower(Ref<MWSocket> carried) {
    AnimatePoles(true);
    co_await MoveTo(BottomY, carried);
    co_await Rise(carried);
}

Routine MWCIAPPlatform::Rise(Ref<MWSocket> carried) {
    // Emptied before the move, so nothing rides back up.
    if (carried)
        carried->DiscardAll();
    co_await MoveTo(TopY, carried);
    AnimatePoles(false);
}

Routine MWCIAPPlatform::MoveTo(float y, Ref<MWSocket> carried) {
    const float from = WorldPositionY();
    // The time follows from the distance left: from 9 down to 3 at speed 2 takes 3 seconds, from 5
    // up to 9 takes 2. Easing makes Speed an average. The lambda may capture by reference because
    // this routine's locals live on while it awaits.
    co_await Over(
        std::abs(y - from) / Speed,
        [&](float t) {
            SetWorldPositionY(from + (y - from) * t);
            SetSocketPosition(carried);
        },
        Engine::Ease::InOutQuad);
}

void MWCIAPPlatform::AnimatePoles(bool state) {
    for (const Ref<Extensions::MWEObjectAnimation>& pole : poleAnimations) {
        // The poles are gathered once at the start, so one may have gone since.
        if (!pole)
            continue;
        if (state) {
            pole->PlayTheAnimation();
        } else {
            // Stopped before the reset, so that a running animation does not step on from its
            // first picture.
            pole->StopAnimation(true);
            pole->ResetAnimation(true);
        }
    }
}

void MWCIAPPlatform::SetSocketPosition(Ref<MWSocket> carried) {
    // The socket takes the platform's whole world position, not just its height.
    if (carried)
        carried->GetTransform().SetPosition(GetTransform().Position());
}

MW_REGISTER(MWCIAPPlatform, MWBehaviour) {
    using P = MWCIAPPlatform;
    MW_FIELDS(P, animSound, ps, pull, socket);
    type.Operation<&P::RisePlatform>("RisePlatform");
    type.Operation<&P::AnimatePoles>("AnimatePoles");
    type.Operation<&P::SetSocketPosition>("SetSocketPosition");
}

} // namespace Mirrowen::Locations
