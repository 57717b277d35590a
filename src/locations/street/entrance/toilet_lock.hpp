// The toilet's lock: a tap locks the door (its red light on, a stand-in in front of the door taking the taps), the
// next unlocks it. The lock is not kept: every start finds the toilet unlocked, door, light and stand-in alike,
// whatever the room's save wrote of them.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetToiletLock : public Engine::Behaviour {
public:
    Ref<MWClickableObject> clickableToDeac;
    Ref<Engine::SpriteRenderer> redLight;
    Ref<Engine::SceneObject> dummyClickable;
    bool isLocked = false;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetToiletLock);
    void Clicked();
    void Show();
    Required<MWClickableObject> clickable{this};
};

// Keeps one thing shown exactly while another is hidden, applied at start and at every tap.
class MWCStreetGetInactiveWith : public MWBehaviour {
public:
    Ref<Engine::SceneObject> getInactivityFrom, setInactiveTo;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetGetInactiveWith);
    void OnClick();
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
