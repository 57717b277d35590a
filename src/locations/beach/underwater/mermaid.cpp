/*
 * Drives one performance at a time: StartAnimation switches everything on and starts the
 * StopAnimation routine, which ends the performance after SONG_TIME. The first-song timer and the
 * tap handler both lead to StartAnimation, and isPlaying together with the held collider keeps a
 * tap from starting a second performance inside the first.
 */
#include "locations/beach/underwater/mermaid.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBeachMermaid::WhenStarted() {
    anim = Get<Extensions::MWEObjectAnimation>();
    ps = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerUp.Add<&MWCBeachMermaid::HandleOnPointerUp>(this);
    firstSong = After(*this, FIRST_SONG_AFTER, &MWCBeachMermaid::StartAnimation);
}

void MWCBeachMermaid::HandleOnPointerUp() {
    // A tap uses up the timed first song: tapped at 4 seconds, she performs until 9 and does not
    // start by herself at 10.
    firstSong.Cancel();
    if (!isPlaying)
        StartAnimation();
}

void MWCBeachMermaid::StartAnimation() {
    isPlaying = true;
    if (const Ref<Engine::Collider2D> collider = Get<Engine::Collider2D>())
        deaf = Hold(collider);
    if (anim)
        anim->PlayTheAnimation();
    if (ps)
        ps->Play();
    if (!mermaidSong.empty()) {
        const int song = Engine::GameRandom().Range(0, static_cast<int>(mermaidSong.size()));
        PlayOnce(*this, mermaidSong[static_cast<std::size_t>(song)], {.volume = SONG_VOLUME, .at = this});
    }
    stop.Restart(this, StopAnimation());
}

Routine MWCBeachMermaid::StopAnimation() {
    co_await Seconds(SONG_TIME);
    if (anim)
        anim->StopAnimation(true);
    if (ps)
        ps->Stop();
    // The collider is held from StartAnimation up to here; without the release she would take no
    // more taps.
    deaf.Release();
    isPlaying = false;
}

MW_COMPONENT(MWCBeachMermaid, MWBehaviour, mermaidSong);

} // namespace Mirrowen::Locations
