/*
 * Hides each new print for two seconds while the collider is held against taps. HandleSpawned
 * starts the Print routine; papers it has hidden stand in the member list, so WhenSaving can show
 * them when it cuts the routine short.
 */
#include "locations/petstore/clinic/printer.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreLaserPrinter::WhenStarted() {
    selfBxcd = Get<Engine::BoxCollider2D>();
    spwner->OnDraggableSpawned.Add<&MWCPetstoreLaserPrinter::HandleSpawned>(this);
}

void MWCPetstoreLaserPrinter::HandleSpawned(Ref<MWDraggableObject> print) {
    Engine::StartRoutine(*this, Print(print), "Print");
}

Routine MWCPetstoreLaserPrinter::Print(Ref<MWDraggableObject> print) {
    // The hold lives as long as the routine, so the collider comes back after both waits, four
    // seconds in all, or when the routine is stopped.
    Held resting = Hold(Ref<Engine::Collider2D>(selfBxcd));
    const Ref<Engine::SceneObject> paper(&print->Owner());
    paper->SetActive(false);
    hidden.push_back(paper);
    // The printing noise is not started again while the one before still runs.
    if (onSpawnSound && !Core::IsSoundPlaying(onSpawnSound, pDownID))
        if (const Ref<MWAudioController> c = PlayOnce(*this, onSpawnSound, {.volume = onSpawnSoundVolume, .at = this}))
            pDownID = c->PlayID();
    co_await Seconds(2);
    // The print may have been destroyed during the wait.
    if (paper)
        paper->SetActive(true);
    std::erase(hidden, paper);
    co_await Seconds(2);
}

void MWCPetstoreLaserPrinter::ShowHidden() {
    for (const Ref<Engine::SceneObject>& paper : hidden)
        if (paper)
            paper->SetActive(true);
    hidden.clear();
}

void MWCPetstoreLaserPrinter::WhenSaving() {
    // Stopping the routine in its first wait would leave the paper inactive, so it is shown here.
    ShowHidden();
    Engine::StopRoutine(*this, "Print");
}

MW_COMPONENT(MWCPetstoreLaserPrinter, MWBehaviour, onSpawnSound, onSpawnSoundVolume);

} // namespace Mirrowen::Locations
