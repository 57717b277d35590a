#include "locations/shared/grows_when_tapped.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Locations {

namespace {
float Now() {
    return static_cast<float>(Engine::Now().time);
}
} // namespace

void MWCHomeOnClickScale::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    increase = !increase;
    scaling.Stop();
    Scale();
}

void MWCHomeOnClickScale::Scale() {
    scaling.Restart(this, StartScale(delay));
}

Routine MWCHomeOnClickScale::StartScale(float seconds) {
    co_await Seconds(seconds);
    const float small = intervall.x, large = intervall.y;
    if (endTime != 0) {
        // A scaling was cut short: turn back from where it stands. A cut-short scaling long past counts as played
        // out, never as more than a whole one.
        lastTime = std::clamp(endTime - Now(), 0.f, duration);
        float target = 0;
        switch (myPurpose) {
        case purpose::Increase:
            if (!increase)
                co_return;
            target = large;
            break;
        case purpose::Decrease:
            if (increase)
                co_return;
            target = small;
            break;
        case purpose::Both:
            target = increase ? large : small;
            break;
        default:
            co_return;
        }
        const Vec3 from = scalable ? scalable->GetTransform().LocalScale() : Vec3{1, 1, 1};
        scaling.Restart(this, Run(from, {target, target, target}));
        co_return;
    }
    if ((myPurpose == purpose::Increase && !increase) || (myPurpose == purpose::Decrease && increase))
        co_return;
    if (myPurpose != purpose::Increase && myPurpose != purpose::Decrease && myPurpose != purpose::Both)
        co_return;
    const bool grow = myPurpose == purpose::Increase || (myPurpose == purpose::Both && increase);
    const float from = grow ? small : large, to = grow ? large : small;
    scaling.Restart(this, Run({from, from, from}, {to, to, to}));
}

Routine MWCHomeOnClickScale::Run(Vec3 from, Vec3 to) {
    if (!scalable) {
        Engine::Destroy(*this);
        co_return;
    }
    co_await NextFrame();
    const float length = duration - lastTime;
    endTime = Now() + length;
    if (!scalable->ActiveSelf())
        scalable->SetActive(true);
    Engine::Transform& t = scalable->GetTransform();
    // Timed by endTime, which a reversal reads: the scale runs from `from` (shown in this frame) towards `to`, and
    // the last frame's scale stays, the end value itself is never set.
    auto step = [&] {
        if (Now() >= endTime)
            return true;
        const float k = length > 0 ? std::clamp((endTime - Now()) / length, 0.f, 1.f) : 0.f;
        t.SetLocalScale(to + (from - to) * k);
        return false;
    };
    step();
    co_await Until(step);
    if (t.LocalScale().x <= 0.1f)
        scalable->SetActive(false);
    lastTime = 0;
    endTime = 0;
}

MW_ENUM(MWCHomeOnClickScale::purpose, Increase, Decrease, Both);
MW_COMPONENT(MWCHomeOnClickScale, MWInteractive, scalable, intervall, delay, duration, myPurpose, lastTime, endTime,
             increase);

} // namespace Mirrowen::Locations
