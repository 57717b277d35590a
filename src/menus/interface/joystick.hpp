// An on-screen stick: a knob that follows the finger within a radius of its base and reports, every frame while
// held, a direction whose strength grows with the square of the knob's distance (1 at the radius). Let go, the knob
// eases back to the base and nothing is reported. Distances are units of the canvas's world.
#pragma once

#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/behaviour.hpp"

namespace Mirrowen::Engine {
class Canvas;
}

namespace Mirrowen::Menus {

class MWJoystick : public Engine::Behaviour, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    static constexpr int Released = -99;
    static constexpr int Mouse = -1;

    Engine::Event<Vec3> dragged;
    Ref<Engine::RectTransform> joystick; // the knob
    float radius = 100;

    int PointerID() const { return pointerID; }
    void WhenPointerDown(const Engine::PointerEventData& e) override { pointerID = e.pointerId; }
    void WhenPointerUp(const Engine::PointerEventData&) override { pointerID = Released; }

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWJoystick);
    Ref<Engine::RectTransform> rectTransform; // the base
    Ref<Engine::Canvas> canvas;
    Vec2 target;
    int pointerID = Released;
};

} // namespace Mirrowen::Menus
