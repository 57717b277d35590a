// The game console under the television. A tap starts its little shooting game on the screen, with its music: the
// disc player is stopped and its disc comes out, the game's background and ship show, the ship bobs up and down
// and a missile flies again and again with a shot sound. The next tap, or a disc put into the player, stops it.
// A game left running goes on when the room starts again.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentPlayStation : public MWInteractive {
public:
    static constexpr float flightTime = 0.2f, reloadTime = 0.5f, legTime = 1;
    static constexpr float shipLow = 3.2f, shipHigh = 3.65f, missileLow = 3.1f, missileHigh = 3.7f;

    Ref<Engine::AudioClip> backgroundMusic;
    std::vector<Ref<Engine::AudioClip>> shootingSounds;
    Ref<Engine::SpriteRenderer> bgSprite, ship, fireMissile;
    Core::RGameObject dvdSocket; // the disc player
    bool isOn = false;           // the game is running

    void StartStopPlay();
    void StopAnimation();
    bool Running() const { return shooting.IsRunning() && moving.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine ShootingAnimation();
    Routine MovingShip();
    void StartRoutines();
    void Music(bool on);

    Ref<MWAudioController> aud;
    Ref<Engine::AudioClip> chosenPew;
    RoutineSlot shooting, moving;
};

} // namespace Mirrowen::Locations
