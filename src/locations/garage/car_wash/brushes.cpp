/*
 * Fills in the moments at which the brushes differ from other wash stations. Arrival levels the
 * arm and starts the outline routine, the pass turns the front and back brushes, and leaving stops
 * them all and tilts the arm again. Frame by frame while `ok` holds, the outline routine spins the
 * middle brush and moves its arm by the tip's contact with the car.
 */
#include "locations/garage/car_wash/brushes.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/car_wash/control_panel.hpp"
#include "locations/garage/shared/car_body_probe.hpp"

namespace Mirrowen::Locations {

Extensions::MWEObjectAnimation* MWCGarageCarWasherScrub::Animation() const {
    return anim.Get();
}

void MWCGarageCarWasherScrub::TurnArm(float degrees) {
    if (mid)
        Engine::Tween::Turn(*mid, {0, 0, degrees}, ARM_TIME).Local().Ease(Engine::Ease::Linear);
}

void MWCGarageCarWasherScrub::WhenArrived() {
    TurnArm(0);
    // The routine loops only while `ok` is true, so the flag is raised before it starts.
    ok = true;
    outline.Restart(this, Outline());
}

void MWCGarageCarWasherScrub::WhenPassStarts() {
    if (front)
        front->PlayTheAnimation();
    if (back)
        back->PlayTheAnimation();
}

void MWCGarageCarWasherScrub::WhenLeaving() {
    TurnArm(ARM_REST_ANGLE);
    ok = false;
    outline.Stop();
    if (front)
        front->StopAnimation(true);
    if (back)
        back->StopAnimation(true);
}

Routine MWCGarageCarWasherScrub::Outline() {
    while (ok) {
        if (scruber)
            scruber->GetTransform().Rotate({0, 0, SPIN});
        if (mid && refr) {
            const Vec3 tip = refr->GetTransform().Position();
            Engine::Transform& arm = mid->GetTransform();
            Vec3 at = arm.Position();
            // Off the car, the arm sinks only while the tip is above 2: a tip at 2.05 drops once
            // to 1.95 and then rests.
            if (ProbeCarBody({tip.x, tip.y}).collider)
                at.y += RIDE_STEP;
            else if (tip.y > LOWEST_TIP)
                at.y -= RIDE_STEP;
            arm.SetPosition({at.x, at.y, 0});
        }
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCGarageCarWasherScrub, MWCGarageWashStation, washManager, scruber, front, back, mid, refr, anim, ok);

} // namespace Mirrowen::Locations
