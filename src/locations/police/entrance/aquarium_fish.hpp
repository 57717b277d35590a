// A fish in the entrance's aquarium: it swims from one side of the tank to the other and back, turning at each end;
// a tap makes it swim fast, the next slow again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceFish : public MWBehaviour {
public:
    static constexpr float LEFT_END = -1.086f, RIGHT_END = 1.092f;

    Ref<MWClickableObject> clickable;
    float slowSpeed = 0.2f, fastSpeed = 0.6f;
    bool fast = false;

    void FishLeft();
    void FishRight();
    void Pressed();
    float Speed() const { return speed; }

protected:
    void WhenStarted() override;

private:
    void SwimOn();
    float speed = 0.2f;
};

} // namespace Mirrowen::Locations
