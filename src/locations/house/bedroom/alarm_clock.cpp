/*
 * A tap walks the children of each listed bed's owner and starts one routine for each doll found
 * there, so the waits run side by side and the dolls wake at scattered moments.
 */
#include "locations/house/bedroom/alarm_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

// --- Waking.

void MWCHomeWakeUp::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCHomeWakeUp::HandleTap>(this);
}

void MWCHomeWakeUp::HandleTap(Ref<MWBehaviour>, Vec2) {
    for (auto& bed : rsockets)
        if (bed)
            for (auto& doll : bed->Owner().GetAllInChildren<MWECharacterController>())
                Engine::StartRoutine(*this, WakeUp(doll));
}

Engine::Routine MWCHomeWakeUp::WakeUp(Ref<MWECharacterController> doll) {
    co_await Engine::Seconds(Engine::GameRandom().Range(delayInterval.x, delayInterval.y));
    // The doll is looked at only after its wait, since by then it may be gone or already awake. A
    // second tap during the wait starts another routine for the same doll, and this test makes the
    // later one do nothing.
    if (doll && !doll->visualData.AreEyesOpen()) {
        doll->visualData.OpenEyes();
        doll->OpenCharacterEyes(false);
    }
}

MW_COMPONENT(MWCHomeWakeUp, MWBehaviour, rsockets, clickable, delayInterval);

} // namespace Mirrowen::Locations
