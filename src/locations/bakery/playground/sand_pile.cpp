/*
 * Plays the puff and the sound on a tap and sets a timer that destroys the whole object.
 */
#include "locations/bakery/playground/sand_pile.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakerySandTap::WhenStarted() {
    puffPs = Get<Extensions::MWEInstantiateParticleSystem>();
    click->OnPointerDown.Add<&MWCBakerySandTap::Tapped>(this);
}

void MWCBakerySandTap::Tapped() {
    if (puffPs)
        puffPs->Play();
    PlayOnce(*this, tapSound, {.at = this});
    // The effect component sits on the object being destroyed, so the removal waits half a second
    // after Play.
    After(*this, GoneAfter, &MWCBakerySandTap::DestroySpawn);
}

void MWCBakerySandTap::DestroySpawn() {
    Engine::Destroy(Owner());
}

MW_REGISTER(MWCBakerySandTap, MWBehaviour) {
    MW_FIELDS(MWCBakerySandTap, tapSound);
    type.Operation<&MWCBakerySandTap::DestroySpawn>("DestroySpawn");
}

} // namespace Mirrowen::Locations
