// The bubble machine on the tub's rim and the bottles that go into it: a bottle set into the machine spins its
// wheel and blows bubbles for ten seconds, paying its own factor of the game's reward; anywhere else a bottle goes
// back to its place.
#pragma once

#include "features/minigames/minigame_powerups.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
}

namespace Mirrowen::Features {

class Bubblemaker;

class BubbleBottle : public MWInteractive {
public:
    static constexpr float BlowSeconds = 10;

    Ref<MWSocket> defaultSocket, acceptedSocket, currentSocket;
    Ref<Engine::ParticleSystem> particle;
    int rewardAmount = 0;
    Ref<Bubblemaker> bubblemaker;

    void PlayParticleSystem();
    void StopParticleSystem();

protected:
    void OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(BubbleBottle);
    void Discarded();
    void BackToPlace();
    Ref<MWSocket> listened_;
    TimedCall stop_;
};

class Bubblemaker : public Engine::Behaviour {
public:
    Ref<MWSocket> socket;
    Ref<Engine::AudioClip> soundController;
    Ref<BubbleBottle> bubbleTarget;
    Ref<Engine::SceneObject> wheel;
    bool isSpining = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(Bubblemaker);
    void Received(Ref<MWDraggableObject> thing);
    void Removed();
    Routine Spinning();
    RoutineSlot spinning;
    Engine::OwnSound sound;
    TimedCall stopSound_;
};

// The rainbow bottle power-up: while on, a bottle of rainbow bubbles to set into the machine.
class Powerup_RainbowBottle : public MinigamePowerups {
public:
    Ref<MWSocket> _defaultSocket, _acceptedSocket;
    Ref<Engine::ParticleSystem> particleSystem;
    Ref<Bubblemaker> bubblemaker;
    Ref<BubbleBottle> bubbleBottle;

    void Activate() override;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(Powerup_RainbowBottle);
};

} // namespace Mirrowen::Features
