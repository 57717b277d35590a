// The park's colour fades: a routine that takes a sprite from one colour to another over a time after a delay, ending
// on the end colour. The park's fading signs, its rainbow and the drinks' colouring build on it. Several fades may
// run on one sprite at once; stopping the behaviour's routines stops them all.
#pragma once

#include "engine/time/routine.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1Color : public MWBehaviour {
public:
    // Each starts a fade on this behaviour and returns its handle: `co_await Finished(handle)` waits for it.
    Engine::RoutineHandle ColorTo(Ref<Engine::SpriteRenderer> spriteRenderer, Color startColor, Color endColor,
                                  float duration, float delay);
    // From the sprite's colour now to the same colour at alpha 0, or at alpha 1.
    Engine::RoutineHandle FadeOut(Ref<Engine::SpriteRenderer> spriteRenderer, float duration, float delay);
    Engine::RoutineHandle FadeIn(Ref<Engine::SpriteRenderer> spriteRenderer, float duration, float delay);

    static auto Finished(Engine::RoutineHandle fade) {
        return Engine::Until([fade] { return !fade.IsRunning(); });
    }

private:
    static Routine Fade(Ref<Engine::SpriteRenderer> spriteRenderer, Color startColor, Color endColor, float duration,
                        float delay);
};

} // namespace Mirrowen::Locations
