/*
 * Gathers the tween animations under its object on creation, plays them together and counts down
 * the completion calls of one of them until Finish is due.
 */
#include "core/boot/splash_animation.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(SplashAnimation, Engine::Behaviour, _completedAnimation);

void SplashAnimation::WhenCreated() {
    _animations = Owner().GetAllInChildren<TweenAnimation>(true);
}

void SplashAnimation::Play() {
    if (_playing)
        return;
    _playing = true;
    // The completion animation is left out because it is started below with its callback; playing
    // it here too would start its tweens twice.
    for (const Ref<TweenAnimation>& a : _animations)
        if (a && a != _completedAnimation)
            a->Play();
    _count = 0;
    // The callback holds a Ref instead of a bare this, since a tween may complete after the splash
    // has gone.
    if (_completedAnimation)
        _count = _completedAnimation->Play([self = Ref<SplashAnimation>(this)] {
            if (self)
                self->OneCompleted();
        });
    if (_count == 0)
        Finish();
}

void SplashAnimation::OneCompleted() {
    if (--_count == 0)
        Finish();
}

void SplashAnimation::Finish() {
    _playing = false;
    // The event goes out from the object's own memory, which lasts to the end of the frame.
    Engine::DestroyImmediate(Owner());
    FinishedAnimation.Raise();
}

} // namespace Mirrowen::Core
