// The ward's aquarium: its fish swim to and fro between two markers each, and hurry for a moment when the tank is
// tapped.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalFish : public MWInteractive {
public:
    struct FishPosition {
        Vec2 pos1;        // the left end, and the height it swims at
        Vec2 pos2;        // the right end
        bool dir = false; // swimming left
    };

    std::vector<Core::RGameObject> fish;
    float speed = 0.03f; // units a second
    std::vector<FishPosition> fishPos;

    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void ReturnSpeed();
    void RandomizeDir();
    bool CheckDirections() const;
    float BaseSpeed() const { return baseSpeed; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    Routine Swim();
    void Step(std::size_t i);

    float baseSpeed = 0.03f;
    bool start = false;
    TimedCall slowDown;
    RoutineSlot swim;
};

} // namespace Mirrowen::Locations
