/*
 * Runs the console's small shooting game as two endless routines, one for the missile and one for
 * the ship, with looping music beside them. StartStopPlay and StopAnimation switch routines, music
 * and sprites together, and isOn records which state holds. The console and the disc player stop
 * each other when one starts; neither StopAnimation calls the other's, so the two cannot go round
 * in a circle.
 */
#include "locations/apartment/living_room/game_console.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/apartment/living_room/disc_player.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(const Ref<Engine::SpriteRenderer>& sprite, bool on) {
    if (sprite)
        sprite->SetEnabled(on);
}
} // namespace

void MWCApartmentPlayStation::WhenStarted() {
    if (backgroundMusic) {
        aud = BorrowSound(*this, backgroundMusic, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
    // A saved isOn picks the state here: true takes up the music and routines again, false hides
    // the three sprites.
    if (isOn) {
        Music(true);
        StartRoutines();
    } else {
        Music(false);
        Show(bgSprite, false);
        Show(ship, false);
        Show(fireMissile, false);
    }
}

// Asks IsPlaying first, so switching on music that already plays does not start it over.
void MWCApartmentPlayStation::Music(bool on) {
    if (!aud)
        return;
    if (on && !aud->IsPlaying())
        aud->Play();
    else if (!on && aud->IsPlaying())
        aud->Stop();
}

void MWCApartmentPlayStation::StartRoutines() {
    shooting.Restart(this, ShootingAnimation());
    moving.Restart(this, MovingShip());
}

void MWCApartmentPlayStation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    StartStopPlay();
}

void MWCApartmentPlayStation::StartStopPlay() {
    isOn = !isOn;
    if (!isOn) {
        StopAnimation();
        return;
    }
    if (Engine::SceneObject* player = dvdSocket)
        if (const Ref<MWCApartmentDVDPlayer> disc = player->Get<MWCApartmentDVDPlayer>())
            disc->StopAnimation();
    Music(true);
    Show(bgSprite, true);
    Show(ship, true);
    StartRoutines();
}

// Can be called when no game runs, as the disc player does for each disc it takes in.
void MWCApartmentPlayStation::StopAnimation() {
    isOn = false;
    Music(false);
    shooting.Stop();
    moving.Stop();
    Show(bgSprite, false);
    Show(ship, false);
    Show(fireMissile, false);
}

// The missile flies a short way to the right at a drawn height, then waits hidden and starts again from the ship.
// The first flight after a start begins wherever the missile was, unseen.
Routine MWCApartmentPlayStation::ShootingAnimation() {
    for (;;) {
        if (fireMissile) {
            Engine::Transform& missile = fireMissile->GetTransform();
            const Vec3 begin = missile.Position();
            Vec3 end = begin + Vec3{1, 0, 0};
            // The drawn height is a place, not an offset: from (2, 3.4) with 3.6 drawn, the flight
            // ends at (3, 3.6).
            end.y = Engine::GameRandom().Range(missileLow, missileHigh);
            if (!shootingSounds.empty()) {
                // The upper bound is the list's size and is not drawn itself: three sounds give an
                // index of 0, 1 or 2.
                chosenPew = shootingSounds[static_cast<std::size_t>(
                    Engine::GameRandom().Range(0, static_cast<int>(shootingSounds.size())))];
                PlayOnce(*this, chosenPew, {.at = this});
            }
            co_await Over(flightTime, [&](float t) {
                // Asked again at each step, since the sprite may go away during the flight.
                if (fireMissile)
                    fireMissile->GetTransform().SetPosition(Engine::Slerp(begin, end, t));
            });
        }
        Show(fireMissile, false);
        // Stands outside the test for a missile, so the loop still pauses when there is none. With
        // one, a shot comes every 0.2 + 0.5 = 0.7 seconds.
        co_await Seconds(reloadTime);
        if (fireMissile && ship) {
            fireMissile->GetTransform().SetPosition(ship->GetTransform().Position());
            Show(fireMissile, true);
        }
    }
}

// The ship bobs between two heights on the screen, a second each way.
Routine MWCApartmentPlayStation::MovingShip() {
    for (;;) {
        if (!ship) {
            // The loop must give up a frame here; without a ship it would otherwise spin and never
            // return.
            co_await NextFrame();
            continue;
        }
        for (const float height : {shipLow, shipHigh}) {
            // Each leg starts from where the ship is now and changes only its height, so the first
            // leg after a start may be shorter or longer than the 0.45 between the two ends.
            const Vec3 from = ship->GetTransform().Position();
            const Vec3 to{from.x, height, from.z};
            co_await Over(legTime, [&](float t) {
                if (ship)
                    ship->GetTransform().SetPosition(Engine::Slerp(from, to, t));
            });
        }
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCApartmentPlayStation, MWInteractive, backgroundMusic, shootingSounds, bgSprite, ship, fireMissile,
             dvdSocket, isOn);

} // namespace Mirrowen::Locations
