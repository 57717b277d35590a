/*
 * Each tap flips isRunning and takes the animation and the looping tune along with it. The sound
 * is borrowed once at start and kept, so later taps only play or stop that same controller.
 */
#include "locations/house/bedroom/crib_toy.hpp"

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

// --- The crib toy.

void MWCHomeCribToy::WhenStarted() {
    if (sound)
        if ((ac = Core::BorrowSound(*this, sound, {.keep = true, .at = this})))
            ac->SetLoop(true);
    anim = Get<Extensions::MWEObjectAnimation>();
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomeCribToy::HandleTap>(this);
}

void MWCHomeCribToy::HandleTap(Ref<MWBehaviour>, Vec2) {
    // The animation is required: without it a tap changes nothing, not even the tune. The sound is
    // optional, so a toy without a clip still turns, and both branches check ac before using it.
    if (!anim)
        return;
    if (isRunning) {
        isRunning = false;
        anim->StopAnimation(true);
        if (ac && ac->IsPlaying())
            ac->Stop();
    } else {
        isRunning = true;
        anim->PlayTheAnimation();
        if (ac && !ac->IsPlaying())
            ac->Play();
    }
}

MW_COMPONENT(MWCHomeCribToy, MWBehaviour, sound, isRunning);

} // namespace Mirrowen::Locations
