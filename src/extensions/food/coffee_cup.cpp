/*
 * Uses the scale of growThis as the one measure of how full the cup is: the fill routines raise
 * it, and breaking and hanging read it. A release records the height, and the next landing
 * compares against it to decide whether the cup breaks. Breaking disables the box collider and
 * starts a timed fade that ends by deactivating the object.
 */
#include "extensions/food/coffee_cup.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

Ref<Engine::SpriteRenderer> MWECoffeeCup::Picture() const {
    return GetInChildren<Engine::SpriteRenderer>(true);
}

float MWECoffeeCup::Fill() const {
    return growThis ? growThis->LocalScale().x : 0;
}

void MWECoffeeCup::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (Ref<Engine::SpriteRenderer> picture = Picture())
        picture->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWECoffeeCup::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    currentY = WorldPositionY();
}

void MWECoffeeCup::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D&) {
    // Released at y 5 with the default distance of 3, the cup survives a landing at 2 and breaks
    // at 1.9.
    if (currentY - WorldPositionY() <= breakingDistance)
        return;
    if (Ref<Engine::SpriteRenderer> picture = Picture())
        picture->SetSprite(Fill() > 0.5f ? brokenWithCoffee : broken);
    isBroken = true;
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(false);
    fading.Restart(this, YFade());
}

Engine::Routine MWECoffeeCup::YFade() {
    // The pieces lie for 4 s, then fade over 3 s: 1.5 s into the fade, alpha is 0.5.
    co_await Engine::Seconds(4);
    const float start = Engine::Time();
    while (Engine::Time() - start < 3) {
        if (Ref<Engine::SpriteRenderer> picture = Picture()) {
            Engine::Color c = picture->GetColor();
            c.a = std::clamp((3 - (Engine::Time() - start)) / 3, 0.f, 1.f);
            picture->SetColor(c);
        }
        co_await Engine::NextFrame();
    }
    Owner().SetActive(false);
}

void MWECoffeeCup::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != hangedSocket.socketTag.name)
        return;
    // A cup with more than a trace of coffee is handed to the socket's Discard and does not get
    // the hanging turn.
    if (Fill() > 0.01f) {
        if (Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>())
            socket->Discard(*d);
        return;
    }
    if (Ref<Engine::SpriteRenderer> picture = Picture())
        picture->GetTransform().SetLocalEulerAngles(rotate);
}

void MWECoffeeCup::StartGrowingCoffee() {
    // Fills that ended by themselves are dropped first, or Pourers would still count them from
    // earlier pours.
    std::erase_if(growing, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    if (Owner().ActiveInHierarchy())
        growing.push_back(Engine::StartRoutine(*this, YGrow()));
}

void MWECoffeeCup::StopGrowingCoffee() {
    for (const Engine::RoutineHandle& h : growing)
        h.Stop();
    growing.clear();
}

// One fill needs about 1000 frames from empty, two together about 500, as each adds its own step
// to the shared scale. The speed follows the frame rate.
Engine::Routine MWECoffeeCup::YGrow() {
    while (growThis && growThis->LocalScale().x < 1) {
        const Engine::Vec3 s = growThis->LocalScale();
        growThis->SetLocalScale({s.x + GrowStep, s.y + GrowStep, s.z});
        co_await Engine::NextFrame();
    }
}

MW_REGISTER(MWECoffeeCup, Core::MWInteractive) {
    using C = MWECoffeeCup;
    MW_FIELDS(C, broken, brokenWithCoffee, growThis, isBroken, breakingDistance, currentY, rotate, hangedSocket)
    type.Operation<&C::StartGrowingCoffee>("StartGrowingCoffee");
    type.Operation<&C::StopGrowingCoffee>("StopGrowingCoffee");
}

} // namespace Mirrowen::Extensions
