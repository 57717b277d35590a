// The clock target of the basketball machine: during a round it pops up at a random place, stays a while and goes;
// a ball that hits it adds seconds to the round.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1BasketballGame;
class MWCBrisko1SpawnAnimation;

class MWCBrisko1BasketballClock : public MWBehaviour {
public:
    static inline Ref<MWCBrisko1BasketballGame> game;

    int timeBonus = 5;
    float showDelay = 5, hideDelay = 5;
    Ref<Engine::AudioClip> hitSound;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Ref<Engine::Collider2D>> colliders2D;
    Ref<MWCBrisko1SpawnAnimation> spawnAnimation;
    bool setActive = false;
    // The world ranges it shows up in, as the machine stands in the room.
    Vec2 limitsX{605.537f, 611.0f}, limitsY{0.5f, 5.98f};

    void ShowInvoke();
    void HideInvoke();
    void ShowDelayed();
    void Reset() { SetColliders(false); }
    bool Shown() const { return setActive; }

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    void Show();
    void Hide();
    void Scaled();
    void SetColliders(bool enabled);
    bool RoundRunning() const;

    TimedCall pending;
};

} // namespace Mirrowen::Locations
