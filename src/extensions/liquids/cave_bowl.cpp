/*
 * Shrinks a transform frame by frame while the bowl is held at one of two mouths. The hold event
 * starts YDrink, and alreadyCalled keeps later hold events from starting a second one. Letting go
 * or leaving the mouth stops the routine.
 */
#include "extensions/liquids/cave_bowl.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWEBowlFromCave::WhenStarted() {
    if (drinkingSound) {
        ac = Core::BorrowSound(*this, drinkingSound, {.keep = true, .at = this});
        if (ac)
            ac->SetLockZToCamera(true);
    }
}

void MWEBowlFromCave::OnOverHoverHold(Engine::Ref<Core::MWBehaviour>, Engine::Ref<Core::MWHovering> hover) {
    if (hover && (hover->hoverTag.name == mouth.hoverTag.name || hover->hoverTag.name == petMouth.hoverTag.name))
        isOver = true;
    if (isOver && !alreadyCalled) {
        alreadyCalled = true;
        Engine::StartRoutine(*this, YDrink());
    }
}

Engine::Routine MWEBowlFromCave::YDrink() {
    if (ac)
        ac->Play();
    int frames = 0;
    // The loss is per frame, not per second: a scale of 1 is gone after about 50 frames. Width
    // decides the end, and depth is left alone.
    while (growThis && growThis->LocalScale().x > 0) {
        Engine::Vec3 s = growThis->LocalScale();
        growThis->SetLocalScale({s.x - 0.02f, s.y - 0.02f, s.z});
        if (++frames % 10 == 0 && ac)
            ac->Play();
        co_await Engine::NextFrame();
    }
    alreadyCalled = false;
    isOver = false;
}

// A stopped routine never reaches its own last lines, so the flags are reset here. The scale stays
// as it is, and the next drink carries on from there.
void MWEBowlFromCave::StopDrinking() {
    alreadyCalled = false;
    isOver = false;
    Engine::StopAllRoutines(*this);
}

void MWEBowlFromCave::OnPointerUp(Engine::Ref<Core::MWBehaviour>, Engine::Vec2) {
    StopDrinking();
}

void MWEBowlFromCave::OnOverHoverExit(Engine::Ref<Core::MWBehaviour>, Engine::Ref<Core::MWHovering>) {
    StopDrinking();
}

MW_COMPONENT(MWEBowlFromCave, Core::MWInteractive, mouth, petMouth, growThis, drinkingSound);

} // namespace Mirrowen::Extensions
