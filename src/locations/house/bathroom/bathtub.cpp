/*
 * Two routines scale the water layers, one up and one down, and each records its direction in
 * `isIncreasing`. A tap flips its own flag, and the flags together decide whether the direction
 * changes; the old routine is stopped before the other starts, so that they don't pull on the same
 * layers. `WhenStarted` reads `isIncreasing` to take up the same direction again.
 */
#include "locations/house/bathroom/bathtub.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

int MWCHomeWaterLevel::CurrentIndex(const MWBehaviour* tap) const {
    for (std::size_t i = 0; i < clickables.size(); ++i)
        if (clickables[i].Get() == tap)
            return static_cast<int>(i);
    return -1;
}

bool MWCHomeWaterLevel::IsAllOff() const {
    for (const TapState& tap : isOn)
        if (tap.on)
            return false;
    return true;
}

void MWCHomeWaterLevel::WhenStarted() {
    // Both lists are indexed without a check later on, so they are made long enough here. Only
    // missing entries are added: a new tap is off, and a new layer gets 0.01, about 100 frames to
    // fill.
    if (isOn.size() < clickables.size())
        isOn.resize(clickables.size());
    if (speed.size() < waters.size())
        speed.resize(waters.size(), 0.01f);
    StopAllRoutines();
    Engine::StartRoutine(*this, isIncreasing ? IncreaseLevel() : DecreaseLevel());
    for (auto& tap : clickables)
        if (tap)
            tap->OnPointerDown.Add<&MWCHomeWaterLevel::HandleTap>(this);
}

void MWCHomeWaterLevel::HandleTap(Ref<MWBehaviour> sender, Engine::Vec2) {
    const int i = CurrentIndex(sender.Get());
    if (i < 0)
        return;
    isOn[static_cast<std::size_t>(i)].on = !isOn[static_cast<std::size_t>(i)].on;
    // With two taps on, turning one off changes nothing, and neither does opening a second tap
    // while the tub fills. A tap opened during the wait before emptying calls that emptying off.
    if (IsAllOff()) {
        StopAllRoutines();
        Engine::StartRoutine(*this, DecreaseLevel());
    } else if (!isIncreasing) {
        StopAllRoutines();
        Engine::StartRoutine(*this, IncreaseLevel());
    }
}

// The layer must exist and be in range; both routines check this before they call.
float MWCHomeWaterLevel::Level(int layer) const {
    return waters[static_cast<std::size_t>(layer)]->GetTransform().LocalScale().y;
}

void MWCHomeWaterLevel::Grow(int layer, float by) {
    auto& t = waters[static_cast<std::size_t>(layer)]->GetTransform();
    Engine::Vec3 s = t.LocalScale();
    s.y += by;
    t.SetLocalScale(s);
}

Engine::Routine MWCHomeWaterLevel::IncreaseLevel() {
    isIncreasing = true;
    co_await Engine::Seconds(increaseDelay);
    const int count = static_cast<int>(waters.size());
    int layer = 0;
    for (;;) {
        // Missing and full layers are passed over, so filling resumes at the first layer with room
        // left.
        while (layer < count && (!waters[static_cast<std::size_t>(layer)] || Level(layer) >= 1))
            ++layer;
        if (layer >= count)
            co_return;
        Grow(layer, speed[static_cast<std::size_t>(layer)]);
        co_await Engine::NextFrame();
    }
}

Engine::Routine MWCHomeWaterLevel::DecreaseLevel() {
    isIncreasing = false;
    co_await Engine::Seconds(decreaseDelay);
    int layer = static_cast<int>(waters.size()) - 1;
    for (;;) {
        // A layer counts as empty from 0.01 down. At a speed of 0.01 a step takes off 0.0025, so a
        // full layer needs about 396 frames.
        while (layer >= 0 && (!waters[static_cast<std::size_t>(layer)] || Level(layer) <= 0.01f))
            --layer;
        if (layer < 0)
            co_return;
        Grow(layer, -0.25f * speed[static_cast<std::size_t>(layer)]);
        co_await Engine::NextFrame();
    }
}

MW_STRUCT(MWCHomeWaterLevel::TapState, on);
MW_COMPONENT(MWCHomeWaterLevel, MWBehaviour, clickables, isOn, waters, speed, increaseDelay, decreaseDelay,
             isIncreasing);

} // namespace Mirrowen::Locations
