/*
 * Plays the loop animation on touch and returns to the default one when 3 s have passed without
 * another touch.
 */
#include "extensions/phones/bird.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEBird::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Cancelling first restarts the wait: touches at 0 s and 2 s end the loop at 5 s, not at 3 s.
    Engine::CancelInvoke(*this, "StopAnimation");
    Engine::Invoke(*this, "StopAnimation", 3);
    if (const Ref<Engine::Animator> a = GetInChildren<Engine::Animator>(true))
        a->Play(loopAnim);
}

void MWEBird::StopAnimation() {
    if (const Ref<Engine::Animator> a = GetInChildren<Engine::Animator>(true))
        a->Play(defaultAnim);
}

MW_REGISTER(MWEBird, Core::MWInteractive) {
    MW_FIELDS(MWEBird, loopAnim, defaultAnim);
    type.Operation<&MWEBird::StopAnimation>("StopAnimation");
}

} // namespace Mirrowen::Extensions
