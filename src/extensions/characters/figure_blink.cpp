/*
 * Plans and cancels the timed calls by which each half of the blink starts the other.
 */
#include "extensions/characters/figure_blink.hpp"

#include "engine/math/random.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Extensions {

void FigureBlink::PlanClose(Engine::Component& figure) {
    // The integer range leaves out its upper bound, so 9 is the longest wait.
    Engine::Invoke(figure, "CloseEyes", static_cast<float>(Engine::GameRandom().Range(5, 10)));
}

void FigureBlink::PlanOpen(Engine::Component& figure) {
    Engine::Invoke(figure, "OpenEyes", 0.2f);
}

void FigureBlink::Cancel(Engine::Component& figure) {
    Engine::CancelInvoke(figure, "OpenEyes");
    Engine::CancelInvoke(figure, "CloseEyes");
}

} // namespace Mirrowen::Extensions
