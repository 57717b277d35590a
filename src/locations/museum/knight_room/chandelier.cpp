/*
 * Keeps the fire sound and the particle systems found from the chandelier's object in step with
 * `isOn`. Start and tap both go through Apply, so a stored state shows at once.
 */
#include "locations/museum/knight_room/chandelier.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumChandelier::WhenStarted() {
    audioo.Attach(this, fireSound, {.volume = soundPower, .loop = true, .spatialBlend = 1});
    // Comes after Attach, because Apply does nothing while the sound has no clip.
    Apply();
}

void MWCMuseumChandelier::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    Apply();
}

void MWCMuseumChandelier::Apply() {
    if (!audioo.Clip())
        return;
    audioo.SetPlaying(isOn);
    for (const Ref<Engine::ParticleSystem>& flame : Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
        if (!flame)
            continue;
        if (isOn)
            flame->Play(false);
        else
            flame->Stop(false);
    }
}

MW_COMPONENT(MWCMuseumChandelier, MWInteractive, isOn, fireSound, soundPower);

} // namespace Mirrowen::Locations
