// The crab on the sea floor: a tap sends it scuttling sideways to the left, the next one back to where it lives.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCCrab : public MWInteractive {
public:
    static constexpr float SCUTTLE_TIME = 0.5f;

    float moveAmount = 2;
    Ref<Engine::AudioClip> sound;

    bool Away() const { return isOn; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { HandleClick(); }

private:
    MW_REFLECTED(MWCCrab);
    void HandleClick();
    void MoveAnimation(Vec2 to);
    void StopAnimation();

    Ref<Engine::Animator> anim;
    bool isOn = false;
    Vec2 defaultPosition, targetPosition;
};

} // namespace Mirrowen::Locations
