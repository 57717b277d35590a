/*
 * Alternates two pairs of sound and animator state at each press of clk, with closed telling which
 * pair is next. The start finds the parts and subscribes Pressed.
 */
#include "extensions/animation/toggle_when_tapped.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEToggleAnimation::WhenStarted() {
    Fill(clk);
    // A preset Anim is kept.
    if (!Anim)
        Fill(Anim);
    if (clk)
        clk->OnPointerDown.Add<&MWEToggleAnimation::Pressed>(this);
}

void MWEToggleAnimation::Pressed(Ref<MWBehaviour>, Vec2) {
    // With the default closed = true the first press plays sound1 and AnimationName1.
    if (closed) {
        PlayOnce(*this, sound1);
        closed = false;
        if (Anim)
            Anim->Play(AnimationName1);
    } else {
        PlayOnce(*this, sound2);
        closed = true;
        if (Anim)
            Anim->Play(AnimationName2);
    }
}

MW_REGISTER(MWEToggleAnimation, Core::MWBehaviour) {
    using T = MWEToggleAnimation;
    MW_FIELDS(T, clk, closed, Anim, AnimationName1, AnimationName2, sound1, sound2);
}

} // namespace Mirrowen::Extensions
