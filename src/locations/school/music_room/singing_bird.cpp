/*
 * Plays a song once with an animation and particles, and ends all three by a timer set to the
 * clip's length. StopAnim is the one ending, for the timer and for a save alike, and it frees the
 * collider for the next tap.
 */
#include "locations/school/music_room/singing_bird.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSchoolBirdSing::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolBirdSing::Clickable_OnPointerDown>(this);
    song = BorrowSound(*this, birdSing, {.keep = true, .at = this});
}

void MWCSchoolBirdSing::Clickable_OnPointerDown() {
    if (singing.Holding())
        return;
    singing = Hold(Get<Engine::Collider2D>());
    if (particle)
        particle->Play();
    animation->PlayTheAnimation();
    if (song) {
        song->SetLoop(false);
        song->Play();
    }
    // Without a clip the delay is 0.
    end = After(*this, birdSing ? birdSing->Length() : 0.f, &MWCSchoolBirdSing::StopAnim);
}

void MWCSchoolBirdSing::StopAnim() {
    // A save can come mid-song; cancelling here keeps the old timer from cutting short a song
    // begun later.
    end.Cancel();
    singing.Release();
    animation->StopAnimation(true);
    animation->ResetAnimation(true);
    if (song)
        song->Stop();
    if (particle)
        particle->Stop();
}

MW_COMPONENT(MWCSchoolBirdSing, MWBehaviour, birdSing, particle);

} // namespace Mirrowen::Locations
