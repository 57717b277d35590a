// The wardrobe's sliding doors: a tap let go on them slides them apart, the next one slides them shut; while they
// move they take no touch. Every scene load starts them as the scene has them.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakerySlidingDoors : public MWBehaviour {
public:
    static constexpr float CLOSED_X = -0.15f; // local x of a closed door
    static constexpr float OPEN_TIME = 0.9f, CLOSE_TIME = 0.7f;

    Ref<Engine::Transform> leftDoor, rightDoor;
    Ref<Engine::AudioClip> openSound, closeSound;
    float slideAmount = 1;
    bool isOpen = false;

    bool Moving() const { return left.IsRunning() || right.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCBakerySlidingDoors);
    void Released();
    void Colliders(bool on);
    Routine Slide(Ref<Engine::Transform> door, float by, float seconds, bool last);

    Required<MWClickableObject> clickable{this};
    RoutineSlot left, right;
};

} // namespace Mirrowen::Locations
