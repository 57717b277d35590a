/*
 * Each press of the clickable in clk plays one sound and one animator state, with closed
 * alternating between the two pairs. The start subscribes Pressed, and without clk nothing is
 * subscribed.
 */
#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/mwe_tap_reactions.hpp"

namespace Mirrowen::Extensions {

void MWEToggleAnimation::WhenStarted() {
    Fill(clk);
    // An Anim set beforehand is kept, so it may belong to another object.
    if (!Anim)
        Fill(Anim);
    if (clk)
        clk->OnPointerDown.Add<&MWEToggleAnimation::Pressed>(this);
}

void MWEToggleAnimation::Pressed(Ref<MWBehaviour>, Vec2) {
    Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance;
    // With the default closed = true the first press takes sound1 and AnimationName1, the second
    // sound2 and AnimationName2.
    if (closed) {
        if (sound)
            sound->Play(sound1, 1);
        closed = false;
        if (Anim)
            Anim->Play(AnimationName1);
    } else {
        if (sound)
            sound->Play(sound2, 1);
        closed = true;
        if (Anim)
            Anim->Play(AnimationName2);
    }
}

MW_REGISTER(MWEToggleAnimation, Core::MWBehaviour) {
    using T = MWEToggleAnimation;
    type.Fields<&T::clk, &T::closed, &T::Anim, &T::AnimationName1, &T::AnimationName2, &T::sound1, &T::sound2>(
        "clk", "closed", "Anim", "AnimationName1", "AnimationName2", "sound1", "sound2");
}

} // namespace Mirrowen::Extensions
