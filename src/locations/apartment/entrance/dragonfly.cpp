/*
 * One routine, started once, plays the whole scene in order: a long wait, the flight, the bite and
 * the clearing away. The frog objects, their animation and the sound are optional, and each step
 * checks for its own before using it.
 */
#include "locations/apartment/entrance/dragonfly.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCApartmentFrogEatingDragonfly::WhenStarted() {
    if (eatingFrog)
        frogObjAnim = eatingFrog->Get<Extensions::MWEObjectAnimation>();
    if (dragonflySound) {
        aud = BorrowSound(*this, dragonflySound, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
    StartRoutine(*this, WaitForFlying());
}

Routine MWCApartmentFrogEatingDragonfly::WaitForFlying() {
    flyObjAnim->StopAnimation(true);
    co_await Seconds(waitTime);
    if (aud && !aud->IsPlaying())
        aud->Play();
    // The jumping frog is hidden from take-off until the bite starts, one second later.
    if (jumpingFrog)
        jumpingFrog->SetActive(false);
    flyObjAnim->PlayTheAnimation();
    if (eatingFrog)
        Engine::Tween::Move(Owner(), eatingFrog->GetTransform().Position(), flyTime);
    co_await Seconds(eatAfter);
    if (frogObjAnim)
        frogObjAnim->PlayTheAnimation();
    if (jumpingFrog)
        jumpingFrog->SetActive(true);
    if (aud && aud->IsPlaying())
        aud->Stop();
    co_await Seconds(restAfter);
    // Only 1.5 s of the 2.5 s flight have passed here, so the move is still running. It has to
    // stop before the position is set, or it would carry the dragonfly back onto its path.
    Engine::Tween::Stop(Owner());
    GetTransform().SetPosition(restPosition);
}

MW_COMPONENT(MWCApartmentFrogEatingDragonfly, MWBehaviour, dragonflySound, jumpingFrog, eatingFrog, waitTime,
             restPosition);

} // namespace Mirrowen::Locations
