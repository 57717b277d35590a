/*
 * Two signs animate on a tap: the pointer event starts a Move routine, which starts tweens and
 * waits for them by time. Both take the bag's resting place once at start and steer back to it, so
 * the rest position does not depend on where an animation has left the bag.
 */
#include "locations/airport/main_hall/souvenir_shop_sign.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCAirportSouvenirShopIcon::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCAirportSouvenirShopIcon::Clicked>(this);
    if (bag)
        downPos = bag->GetTransform().Position();
}

Routine MWCAirportSouvenirShopIcon::Move() {
    if (!bag)
        co_return;
    struct Step {
        float angle;
        Vec3 at;
    };
    // Four half swings, each ending upright at the resting place. With the default time of 0.25
    // the eight steps take 2 seconds.
    const Step steps[] = {{rotate, moveLeft}, {0, downPos}, {-rotate, moveRight}, {0, downPos},
                          {rotate, moveLeft}, {0, downPos}, {-rotate, moveRight}, {0, downPos}};
    for (const Step& step : steps) {
        // Asked again before each step, since the bag may go away during the wait of the step
        // before.
        if (!bag)
            co_return;
        Engine::Tween::Turn(*bag, {0, 0, step.angle}, time);
        Engine::Tween::Move(*bag, step.at, time);
        co_await Seconds(time);
    }
    co_await NextFrame();
}

void MWCAirportWeighingMachineIcon::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCAirportWeighingMachineIcon::Clicked>(this);
    if (bag)
        bagPosUp = bag->GetTransform().Position();
}

// Down and back in two halves, 0.8 seconds with the default time. The arrow's turns are relative
// and cancel out: -0.5 then +0.5 leaves it where it began. The bag's are absolute, and only its
// height differs between them.
Routine MWCAirportWeighingMachineIcon::Move() {
    if (arrow)
        Engine::Tween::TurnBy(*arrow, {0, 0, -arrowRot}, time);
    if (bag)
        Engine::Tween::Move(*bag, {bagPosUp.x, bagPosDown, bagPosUp.z}, time);
    co_await Seconds(time);
    if (arrow)
        Engine::Tween::TurnBy(*arrow, {0, 0, arrowRot}, time);
    if (bag)
        Engine::Tween::Move(*bag, bagPosUp, time);
}

MW_REGISTER(MWCAirportSouvenirShopIcon, MWBehaviour) {
    MW_FIELDS(MWCAirportSouvenirShopIcon, time, rotate, moveLeft, moveRight, bag);
}

MW_REGISTER(MWCAirportWeighingMachineIcon, MWBehaviour) {
    MW_FIELDS(MWCAirportWeighingMachineIcon, time, arrowRot, bagPosDown, bag, arrow);
}

} // namespace Mirrowen::Locations
