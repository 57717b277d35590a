/*
 * Follows the flap's animation, not the tap itself: air and sound start once the flap reaches its
 * open end and stop once it reaches its shut end. Without that animation on the object nothing is
 * subscribed and the unit stays still.
 */
#include "locations/spa/hair_room/air_conditioner.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSpaAirConditioner::WhenStarted() {
    part = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    objAnim = Get<Extensions::MWEClickObjectAnimation>();
    if (onLoop)
        _audio = BorrowSound(*this, onLoop, {.keep = true, .at = this});
    if (_audio)
        _audio->SetLoop(true);
    if (objAnim) {
        objAnim->onEndAnimReached.Add<&MWCSpaAirConditioner::HandleOpened>(this);
        objAnim->onStartAnimReached.Add<&MWCSpaAirConditioner::HandleClosed>(this);
    }
}

// Read from the particles themselves, so there is no separate flag to keep in step; false when
// there are none.
bool MWCSpaAirConditioner::Blowing() const {
    return part && part->isPlaying;
}

void MWCSpaAirConditioner::HandleOpened() {
    // A sound that already plays is left alone, so reaching the open end again does not start it
    // afresh.
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
    if (part)
        part->Play();
}

void MWCSpaAirConditioner::HandleClosed() {
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
    if (part)
        part->Stop();
}

MW_COMPONENT(MWCSpaAirConditioner, MWBehaviour, onLoop);

} // namespace Mirrowen::Locations
