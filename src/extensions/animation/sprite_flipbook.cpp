/*
 * Plays a list of sprites as a chain of delayed calls: each Step shows the sprite at index, moves
 * index by one and schedules the next Step. At an end the run wraps with circularPlay or else
 * turns round, and goes on only while loop is set. Stopping leaves index alone, so a later play
 * resumes there.
 */
#include "extensions/animation/sprite_flipbook.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Extensions {

void MWESpriteAnimation::WhenStarted() {
    if (playFromStart)
        PlayAnimation();
}

void MWESpriteAnimation::PlayAnimation() {
    isPlaying = true;
    // The call goes by name, which the registration below must keep. The first sprite appears
    // after frameSpeed seconds, not at once.
    Engine::Invoke(*this, "Step", frameSpeed);
}

void MWESpriteAnimation::StopAnimation() {
    isPlaying = false;
    Engine::CancelInvoke(*this, "Step");
}

void MWESpriteAnimation::ResetAnimation() {
    if (!sprites.empty() && spriteRenderer)
        spriteRenderer->SetSprite(sprites.front());
}

void MWESpriteAnimation::StopLooping() {
    // On the last sprite the next forward Step already reaches the end. Clearing loop two frame
    // times later, 0.2 seconds at the default speed, lets the run go past this end.
    if (index + 1 == static_cast<int>(sprites.size())) {
        Engine::StartRoutine(*this, [](Ref<MWESpriteAnimation> self, float wait) -> Engine::Routine {
            co_await Engine::Seconds(wait);
            if (self)
                self->loop = false;
        }(Ref<MWESpriteAnimation>(this), 2 * frameSpeed));
    } else {
        loop = false;
    }
}

void MWESpriteAnimation::Step() {
    if (!isPlaying || sprites.empty() || !spriteRenderer)
        return;
    const int length = static_cast<int>(sprites.size());
    if (index >= 0 && index < length)
        spriteRenderer->SetSprite(sprites[index]);
    index += inverse ? -1 : 1;
    if (index != -1 && index != length) {
        Engine::Invoke(*this, "Step", frameSpeed);
        return;
    }
    if (index == -1) {
        if (circularPlay)
            index = length - 1;
        else {
            index = 0;
            inverse = !inverse;
        }
    } else {
        // Raised at the upper end only, and before loop is tested, so a handler that clears loop
        // ends this very run.
        onEndAnim.Raise(Ref<MWBehaviour>(this));
        if (circularPlay)
            index = 0;
        else {
            // With three sprites index 3 goes back to 2, so a looping run shows the last sprite
            // for two steps.
            index = length - 1;
            inverse = !inverse;
        }
    }
    if (loop) {
        Engine::Invoke(*this, "Step", frameSpeed);
    } else {
        spriteRenderer->SetSprite(sprites[index]);
        isPlaying = false;
    }
}

MW_REGISTER(MWESpriteAnimation, Core::MWBehaviour) {
    using A = MWESpriteAnimation;
    type.Event<&A::onEndAnim>("onEndAnim");
    MW_FIELDS(A, spriteRenderer, sprites, frameSpeed, loop, circularPlay, playFromStart, index, isPlaying, inverse);
    type.Operation<&A::PlayAnimation>("PlayAnimation");
    type.Operation<&A::StopAnimation>("StopAnimation");
    type.Operation<&A::ResetAnimation>("ResetAnimation");
    type.Operation<&A::StopLooping>("StopLooping");
    type.Operation<&A::Step>("Step");
}

} // namespace Mirrowen::Extensions
