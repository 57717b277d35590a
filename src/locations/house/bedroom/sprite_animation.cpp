/*
 * Keeps a sprite animation and its sound in step. The animation's own state decides what a tap
 * does: one at rest starts with its sound, a running loop stops with it, and a running one-shot
 * ignores the tap.
 */
#include "locations/house/bedroom/sprite_animation.hpp"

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
#include "extensions/animation/sprite_flipbook.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

// --- The tap-started sprite animation.

void MWCHomeSpriteAnimation::WhenStarted() {
    MWInteractive::WhenStarted();
    spriteAnimation = Get<Extensions::MWESpriteAnimation>();
    // A 3D sound is placed at this object; otherwise it is borrowed without a place. The loop set
    // below is this component's own field and concerns the sound alone, while taps and the timed
    // ending follow spriteAnimation->loop.
    if (sound)
        if ((ac = Core::BorrowSound(*this, sound, {.keep = true, .at = is3D ? this : nullptr}))) {
            ac->SetLoop(loop);
            ac->SetVolume(volume);
        }
    // An animation already running at this point has had no tap to start its sound, so it is
    // started here.
    if (spriteAnimation && spriteAnimation->IsPlaying())
        StartSound();
}

void MWCHomeSpriteAnimation::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (!spriteAnimation)
        return;
    if (!spriteAnimation->IsPlaying()) {
        spriteAnimation->PlayAnimation();
        StartSound();
    } else if (spriteAnimation->loop) {
        spriteAnimation->StopAnimation();
        EndSound();
    }
}

void MWCHomeSpriteAnimation::StartSound() {
    if (!ac)
        return;
    ac->Play(delay);
    // A one-shot gets no stopping tap, so a timer ends its sound. The time counts from this call
    // and includes delay: 12 sprites at 0.1 give 1.2 seconds, of which a delay of 0.5 leaves 0.7
    // for the sound.
    if (spriteAnimation && !spriteAnimation->loop)
        Engine::After(*this, spriteAnimation->frameSpeed * static_cast<float>(spriteAnimation->sprites.size()),
                      &MWCHomeSpriteAnimation::EndSound);
}

void MWCHomeSpriteAnimation::EndSound() {
    if (ac)
        ac->Stop();
}

MW_REGISTER(MWCHomeSpriteAnimation, Core::MWInteractive) {
    MW_FIELDS(MWCHomeSpriteAnimation, sound, volume, is3D, loop, delay);
}

} // namespace Mirrowen::Locations
