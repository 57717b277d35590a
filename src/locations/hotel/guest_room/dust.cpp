/*
 * Emits small puffs of particles from the moment a duster enters the hover region until the region
 * reports a leave. canDust is the switch and puffing the pending call; DustEmmit books itself
 * again while canDust holds, and leaving or destruction clears both.
 */
#include "locations/hotel/guest_room/dust.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/cleaning/feather_duster.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCDust::WhenStarted() {
    canDust = false;
    hover = Get<MWHovering>();
    part = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (part)
        dustPart = part->ParticleSystem();
    if (hover) {
        hover->OnDraggableEnterRegion.Add<&MWCDust::HandleEnter>(this);
        hover->OnDraggableLeaveRegion.Add<&MWCDust::HandleExit>(this);
    }
}

void MWCDust::HandleEnter(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // An enter while dusting is already on is ignored, so it does not replace the pending puff.
    if (!draggable->Get<Extensions::MWEDuster>() || canDust)
        return;
    canDust = true;
    puffing = After(*this, 0.15f, &MWCDust::DustEmmit);
}

void MWCDust::DustEmmit() {
    if (dustPart)
        dustPart->Emit(2);
    // The first puff comes after 0.15 and each later one 0.3 after the last: 0.15, 0.45, 0.75.
    if (canDust)
        puffing = After(*this, 0.3f, &MWCDust::DustEmmit);
}

void MWCDust::HandleExit() {
    canDust = false;
    puffing.Cancel();
}

void MWCDust::WhenDestroyed() {
    canDust = false;
    puffing.Cancel();
}

MW_REGISTER(MWCDust, Engine::Behaviour) {
    MW_FIELDS(MWCDust, canDust);
    type.Operation<&MWCDust::DustEmmit>("DustEmmit");
}

} // namespace Mirrowen::Locations
