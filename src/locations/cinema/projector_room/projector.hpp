// The projector: with a reel shut in its film case a tap starts it (the reels turn, the beam shines, the motor
// hums) and the next tap stops it. Without a reel, with the case open or with a fire just lit it only flickers.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCCinemaRightFilmCase;
class MWCCinemaSetSpeed;

class MWCCinemaProjector : public MWInteractive {
public:
    static constexpr float FlashSeconds = 0.5f;

    Ref<Engine::Sprite> onSprite, offSprite;
    Ref<Engine::SpriteRenderer> projectorLight;
    Ref<Engine::AudioClip> loopSound;
    Ref<Engine::StateMachine> leftRotationTransform, rightRotationTransform; // "ev0" turns a reel, "ev1" stops it
    Ref<MWCCinemaRightFilmCase> rightFilmCase;
    Ref<MWCCinemaSetSpeed> setSpeed;
    bool isOn = false;

    void ShutDownProjector();
    void CaseIsOpen(); // the end of a refused start's flicker
    bool MotorRunning() const { return loopAc.IsPlaying(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaProjector);
    bool MayRun() const;
    void Run(bool turnReels);
    void Refuse();
    void Show(const Ref<Engine::Sprite>& picture);
    void Reels(const char* event);

    OwnSound loopAc;
    TimedCall flash;
};

} // namespace Mirrowen::Locations
