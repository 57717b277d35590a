/*
 * Drives one looping sound from three inputs: the button's click, the pointer on the object
 * itself, and the game's focused event. They all go through Run, which keeps isRunning and the
 * sound in step. The sound is set up once in WhenStarted and then only played and stopped.
 */
#include "extensions/cleaning/vacuum_cleaner.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWEVacum::WhenStarted() {
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        game->focused.Add<&MWEVacum::BeforeReset>(this);
    if (button)
        button->OnPointerUp.Add<&MWEVacum::HandleClick>(this);
    if (vacuumLoopSound) {
        vacuumAC = BorrowSound(*this, vacuumLoopSound, {.keep = true});
        if (vacuumAC) {
            vacuumAC->SetLoop(true);
            vacuumAC->Set3D(1);
            if (Ref<MWDraggableObject> d = GetObject<MWDraggableObject>(); d && d->Sprites())
                vacuumAC->SetParent(&d->Sprites()->GetTransform());
            vacuumAC->SetDistance(21);
            vacuumAC->SetMaxDistance(26);
            vacuumAC->SetSpread(0.5f);
            vacuumAC->SetLockZToCamera(true);
            vacuumAC->SetRolloff(1);
            // The setup ends with the sound stopped, to match isRunning = false below.
            vacuumAC->Stop();
        }
    }
    isRunning = false;
}

void MWEVacum::Run(bool on) {
    // Recorded before the sound check, so IsRunning stays right for a cleaner that has no loop
    // sound.
    isRunning = on;
    if (!vacuumAC)
        return;
    if (on)
        vacuumAC->Play();
    else
        vacuumAC->Stop();
}

void MWEVacum::BeforeReset() {
    Run(false);
}

void MWEVacum::HandleClick() {
    Run(!isRunning);
}

void MWEVacum::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // With a button set, pressing the body does nothing; otherwise a press would start the hum and
    // the release would undo what the button had switched on.
    if (!button)
        Run(true);
}

void MWEVacum::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!button)
        Run(false);
}

MW_COMPONENT(MWEVacum, MWInteractive, vacumPoint, button, vacuumLoopSound);

} // namespace Mirrowen::Extensions
