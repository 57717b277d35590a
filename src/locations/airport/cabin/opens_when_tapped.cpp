/*
 * Moves a prop between a closed and an open state at a tap, one class by scale and the other by
 * local position. A tap starts DoStuff, which blends between the two stored values through Run and
 * then flips isOpen.
 */
#include "locations/airport/cabin/opens_when_tapped.hpp"

#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

namespace {
// From one value to the other over the given seconds; the last step lands on the end value.
template <class Apply>
Routine Run(Vec2 from, Vec2 to, float seconds, Apply apply) {
    co_await Over(seconds, [&](float u) { apply(from + (to - from) * u); });
}
} // namespace

void MWCAirportOnClickScale::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isAnimating)
        Engine::StartRoutine(*this, DoStuff());
}

Routine MWCAirportOnClickScale::DoStuff() {
    isAnimating = true;
    Engine::Transform& t = GetTransform();
    // Both ends are stored values, so the prop's current scale has no say in the path.
    co_await Run(isOpen ? openScale : closedScale, isOpen ? closedScale : openScale, animationSeconds, [&t](Vec2 v) {
        t.SetLocalScale({v.x, v.y, t.LocalScale().z});
    });
    co_await NextFrame();
    isAnimating = false;
    isOpen = !isOpen;
}

void MWCAirportOnClickTranslate::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isAnimating)
        Engine::StartRoutine(*this, DoStuff());
}

Routine MWCAirportOnClickTranslate::DoStuff() {
    isAnimating = true;
    Engine::Transform& t = GetTransform();
    co_await Run(isOpen ? openPos : closedPos, isOpen ? closedPos : openPos, animationSeconds, [&t](Vec2 v) {
        // With closedPos (0, 0) and openPos (2, 0), an opening prop is at x = 1 when u is 0.5; z
        // stays as it was.
        t.SetLocalPosition({v.x, v.y, t.LocalPosition().z});
    });
    co_await NextFrame();
    isAnimating = false;
    isOpen = !isOpen;
}

MW_COMPONENT(MWCAirportOnClickScale, MWInteractive, closedScale, openScale, isOpen, animationSeconds);
MW_COMPONENT(MWCAirportOnClickTranslate, MWInteractive, closedPos, openPos, isOpen, animationSeconds);

} // namespace Mirrowen::Locations
