// A row of hand fans on the wall: a tap spreads them one after another, a second each, and the next tap folds them
// back, the first fan first. While they turn they are not heard.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumFans : public MWInteractive {
public:
    static constexpr float TurnTime = 1; // a fan

    struct FanWithEndBeginPosition {
        Ref<Engine::Transform> fanTransform;                 // the fan that turns
        Ref<Engine::Transform> beginTransform, endTransform; // their local rotations are the folded and spread angles
    };

    std::vector<FanWithEndBeginPosition> fanList; // in the order they turn
    bool isOpen = false;
    bool isPlaying = false;
    Ref<Engine::AudioClip> fanSound;
    int curr = 0;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine Turn(bool toEnd);

    RoutineSlot turning;
    Held busy;
};

} // namespace Mirrowen::Locations
