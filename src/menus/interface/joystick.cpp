/*
 * Eases a knob towards the finger or back to its base and reports the knob's offset. The pointer
 * handlers only store which pointer holds the stick; EachFrame looks up that pointer's position,
 * moves target and raises dragged. target keeps the knob's world position between frames.
 */
#include "menus/interface/joystick.hpp"

#include "engine/input/input.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Menus {

MW_REGISTER(MWJoystick, Engine::Behaviour) {
    MW_FIELDS(MWJoystick, joystick, radius);
    type.Event<&MWJoystick::dragged>("dragged");
}

void MWJoystick::WhenCreated() {
    rectTransform = Owner().Get<Engine::RectTransform>();
    canvas = Owner().GetInParent<Engine::Canvas>(true);
    if (joystick) {
        const Vec3 p = joystick->GetTransform().Position();
        target = {p.x, p.y};
    }
}

void MWJoystick::EachFrame() {
    if (!joystick)
        return;
    const float dt = Engine::DeltaTime();
    joystick->GetTransform().SetPosition({target.x, target.y, 0});
    const Vec3 b = GetTransform().Position();
    const Vec2 base{b.x, b.y};
    Vec2 screen;
    if (pointerID == Mouse) {
        screen = Engine::Input::MousePosition();
    } else if (pointerID != Released) {
        // A touch that ended without a pointer-up (the game lost focus, the finger was cancelled) lets go.
        if (const Engine::Touch* t = Engine::Input::FindTouch(pointerID))
            screen = t->position;
        else
            pointerID = Released;
    }
    if (pointerID == Released) {
        // The way back uses half the rate of the pull below: at a frame of 0.02 s the knob covers
        // 12% of the remaining distance, against 24% while held.
        target = Engine::Lerp(target, base, 6 * dt);
        return;
    }
    const Vec3 w = canvas ? canvas->ScreenToWorld(screen) : Vec3{screen.x, screen.y, 0};
    const Vec2 v = Vec2{w.x, w.y} - base;
    float l = v.Magnitude();
    // A finger right on the base gives no direction, and the test avoids dividing by zero.
    const Vec2 u = l <= 0.00001f ? Vec2{0, 0} : v * (1 / l);
    // With a radius of 100, a finger 250 away pulls the knob to 100 in the same direction.
    l = std::min(l, radius);
    target = Engine::Lerp(target, base + u * l, 12 * dt);
    joystick->GetTransform().SetPosition({target.x, target.y, 0});
    // Measured from the knob and not the finger, so the report builds up as the knob catches up:
    // 50 of 100 gives a strength of 0.25.
    const Vec3 k = joystick->GetTransform().Position() - b;
    const Vec2 knob{k.x, k.y};
    const float m = knob.Magnitude();
    const Vec2 dir = m <= 0.00001f ? Vec2{0, 0} : knob * (1 / m);
    const float strength = (m / radius) * (m / radius);
    dragged.Raise({dir.x * strength, dir.y * strength, 0});
}

} // namespace Mirrowen::Menus
