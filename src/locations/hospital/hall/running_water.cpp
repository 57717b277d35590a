/*
 * Ties the water's animation and its looping sound to the frame animation of a handle on the
 * parent object. At start the water is brought into line with the frame the handle rests on, and
 * only then does the component listen for the handle reaching either end. From there the two
 * handlers do the same switching.
 */
#include "locations/hospital/hall/running_water.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCHospitalWater::WhenStarted() {
    if (waterSound) {
        aud = BorrowSound(*this, waterSound, {.keep = true, .at = this});
        if (aud) {
            aud->SetIs3D(true);
            aud->SetLoop(true);
        }
    }
    if (Engine::Transform* parent = GetTransform().Parent())
        click = parent->Owner().Get<Extensions::MWEClickObjectAnimation>();
    anim = Get<Engine::Animator>();
    if (!click)
        return;
    if (anim) {
        // A handle resting at its end shows its last frame: that is the tap left open.
        const int frames = static_cast<int>(click->objects.size());
        // With 5 frames the open handle rests at index 4. An empty list would make the last index
        // -1, so the count is tested first.
        if (frames > 0 && click->index == frames - 1) {
            anim->Play(FlowState);
            PlaySound();
        } else {
            anim->Play(StillState);
            StopSound();
        }
    }
    click->onStartAnimReached.Add<&MWCHospitalWater::HandleStart>(this);
    click->onEndAnimReached.Add<&MWCHospitalWater::HandleEnd>(this);
}

bool MWCHospitalWater::SoundPlaying() const {
    return aud && aud->IsPlaying();
}

void MWCHospitalWater::HandleStart() {
    if (!anim)
        return;
    StopSound();
    anim->Play(StillState);
}

void MWCHospitalWater::HandleEnd() {
    if (!anim)
        return;
    PlaySound();
    anim->Play(FlowState);
}

void MWCHospitalWater::PlaySound() {
    // A loop that already runs is left alone, not started over.
    if (aud && !aud->IsPlaying())
        aud->Play();
}

void MWCHospitalWater::StopSound() {
    if (aud)
        aud->Stop();
}

MW_COMPONENT(MWCHospitalWater, MWBehaviour, waterSound);

} // namespace Mirrowen::Locations
