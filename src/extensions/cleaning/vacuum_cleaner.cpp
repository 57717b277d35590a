#include "extensions/cleaning/vacuum_cleaner.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWEVacum::WhenStarted() {
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        game->focused.Add<&MWEVacum::BeforeReset>(this);
    if (button)
        button->OnPointerUp.Add<&MWEVacum::HandleClick>(this);
    if (vacuumLoopSound && Core::MWSoundManager::Instance) {
        vacuumAC = Core::MWSoundManager::Instance->AllocForCustomUse(vacuumLoopSound, true, false, nullptr);
        if (vacuumAC) {
            vacuumAC->SetLoop(true);
            vacuumAC->Set3D(1);
            if (Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>(); d && d->Sprites())
                vacuumAC->SetParent(&d->Sprites()->GetTransform());
            vacuumAC->SetDistance(21);
            vacuumAC->SetMaxDistance(26);
            vacuumAC->SetSpread(0.5f);
            vacuumAC->SetLockZToCamera(true);
            vacuumAC->SetRolloff(1);
            vacuumAC->Stop();
        }
    }
    isRunning = false;
}

void MWEVacum::WhenDestroyed() {
    if (button)
        button->OnPointerUp.Remove<&MWEVacum::HandleClick>(this);
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        game->focused.Remove<&MWEVacum::BeforeReset>(this);
    MWInteractive::WhenDestroyed();
}

void MWEVacum::Run(bool on) {
    isRunning = on;
    if (!vacuumAC)
        return;
    if (on)
        vacuumAC->Play();
    else
        vacuumAC->Stop();
}

void MWEVacum::BeforeReset(Ref<MWBehaviour>) {
    Run(false);
}

void MWEVacum::HandleClick(Ref<MWBehaviour>, Engine::Vec2) {
    Run(!isRunning);
}

void MWEVacum::OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) {
    if (!button)
        Run(true);
}

void MWEVacum::OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) {
    if (!button)
        Run(false);
}

MW_COMPONENT(MWEVacum, Core::MWInteractive, vacumPoint, button, vacuumLoopSound);

} // namespace Mirrowen::Extensions
