/*
 * A tap toggles animationOn. Switching on plays the winding sound and turns two hands by random
 * amounts; when the second hand's turn ends it calls EndAnimation, which starts the frame
 * animation and the looping sound. Switching off stops the loop, the hands' tweens and the
 * animation.
 */
#include "locations/daycare/entrance/wind_up_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/daycare/daycare_sound.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCCloackAnumation::WhenStarted() {
    objAnim = Get<Extensions::MWEObjectAnimation>();
    windingSound = DaycareSound(*this, winding);
    loopSound = DaycareSound(*this, loop, true);
    clickable->OnPointerDown.Add<&MWCCloackAnumation::HandleTap>(this);
}

Ref<Engine::SceneObject> MWCCloackAnumation::Needle(std::size_t i) const {
    // An index past the list gives an empty reference, so a clock with fewer needles simply skips
    // the missing ones.
    return i < needles.size() ? needles[i] : Ref<Engine::SceneObject>();
}

void MWCCloackAnumation::HandleTap() {
    // The flag is set from the tap on, not from the ticking, so this branch can also run while the
    // hands are still winding.
    if (animationOn) {
        StopDaycareSound(loopSound);
        animationOn = false;
        for (std::size_t i = 0; i < 2; ++i)
            if (const Ref<Engine::SceneObject> hand = Needle(i))
                Tween::Stop(*hand);
        if (objAnim) {
            objAnim->StopAnimation(true);
            objAnim->ResetAnimation(true);
        }
        return;
    }
    animationOn = true;
    // The ranges are in turns and never positive: -0.5 is half a turn back, and the minute hand
    // may go back up to three.
    const float hour = Engine::GameRandom().Range(-1.f, 0.f);
    const float minute = Engine::GameRandom().Range(-3.f, 0.f);
    PlayDaycareSound(windingSound);
    if (const Ref<Engine::SceneObject> hand = Needle(0))
        Tween::TurnBy(*hand, {0, 0, hour}, WindSeconds).Local().Ease(Engine::Ease::Linear);
    // Both turns last WindSeconds, so one callback, on this hand, is enough to mark the end of the
    // winding.
    if (const Ref<Engine::SceneObject> hand = Needle(1))
        Tween::TurnBy(*hand, {0, 0, minute}, WindSeconds)
            .Local()
            .Ease(Engine::Ease::Linear)
            .OnComplete(*this, "EndAnimation");
}

void MWCCloackAnumation::EndAnimation() {
    if (objAnim)
        objAnim->PlayTheAnimation();
    PlayDaycareSound(loopSound);
}

MW_REGISTER(MWCCloackAnumation, MWBehaviour) {
    MW_FIELDS(MWCCloackAnumation, needles, winding, loop, delay);
    // OnComplete finds the method by this name.
    type.Operation<&MWCCloackAnumation::EndAnimation>("EndAnimation");
}

} // namespace Mirrowen::Locations
