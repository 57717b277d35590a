/*
 * One button both starts and stops the round, chosen by IsPlaying(), and the needle is driven by a
 * named tween laid on top of the base game's own start and stop.
 */
#include "locations/park/game_room/strength_dial.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCBrisko1HammerGamePrototype::PlayButton_OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (IsPlaying())
        StopGame();
    else
        StartGame();
}

void MWCBrisko1HammerGamePrototype::StartGame() {
    MWCBrisko1Game::StartGame();
    if (!aim)
        return;
    // Turn is given only its far end, so the needle is first put at startRotation, or a restart
    // would swing from where it last stopped.
    aim->GetTransform().SetEulerAngles(startRotation);
    Tween::Turn(*aim, endRotation).Speed(speed).Ease(easyType).PingPong().Name(SWING_TWEEN);
}

// The needle stops where it is.
void MWCBrisko1HammerGamePrototype::StopGame() {
    MWCBrisko1Game::StopGame();
    if (aim)
        Tween::Stop(*aim, SWING_TWEEN);
}

MW_COMPONENT(MWCBrisko1HammerGamePrototype, MWCBrisko1Game, aim, startRotation, endRotation, speed, easyType);

} // namespace Mirrowen::Locations
