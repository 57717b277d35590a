/*
 * Turns each entry into an engine tween on the owner and counts those whose completion the caller
 * will hear of.
 */
#include "core/boot/tween_animation.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Core {

MW_ENUM(TweenAnimationKind, Move, MoveBy, Scale, Turn, Fade);
MW_ENUM(TweenAnimationLoop, Once, Loop, PingPong);
MW_STRUCT(TweenAnimationEntry, kind, to, seconds, delay, ease, loop, local);
MW_COMPONENT(TweenAnimation, Engine::Behaviour, tweens);

// With one Loop entry and two Once entries the result is 2, or 0 when no callback is given. Each
// counted tween gets its own copy of the callback, so the caller has to count the calls.
int TweenAnimation::Play(std::function<void()> completed) {
    using Engine::Tween;
    int ending = 0;
    for (const TweenAnimationEntry& e : tweens) {
        Engine::SceneObject& o = Owner();
        Tween t;
        // There is no default: a new kind needs its own case, or t stays an empty Tween.
        switch (e.kind) {
        case TweenAnimationKind::Move:
            t = Tween::Move(o, e.to, e.seconds);
            break;
        case TweenAnimationKind::MoveBy:
            t = Tween::MoveBy(o, e.to, e.seconds);
            break;
        case TweenAnimationKind::Scale:
            t = Tween::Scale(o, e.to, e.seconds);
            break;
        case TweenAnimationKind::Turn:
            t = Tween::Turn(o, e.to, e.seconds);
            break;
        case TweenAnimationKind::Fade:
            t = Tween::Fade(o, e.to.x, e.seconds);
            break;
        }
        t.Ease(e.ease).Delay(e.delay).Local(e.local);
        // A looping tween gets no callback and is not counted; counting it would leave a caller
        // that counts down waiting for ever.
        if (e.loop == TweenAnimationLoop::Loop)
            t.Loop();
        else if (e.loop == TweenAnimationLoop::PingPong)
            t.PingPong();
        else if (completed) {
            t.OnComplete(completed);
            ++ending;
        }
    }
    return ending;
}

} // namespace Mirrowen::Core
