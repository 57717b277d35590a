// The balloon pump. A limp balloon held over it stands up and swells with a hiss; still there half a second later,
// it goes back to its box with a puff, and a blown-up balloon of its colour comes out of the pump. With
// limitSpawns the limp balloons are held back a while (respawnDelay) before they go back, at most `limit` at a
// time, and while that many are held no new balloon comes out.
#pragma once

#include <deque>

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreBalloonSpawnerController : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> spwner;
    Ref<Extensions::MWEInstantiateParticleSystem> onSpwnPs; // the puff; the pump sounds at it
    Ref<Engine::AudioClip> inflateSound, spwnedSound;
    bool limitSpawns = false;
    int limit = 10;
    float respawnDelay = 0;
    bool dropOnFinish = false;

    std::deque<Ref<MWDraggableObject>> balloons; // limp balloons held back, oldest first

    void PlaySoundPs();
    void RespawnNextBalloon();
    // The picture that carries a balloon's colour.
    static Ref<Engine::SpriteRenderer> ColourOf(const Engine::SceneObject& balloon);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCPetstoreBalloonSpawnerController);
    void HandleEnter(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleExit();
    void HandleSpawned(Ref<MWDraggableObject> draggable);
    const Engine::Component& SoundPlace() const;

    Ref<MWDraggableObject> _balloon;
    bool balloonOverMe = false;

    Required<MWSocket> _pumpSocket{this};
    Color _balloonColor = Color::White();
    Ref<Engine::ParticleSystem> _spwnPS;
    TimedCall respawn;
};

} // namespace Mirrowen::Locations
