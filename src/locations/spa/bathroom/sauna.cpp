/*
 * Each pour lowers `temperature`, plays steam and sound, and restarts one routine that warms it
 * back up and turns the needle to match. Two timers run apart from each other: `wake` ends the
 * hold on the collider, `needle` drives the warming.
 */
#include "locations/spa/bathroom/sauna.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSpaSauna::WhenStarted() {
    socket->OnDraggableEnterOverMe.Add<&MWCSpaSauna::HandlePour>(this);
    temperature = rest;
    if (burstSound)
        pourContr = BorrowSound(*this, burstSound, {.keep = true, .at = this});
    if (pourContr)
        pourContr->SetLoop(false);
}

void MWCSpaSauna::HandlePour() {
    deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    wake = After(*this, deafTime, &MWCSpaSauna::ReenableCollider);
    needle.Stop();
    // From 110 a pour gives 80; from -90 a full drop would pass the limit, so it gives -110.
    temperature = temperature >= coldest + drop ? temperature - drop : coldest;
    if (burstPart)
        burstPart->Play();
    if (pourContr)
        pourContr->Play();
    needle.Restart(this, IndicatorWorking());
}

// One pour from rest takes about 300 steps, some 15 s, to warm up. The test comes before the step,
// so rounding can leave the needle a fraction of a degree past 110.
Routine MWCSpaSauna::IndicatorWorking() {
    while (true) {
        co_await Seconds(0.05f);
        if (temperature >= rest)
            co_return;
        temperature += 0.1f;
        ShowNeedle();
    }
}

void MWCSpaSauna::ShowNeedle() {
    if (indicator)
        indicator->GetTransform().SetLocalEulerAngles({0, 0, temperature});
}

// Saved at rest: the needle at 110 and the stones listening.
void MWCSpaSauna::WhenSaving() {
    needle.Stop();
    // ReenableCollider is called directly below; a call left pending could end the hold of a later
    // pour too early.
    wake.Cancel();
    temperature = rest;
    ShowNeedle();
    ReenableCollider();
}

MW_REGISTER(MWCSpaSauna, MWBehaviour) {
    MW_FIELDS(MWCSpaSauna, indicator, burstPart, burstSound)
    type.Operation<&MWCSpaSauna::ReenableCollider>("ReenableCollider");
}

} // namespace Mirrowen::Locations
