/*
 * Turns taps and objects received by the hearth's socket into calls on the fire found among the
 * children, and stops the particles when that fire reports its end. The fire's own fireHealth is
 * the only record of whether it burns.
 */
#include "locations/grandparents/kitchen/fireplace.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/fire_and_water/fire.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsFirePlace::WhenStarted() {
    clickable = GetInChildren<MWClickableObject>(true);
    socket = GetInChildren<MWSocket>(true);
    fire = GetInChildren<Extensions::MWEFire>(true);
    // The three parts are optional: a missing one just leaves its event unconnected.
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsFirePlace::HandleTap>(this);
    if (socket)
        socket->OnReceivedObject.Add<&MWCGrandparentsFirePlace::HandleReceived>(this);
    if (fire)
        fire->OnFireEnd.Add<&MWCGrandparentsFirePlace::HandleOnFireEnd>(this);
}

void MWCGrandparentsFirePlace::HandleTap() {
    if (!fire)
        return;
    // Any health above 0 counts as burning, so a fire at 0.2 that is already dying goes to
    // StopFire again instead of being relit.
    if (fire->fireHealth <= 0)
        fire->FireUp();
    else
        fire->StopFire(DieDownSpeed);
}

void MWCGrandparentsFirePlace::HandleReceived() {
    if (fire)
        fire->FireUp();
}

void MWCGrandparentsFirePlace::HandleOnFireEnd() {
    // Exactly 0 makes the next tap take the FireUp branch in HandleTap.
    if (fire)
        fire->fireHealth = 0;
    for (const Ref<Engine::ParticleSystem>& p : Owner().GetAllInChildren<Engine::ParticleSystem>(true))
        if (p)
            p->Stop();
}

MW_COMPONENT(MWCGrandparentsFirePlace, MWBehaviour);

} // namespace Mirrowen::Locations
