// The classroom's small props on the wall and the shelf: the air conditioner whose light shows while it is on, the
// bee clock and the cuckoo clock that play their pictures when tapped, the eye chart that rolls up and down, and the
// candy bowl that looks empty once its last candy is out.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolAirConditioner : public MWInteractive {
public:
    bool isOn = false;
    Ref<Engine::Transform> onLight; // its first child

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolAirConditioner);
};

// Shows its pictures in turn a number of times, then its first again.
class MWCPreschoolBeeClock : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> frames;
    float animationSpeed = 0.1f; // seconds a picture
    int timesToPlay = 0;
    bool isPlaying = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolBeeClock);
    Routine Clock();
    Ref<Engine::SpriteRenderer> spr;
    RoutineSlot run;
};

// The cuckoo calls and the clock plays its pictures forward and back again.
class MWCPreschoolClock : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> frames;
    float animationSpeed = 0.1f;
    int timesToLoop = 1;
    Ref<Engine::AudioClip> cuckooSound;
    bool isPlaying = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolClock);
    Routine PlayAnimation();
    Ref<Engine::SpriteRenderer> sprRenderer;
    RoutineSlot run; // ends with the clock
};

// An eye chart on a roller: a tap rolls it up, the next lets it down again.
class MWCPreschoolEyeBoard : public MWInteractive {
public:
    Ref<Engine::AudioClip> rollUpSound, rollDownSound;
    bool rolledUp = false;
    bool rolling = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolEyeBoard);
    Routine Roll();
    Ref<Engine::Transform> rollDown, rollUp, surface; // its first, second and third child
    RoutineSlot run;
};

// Shows its full look while its spawner has candies, its empty look once the last is out.
class MWCPreschoolCandyBowlSpriteManager : public MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> fullSprites, emptySprites;

    void HandleEmpty();
    void HandleFull();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolCandyBowlSpriteManager);
    void Show(bool full);
    Required<Core::MWClickSpawner> spawner{this};
};

} // namespace Mirrowen::Locations
