#include "features/rewards/day_heart.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "features/rewards/hearts_bar.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MWEDayHeart, MWBehaviour, animationSpeed);

namespace {

float PlaneDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Scales toward a size over a sixth of a second, a step each frame, the first at once; it ends in the frame that
// finds the size reached, so the next phase takes its first step in that frame.
Routine ScaleTo(Engine::Transform& t, Vec3 to) {
    const Vec3 start = t.LocalScale();
    for (float k = 0; k < 1;) {
        k = std::min(1.f, k + 6 * Engine::DeltaTime());
        t.SetLocalScale(start + (to - start) * k);
        co_await NextFrame();
    }
}

} // namespace

void MWEDayHeart::SendToMenu() {
    flight.Restart(this, Fly());
}

Routine MWEDayHeart::Fly() {
    if (MWHeartsUI* bar = MWHeartsUI::Instance.Get())
        bar->ShowHeartBar();
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAll<Engine::SpriteRenderer>()) {
        r->SetSortingOrder(32767);
        r->SetSortingLayerName("S_DRAGGABLE");
    }
    Engine::Transform& t = GetTransform();
    co_await ScaleTo(t, Vec3::One() * 0.2f);
    co_await ScaleTo(t, Vec3::One());
    t.SetLocalScale(Vec3::One());
    MWHeartsUI* bar = MWHeartsUI::Instance.Get();
    if (!bar) {
        Engine::Destroy(Owner());
        co_return;
    }
    Vec3 target = bar->GetNextPosition();
    if (Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance())
        t.SetParent(&bounds->GetTransform(), true);
    const float first = std::max(1e-4f, PlaneDistance(t.Position(), target));
    // The first move comes in the frame the heart has grown back.
    while (PlaneDistance(t.Position(), target) > 0.05f) {
        bar = MWHeartsUI::Instance.Get();
        if (!bar)
            break;
        target = bar->GetNextPosition();
        const Vec3 at = t.Position();
        const Vec3 to{target.x, target.y, at.z};
        const float step = animationSpeed * Engine::DeltaTime();
        const float left = PlaneDistance(at, to);
        t.SetPosition(left <= step ? to : at + (to - at) * (step / left));
        const float ratio = PlaneDistance(t.Position(), target) / first;
        if (ratio > 2)
            break;
        t.SetLocalScale(Vec3::One() * std::clamp(ratio, 0.f, 1.f));
        co_await NextFrame();
    }
    Engine::Destroy(Owner());
}

} // namespace Mirrowen::Features
