#include "features/travel/road_grid/building_sprites.hpp"

#include <cmath>

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Features {

namespace {
// The normalised blend from no turn to q by t.
Engine::Quat Toward(Engine::Quat q, float t) {
    const Engine::Quat none = Engine::Quat::Identity();
    const float sign = none.w * q.w < 0 ? -1.f : 1.f; // the short way round
    return Engine::Quat{(q.x * sign) * t, (q.y * sign) * t, (q.z * sign) * t, none.w * (1 - t) + q.w * sign * t}
        .Normalized();
}
} // namespace

void LookAtCamera::WhenStarted() {
    if (!camera)
        camera = Engine::Camera::Main();
}

void LookAtCamera::SetView(Engine::Transform& t) const {
    if (!lookAtCamera) {
        t.SetLocalEulerAngles({});
        return;
    }
    if (!camera)
        return;
    Vec3 c = camera->GetTransform().Position();
    const Vec3 at = t.Position();
    c.x = at.x; // a tilt toward the camera's height and depth, never a turn sideways
    const Engine::Quat look = Engine::Quat::LookRotation(at - c, t.Up());
    t.SetRotation(Toward(look, std::clamp(directionInfluence, 0.f, 1.f)));
}

void LookAtCamera::EachFrame() {
    if (!hasChildren) {
        SetView(GetTransform());
        return;
    }
    // Outer objects first, so that what lies below turns on its own afterwards.
    auto walk = [&](auto& self, Engine::Transform& t) -> void {
        for (Engine::Transform* child : t.Children())
            if (child->Owner().ActiveInHierarchy()) {
                SetView(*child);
                self(self, *child);
            }
    };
    walk(walk, GetTransform());
}

void MapBuilding::WhenStarted() {
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>())
        r->SetSortingOrder(sortingOrder++);
}

void MapBuildings::WhenStarted() {
    Engine::Transform& t = GetTransform();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            if (5 * i + j < t.ChildCount())
                t.Child(5 * i + j)->SetLocalPosition({13.f * j, 0, 8.f * i});
}

MW_COMPONENT(LookAtCamera, Engine::Behaviour, hasChildren, lookAtCamera, directionInfluence, camera);
MW_COMPONENT(MapBuilding, Engine::Behaviour, sortingOrder);
MW_COMPONENT(MapBuildings, Engine::Behaviour);

} // namespace Mirrowen::Features
