/*
 * Setup leaves only the starting entry visible and connects the buttons; a press then places a
 * neighbour beside the shown entry and starts a routine that moves both together. That routine
 * updates current and activeSet at its end, and disableInput holds off presses meanwhile.
 */
#include "extensions/toolkit/carousel.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

void MWEScroller::WhenStarted() {
    Engine::StartRoutine(*this, YSetup());
}

Engine::Routine MWEScroller::YSetup() {
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    // YStep divides by slideTime; 0 would make its first frame 0/0.
    if (slideTime == 0)
        slideTime = 0.1f;
    if (rightButton)
        rightButton->OnPointerDown.Add<&MWEScroller::Right>(this);
    if (leftButton)
        leftButton->OnPointerDown.Add<&MWEScroller::Left>(this);
    for (const Ref<Engine::SceneObject>& o : objects)
        if (o)
            o->SetActive(false);
    // An activeSet outside the list leaves nothing shown, and Begin then refuses to step.
    if (activeSet >= 0 && activeSet < static_cast<int>(objects.size())) {
        current = objects[static_cast<std::size_t>(activeSet)];
        if (current)
            current->SetActive(true);
    }
}

// Corrects a single step past an end: with 5 entries, 5 gives 0 and -1 gives 4. Without loop the
// index comes back unchanged, and Begin's range check turns it down.
int MWEScroller::Wrap(int index) const {
    const int n = static_cast<int>(objects.size());
    if (!loop || n == 0)
        return index;
    if (index >= n)
        return 0;
    if (index < 0)
        return n - 1;
    return index;
}

void MWEScroller::Left(Engine::Vec2) {
    if (disableInput || (!loop && activeSet == 0))
        return;
    Begin(activeSet - 1, -slideDistance, false);
}

void MWEScroller::Right(Engine::Vec2) {
    if (disableInput || (!loop && activeSet == static_cast<int>(objects.size()) - 1))
        return;
    Begin(activeSet + 1, slideDistance, true);
}

// dx is the side where the new entry waits, slideLeft the way it travels: Right places it at
// +slideDistance and both move by -slideDistance, so it lands where the shown one was. An empty
// slot refuses the step.
void MWEScroller::Begin(int index, float dx, bool slideLeft) {
    const int i = Wrap(index);
    if (i < 0 || i >= static_cast<int>(objects.size()) || activeSet < 0 ||
        activeSet >= static_cast<int>(objects.size()) || !objects[static_cast<std::size_t>(i)])
        return;
    Core::PlayOnce(*this, scrollSound, {.volume = scrollVolume});
    next = objects[static_cast<std::size_t>(i)];
    const Engine::Vec3 at = objects[static_cast<std::size_t>(activeSet)]->GetTransform().Position();
    next->GetTransform().SetPosition({at.x + dx, at.y, at.z});
    next->SetActive(true);
    Engine::StartRoutine(*this, YStep(slideLeft));
}

Engine::Routine MWEScroller::YStep(bool slideLeft) {
    OnScroll(Ref<MWBehaviour>(this));
    disableInput = true;
    const float dx = slideLeft ? -slideDistance : slideDistance;
    Ref<Engine::SceneObject> in = next, out = current;
    const Engine::Vec3 inFrom = in->GetTransform().Position();
    const Engine::Vec3 outFrom = out ? out->GetTransform().Position() : Engine::Vec3{};
    const float end = Engine::Time() + slideTime;
    for (;;) {
        // Positions are worked out from the start points, so no error adds up: with slideTime 0.5,
        // 0.2 seconds in, t is 1 - 0.3 / 0.5 = 0.4. The clamp lands the last frame exactly on the
        // end.
        const float t = std::clamp(1 - (end - Engine::Time()) / slideTime, 0.f, 1.f);
        if (in)
            in->GetTransform().SetPosition({inFrom.x + dx * t, inFrom.y, inFrom.z});
        if (out)
            out->GetTransform().SetPosition({outFrom.x + dx * t, outFrom.y, outFrom.z});
        if (t >= 1)
            break;
        co_await Engine::NextFrame();
    }
    if (out)
        out->SetActive(false);
    current = in;
    next = nullptr;
    // Index and input are settled before the end events, so a handler sees the new activeSet and
    // Stepping() already false.
    activeSet = Wrap(activeSet + (slideLeft ? 1 : -1));
    disableInput = false;
    if (!loop && activeSet == 0)
        OnReachedLeftEnd(Ref<MWBehaviour>(this));
    if (!loop && activeSet == static_cast<int>(objects.size()) - 1)
        OnReachedRightEnd(Ref<MWBehaviour>(this));
}

MW_REGISTER(MWEScroller, Core::MWBehaviour) {
    using T = MWEScroller;
    MW_FIELDS(T, rightButton, leftButton, slideDistance, slideTime, objects, loop, activeSet, scrollSound, scrollVolume)
    type.Event<&T::OnReachedLeftEnd>("OnReachedLeftEnd");
    type.Event<&T::OnReachedRightEnd>("OnReachedRightEnd");
    type.Event<&T::OnScroll>("OnScroll");
}

} // namespace Mirrowen::Extensions
