/*
 * Gives callers simple switches for what can go wrong with the car, each callable by name and each
 * passing over parts the car lacks. Smoke and warning lights run until they are stopped, while
 * scratches and mud are shown at full strength in one go. Two more calls clear the ghost pictures
 * and empty the tool sockets. The mud sound is borrowed once at the start and reused from then on.
 */
#include "locations/garage/car/repairs.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/mud.hpp"

namespace Mirrowen::Locations {

Engine::Routine BlinkForEver(Ref<Engine::SceneObject> light) {
    for (;;) {
        co_await NextFrame();
        // The light is tested anew after each wait, and the loop runs on even without one.
        if (light)
            light->SetActive(true);
        co_await Seconds(1);
        if (light)
            light->SetActive(false);
        co_await Seconds(1);
    }
}

void MWCGarageCarRepairTool::WhenStarted() {
    mudSoundCtrl = BorrowSound(*this, mudSound, {.keep = true, .at = this});
}

void MWCGarageCarRepairTool::StartSmokeParticle() {
    if (smokePart) {
        smokePart->Play();
        smokePart->isPlaying = true;
    }
}

void MWCGarageCarRepairTool::StopSmokeParticle() {
    if (smokePart) {
        smokePart->Stop();
        smokePart->isPlaying = false;
    }
}

void MWCGarageCarRepairTool::StartBlinkers() {
    // StopBlinkers ends the routine by this name, so the two must match.
    Engine::StartRoutine(*this, BlinkForEver(blinkers), "Blinker");
}

void MWCGarageCarRepairTool::StopBlinkers() {
    Engine::StopRoutine(*this, "Blinker");
    // The routine may be cut off during its lit second, so the light is put out here.
    if (blinkers)
        blinkers->SetActive(false);
}

void MWCGarageCarRepairTool::MakeScratch() {
    if (!scratchOpen)
        return;
    // Both pictures get the open one's colour at full alpha; without the open one, the closed one
    // is left as it is.
    Color c = scratchOpen->GetColor();
    c.a = 1;
    scratchOpen->SetColor(c);
    if (scretchClosed)
        scretchClosed->SetColor(c);
}

void MWCGarageCarRepairTool::MakeMudy() {
    if (mudSoundCtrl && !mudSoundCtrl->IsPlaying())
        mudSoundCtrl->Play();
    if (mud) {
        // UpdateMud reads `mudy`, so the level is set first.
        mud->mudy = 1;
        mud->UpdateMud();
    }
}

void MWCGarageCarRepairTool::DeactivatePreviews() {
    for (const Ref<Engine::SpriteRenderer>& ghost : {gasFunel, oilFunel, redCharger, blackCharger})
        if (ghost)
            ghost->SetSprite({});
}

void MWCGarageCarRepairTool::DroppAllRepairTools() {
    for (const Ref<MWSocket>& s : {gasFunnleSocket, oilFunnelSocket, redChargerSocket, blackChargerSocket})
        if (s)
            s->DiscardAll();
}

MW_REGISTER(MWCGarageCarRepairTool, MWBehaviour) {
    MW_FIELDS(MWCGarageCarRepairTool, smokePart, blinkers, scratchOpen, scretchClosed, mud, gasFunel, oilFunel,
              redCharger, blackCharger, gasFunnleSocket, oilFunnelSocket, redChargerSocket, blackChargerSocket,
              mudSound);
    type.Operation<&MWCGarageCarRepairTool::StartSmokeParticle>("StartSmokeParticle");
    type.Operation<&MWCGarageCarRepairTool::StopSmokeParticle>("StopSmokeParticle");
    type.Operation<&MWCGarageCarRepairTool::StartBlinkers>("StartBlinkers");
    type.Operation<&MWCGarageCarRepairTool::StopBlinkers>("StopBlinkers");
    type.Operation<&MWCGarageCarRepairTool::MakeScratch>("MakeScratch");
    type.Operation<&MWCGarageCarRepairTool::MakeMudy>("MakeMudy");
    type.Operation<&MWCGarageCarRepairTool::DeactivatePreviews>("DeactivatePreviews");
    type.Operation<&MWCGarageCarRepairTool::DroppAllRepairTools>("DroppAllRepairTools");
}

} // namespace Mirrowen::Locations
