/*
 * Loops a rumble from the start and answers a tap with particles, a single blast and a timed rest.
 * The hold on the box collider is what keeps taps away during the rest; `isOnCooldown` is set and
 * cleared beside it. ResetBox ends the rest when its time is up, WhenSaving ends it early.
 */
#include "locations/museum/egyptian_room/volcano.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumVolcano::WhenStarted() {
    ac.Attach(this, volcanoBgSound, {.volume = loopVolume, .loop = true, .spatialBlend = 1});
    ac.Play();
}

Ref<Engine::ParticleSystem> MWCMuseumVolcano::Eruption() const {
    if (!volcanoExplosion)
        return {};
    return volcanoExplosion->Owner().GetInChildren<Engine::ParticleSystem>(true);
}

void MWCMuseumVolcano::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const Ref<Engine::ParticleSystem> eruption = Eruption();
    // Without particles to play, a tap makes no sound and starts no rest.
    if (!eruption)
        return;
    eruption->Play();
    resting = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    isOnCooldown = true;
    PlayOnce(*this, volcanoExplosionSound, {.volume = explosionVolume, .at = this});
    reset = After(*this, cooldownTime, &MWCMuseumVolcano::ResetBox);
}

void MWCMuseumVolcano::ResetBox() {
    isOnCooldown = false;
    resting = {};
}

void MWCMuseumVolcano::WhenSaving() {
    // A call left pending could end a later rest too soon: tapped at 0, saved at 3 and tapped at 4
    // seconds, the volcano would be ready at 5, not 9.
    reset.Cancel();
    isOnCooldown = false;
    if (const Ref<Engine::ParticleSystem> eruption = Eruption())
        eruption->Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    resting = {};
}

MW_COMPONENT(MWCMuseumVolcano, MWInteractive, volcanoBgSound, volcanoExplosionSound, volcanoExplosion, cooldownTime,
             loopVolume, explosionVolume, isOnCooldown);

} // namespace Mirrowen::Locations
