/*
 * Plays a short routine while a tool is held over a car body. Each held frame probes for a body,
 * and the first hit starts Using, which awaits the tool's own Use and then clears started. The
 * moves in every Use come in opposite pairs, so a finished use adds no offset.
 */
#include "locations/garage/car_wash/hand_tools.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/garage/shared/car_body_probe.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCGarageHandTool::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    if (draggable)
        draggable->OnPointerHold.Add<&MWCGarageHandTool::Held>(this);
}

void MWCGarageHandTool::Held(Vec2 position) {
    hit = static_cast<bool>(ProbeCarBody(position).collider);
    // The flag is set before the routine starts, so later held frames don't restart a use halfway
    // and leave its return move undone.
    if (hit && !started) {
        started = true;
        use.Restart(this, Using());
    }
}

Routine MWCGarageHandTool::Using() {
    co_await Use();
    started = false;
}

Routine MWCGarageScrew::Use() {
    Tween::MoveBy(Owner(), {JIGGLE, 0, 0}, STEP_TIME).Ease(Engine::Ease::Linear);
    co_await Seconds(STEP_TIME);
    Tween::MoveBy(Owner(), {-JIGGLE, 0, 0}, STEP_TIME).Ease(Engine::Ease::Linear);
    co_await Seconds(STEP_TIME);
}

Routine MWCGaragePliers::Use() {
    auto turnJaws = [this](float turn) {
        // The jaws turn opposite ways, 9 degrees each, so the gap between them changes by 18.
        if (left)
            Tween::TurnBy(*left, {0, 0, turn}, STEP_TIME).Ease(Engine::Ease::Linear);
        if (right)
            Tween::TurnBy(*right, {0, 0, -turn}, STEP_TIME).Ease(Engine::Ease::Linear);
    };
    turnJaws(JAW_TURN);
    co_await Seconds(STEP_TIME);
    turnJaws(-JAW_TURN);
    co_await Seconds(STEP_TIME);
}

Routine MWCGarageTool::Use() {
    Tween::TurnBy(Owner(), {0, 0, TURN}, TURN_TIME).Ease(Engine::Ease::Linear);
    // The wait equals TURN_TIME, so the turn back starts as the first ends; it takes 0.25 s,
    // leaving 0.25 s of rest.
    co_await Seconds(WAIT);
    Tween::TurnBy(Owner(), {0, 0, -TURN}, BACK_TIME).Ease(Engine::Ease::Linear);
    co_await Seconds(WAIT);
}

MW_COMPONENT(MWCGarageHandTool, MWBehaviour, started);
MW_COMPONENT(MWCGarageScrew, MWCGarageHandTool);
MW_COMPONENT(MWCGaragePliers, MWCGarageHandTool, left, right);
MW_COMPONENT(MWCGarageTool, MWCGarageHandTool);

} // namespace Mirrowen::Locations
