// Tweens written in a scene: each entry moves, scales, turns or fades the object it sits on. Play starts them all;
// the tweens that do not loop can tell their caller when each has completed.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/ease.hpp"

namespace Mirrowen::Core {

using Engine::Ref;

enum class TweenAnimationKind : std::int32_t { Move, MoveBy, Scale, Turn, Fade };
enum class TweenAnimationLoop : std::int32_t { Once, Loop, PingPong };

struct TweenAnimationEntry {
    TweenAnimationKind kind = TweenAnimationKind::Move;
    Engine::Vec3 to{}; // a position, scale or angles (degrees); x is the alpha of a fade
    float seconds = 1;
    float delay = 0;
    Engine::Ease ease = Engine::Ease::OutQuad;
    TweenAnimationLoop loop = TweenAnimationLoop::Once;
    bool local = true;
};

class TweenAnimation : public Engine::Behaviour {
public:
    std::vector<TweenAnimationEntry> tweens;

    // Starts every tween; `completed` is called once as each one that does not loop completes. Returns how many
    // such calls to expect.
    int Play(std::function<void()> completed = {});

private:
    MW_REFLECTED(TweenAnimation);
};

} // namespace Mirrowen::Core
