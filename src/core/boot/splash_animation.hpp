// The splash that plays while the game scene loads: an arrangement of sprites animated by the tween animations under
// it. When the tweens of its completion animation that do not loop have all completed, it destroys its object and
// announces the end. A completion animation with no such tween (or none at all) ends the splash at once, so the boot
// that waits for it never hangs. It plays once.
#pragma once

#include <vector>

#include "core/boot/tween_animation.hpp"
#include "engine/object/event.hpp"

namespace Mirrowen::Core {

class SplashAnimation : public Engine::Behaviour {
public:
    Ref<TweenAnimation> _completedAnimation;

    // Starts the splash; nothing while it plays.
    void Play();
    bool IsPlaying() const { return _playing; }
    // Raised once, after the splash's object has been destroyed.
    Engine::Event<> FinishedAnimation;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(SplashAnimation);
    void OneCompleted();
    void Finish();

    std::vector<Ref<TweenAnimation>> _animations;
    int _count = 0;
    bool _playing = false;
};

} // namespace Mirrowen::Core
