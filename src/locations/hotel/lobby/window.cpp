/*
 * Clears whatever hangs under the window at start, measures the glass and the print once, and lets
 * a release put a new print under the window at its clamped place. Fade then looks after that
 * print: it waits, turns it transparent and destroys it, in a routine of its own for each print.
 */
#include "locations/hotel/lobby/window.hpp"

#include <algorithm>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

namespace {

Core::Rectangle FromBounds(const Engine::Bounds& b) {
    return {b.center.x, b.center.y, b.Size().x, b.Size().y};
}

} // namespace

void MWCWindowClick::WhenStarted() {
    Engine::Transform& t = GetTransform();
    // The children are copied first because destroying them may change the list being walked.
    std::vector<Engine::Transform*> old(t.Children().begin(), t.Children().end());
    for (Engine::Transform* child : old)
        Engine::Destroy(child->Owner());
    col = Get<Engine::BoxCollider2D>();
    if (fingerPrefab)
        if (const Ref<Engine::SpriteRenderer> s = fingerPrefab->GetInChildren<Engine::SpriteRenderer>(true)) {
            const Engine::Vec3 size = s->WorldBounds().Size();
            rect = {0, 0, size.x, size.y};
        }
    if (col)
        colRect = FromBounds(col->GetBounds());
}

Vec2 MWCWindowClick::Clamped(Vec2 p) const {
    // Both rectangles are built from a centre and a size, rect around 0. With glass from x -3 to 3
    // and a print 1 wide, a tap at 2.8 would reach 3.3, so it moves to 2.5.
    if (p.x + rect.xMin() < colRect.xMin())
        p.x = colRect.xMin() - rect.xMin();
    else if (p.x + rect.xMax() > colRect.xMax())
        p.x = colRect.xMax() - rect.xMax();
    if (p.y + rect.yMax() > colRect.yMax())
        p.y = colRect.yMax() - rect.yMax();
    else if (p.y + rect.yMin() < colRect.yMin())
        p.y = colRect.yMin() - rect.yMin();
    return p;
}

void MWCWindowClick::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerUp(sender, position);
    if (!fingerPrefab)
        return;
    const Vec2 p = Clamped(position);
    Engine::SceneObject* print = Engine::SceneObject::Instantiate(*fingerPrefab, &GetTransform());
    if (!print)
        return;
    print->SetActive(true);
    print->GetTransform().SetPosition({p.x, p.y, 0});
    Engine::StartRoutine(*this, Fade(Ref<Engine::SceneObject>(print)));
}

Routine MWCWindowClick::Fade(Ref<Engine::SceneObject> print) {
    co_await Seconds(delay);
    // The print may be gone after a wait, so it is tested here, on each round and before it is
    // destroyed.
    if (!print)
        co_return;
    const Ref<Engine::SpriteRenderer> sprite = print->GetInChildren<Engine::SpriteRenderer>(true);
    const float from = sprite ? sprite->GetColor().a : 0;
    for (float p = 0; p < 1 && print;) {
        // At 4 per second the fade takes a quarter of a second; the min makes p end at exactly 1.
        p = std::min(1.f, p + FadeSpeed * Engine::DeltaTime());
        if (sprite)
            sprite->SetAlpha(std::lerp(from, 0.f, p));
        co_await NextFrame();
    }
    if (print)
        Engine::Destroy(*print);
}

MW_COMPONENT(MWCWindowClick, MWInteractive, fingerPrefab, delay);

} // namespace Mirrowen::Locations
