// The snail on the sea floor: a tap wakes it, and it crawls slowly one step to the right with its crawling sound,
// turned to face the way it goes, and falls asleep there; the next tap sends it back.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCSnail : public MWInteractive {
public:
    static constexpr float CRAWL_SPEED = 0.25f;

    float moveAmount = 1;
    Ref<Engine::AudioClip> tapSound, crawlingSound;

    bool Away() const { return isOn; }
    bool Crawling() const { return ac.IsPlaying(); }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { HandleClick(); }

private:
    MW_REFLECTED(MWCSnail);
    void HandleClick();
    void MoveAnimation(Vec2 to);
    void StopAnimation();

    Ref<Engine::Animator> anim;
    OwnSound ac;
    bool isOn = false;
    Vec2 defaultPosition, targetPosition;
};

} // namespace Mirrowen::Locations
