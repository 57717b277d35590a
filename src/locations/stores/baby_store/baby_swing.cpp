/*
 * Rocks the parent object, not the one that is tapped. The routine in swing starts one short move
 * after another, so stopping takes two steps: ending the routine, so that no new leg begins, and
 * stopping the move already under way. Without a parent, taps still flip isOn but nothing moves.
 */
#include "locations/stores/baby_store/baby_swing.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStoresBabySwing::WhenStarted() {
    if (Engine::Transform* parent = GetTransform().Parent())
        parentObj = &parent->Owner();
    clickable->OnPointerDown.Add<&MWCStoresBabySwing::Tapped>(this);
}

void MWCStoresBabySwing::WhenLoaded() {
    // The slot holds one rocking: a resume replaces the one that ran before the load instead of adding a second.
    if (isOn) {
        StopSeat();
        swing.Restart(this, MoveSwing());
    }
}

void MWCStoresBabySwing::WhenDestroyed() {
    swing.Stop();
    if (parentObj) {
        Engine::Tween::Stop(*parentObj);
        parentObj->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void MWCStoresBabySwing::StopSeat() {
    if (parentObj)
        Engine::Tween::Stop(*parentObj);
}

void MWCStoresBabySwing::Tapped() {
    isOn = !isOn;
    // Needed both ways: a leg cut off halfway must not compete with the glide back to the middle
    // or with the first leg of a new rocking.
    StopSeat();
    if (!isOn) {
        swing.Stop();
        if (parentObj)
            Engine::Tween::Move(*parentObj, {0, 0, parentObj->GetTransform().LocalPosition().z}, Rest)
                .Local()
                .Ease(Engine::Ease::Linear);
        return;
    }
    swing.Restart(this, MoveSwing());
    // Raised for a start by tap only; rocking resumed in WhenLoaded does not raise it.
    OnSwingStart.Raise();
}

Routine MWCStoresBabySwing::MoveSwing() {
    // Out to Right, through the middle, to its mirror image at the same height, and back to the
    // middle. Each leg keeps the seat's present depth.
    const Vec2 legs[] = {Right, {0, 0}, {-Right.x, Right.y}, {0, 0}};
    for (;;)
        for (const Vec2& to : legs) {
            if (!parentObj)
                co_return;
            const float z = parentObj->GetTransform().LocalPosition().z;
            Engine::Tween::Move(*parentObj, {to.x, to.y, z}, Leg).Local().Ease(Engine::Ease::Linear);
            co_await Seconds(Leg); // the next leg follows the move at once: a cycle of 2 s
        }
}

MW_REGISTER(MWCStoresBabySwing, MWBehaviour) {
    MW_FIELDS(MWCStoresBabySwing, isOn)
    type.Event<&MWCStoresBabySwing::OnSwingStart>("OnSwingStart");
}

} // namespace Mirrowen::Locations
