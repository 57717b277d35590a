/*
 * Loops music in step with a click animation: reaching its end starts the sound, reaching its
 * start stops it. Both handlers and the loading step go through SetSound, which does nothing until
 * WhenStarted has obtained a sound.
 */
#include "locations/hospital/hall/radio.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCHospitalRadio::WhenStarted() {
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (aud) {
            aud->SetIs3D(true);
            aud->SetLoop(true);
        }
    }
    anim = Get<Extensions::MWEClickObjectAnimation>();
    if (anim) {
        anim->onStartAnimReached.Add<&MWCHospitalRadio::HandleStart>(this);
        anim->onEndAnimReached.Add<&MWCHospitalRadio::HandleEnd>(this);
    }
}

// Loading takes the state from the picture, not from an animation event: if onSprite is active,
// along with its parents, the music starts.
void MWCHospitalRadio::WhenLoaded() {
    if (onSprite && onSprite->Owner().ActiveInHierarchy())
        SetSound(true);
}

bool MWCHospitalRadio::MusicPlaying() const {
    return aud && aud->IsPlaying();
}

void MWCHospitalRadio::HandleStart() {
    SetSound(false);
}

void MWCHospitalRadio::HandleEnd() {
    SetSound(true);
}

void MWCHospitalRadio::SetSound(bool on) {
    if (!aud)
        return;
    if (on)
        aud->Play();
    else
        aud->Stop();
}

MW_COMPONENT(MWCHospitalRadio, MWBehaviour, sound, onSprite);

} // namespace Mirrowen::Locations
