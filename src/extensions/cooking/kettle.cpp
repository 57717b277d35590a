/*
 * Decides anew on each hold call whether the spout is over a cup that still has room, then either
 * pours or stops. The cup is not stored: Cup derives it from sock, the opening last found, so sock
 * must stay set until that cup has been told to stop. Pouring turns and moves the first child, not
 * the kettle's own transform.
 */
#include "extensions/cooking/kettle.hpp"

#include <array>

#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/coffee_cup.hpp"

namespace Mirrowen::Extensions {

Engine::Transform* MWEKettle::Body() const {
    return GetTransform().ChildCount() > 0 ? GetTransform().Children().front() : nullptr;
}

Ref<MWECoffeeCup> MWEKettle::Cup() const {
    return sock ? sock->GetInParent<MWECoffeeCup>(true) : nullptr;
}

void MWEKettle::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (!targetPoint)
        return;
    std::array<Ref<Engine::Collider2D>, 16> hits;
    const Vec2 spout{targetPoint->Position().x, targetPoint->Position().y};
    const int count = Engine::Physics2D::OverlapPoint(spout, hits, Engine::LayerMaskOf({"L_SOCKET"}));
    // Cleared before the scan, so pouring goes on only if this call finds a cup again.
    isOver = false;
    Engine::Transform* body = Body();
    for (int i = 0; i < count; ++i) {
        Ref<Core::MWHovering> region = hits[static_cast<std::size_t>(i)]->Owner().Get<Core::MWHovering>();
        if (!region || region->hoverTag.name != hov.hoverTag.name)
            continue;
        Ref<MWECoffeeCup> cup = region->GetInParent<MWECoffeeCup>(true);
        // A growThis scale of 1 in x means full: at 0.4 the cup is accepted, at 1 it is skipped,
        // so the kettle stops by itself once the coffee is up.
        if (!cup || !cup->growThis || cup->growThis->LocalScale().x >= 1)
            continue;
        sock = region;
        isOver = true;
        if (body)
            body->SetLocalEulerAngles(rotatePoint);
        break;
    }
    if (isOver) {
        if (Ref<MWECoffeeCup> cup = Cup())
            cup->StartGrowingCoffee();
        if (body)
            body->SetPosition(sock->GetTransform().Position() + snapPosition);
        return;
    }
    // Must run before sock is cleared, because Cup would then find nothing to stop.
    if (Ref<MWECoffeeCup> cup = Cup())
        cup->StopGrowingCoffee();
    sock = {};
    if (body)
        body->SetLocalEulerAngles({0, 0, 0});
}

void MWEKettle::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    // Pouring placed the first child by world position; zeroing its local position brings it back
    // to the kettle.
    if (Engine::Transform* body = Body())
        body->SetLocalPosition({0, 0, 0});
    if (Ref<MWECoffeeCup> cup = Cup())
        cup->StopGrowingCoffee();
}

MW_COMPONENT(MWEKettle, Core::MWInteractive, hov, targetPoint, rotatePoint, ps, snapPosition, isOver, alreadyCalled);

} // namespace Mirrowen::Extensions
