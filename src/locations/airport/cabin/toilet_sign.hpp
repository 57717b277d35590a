// The aeroplane toilet's sign: two lamps, free lit green and occupied lit red. Closing the toilet door while somebody
// sits on the toilet locks it and lights the occupied lamp; opening the door lights the free lamp. While the door is
// shut a tap on the sign locks or unlocks it by hand. Each change of the lock clicks.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportToiletOccupied : public MWInteractive {
public:
    Ref<MWClickableObject> doorClickable;
    Ref<MWSocket> toiletSeatOpen;
    Ref<MWSocket> toiletSeatClosed;
    Ref<Engine::SceneObject> occupiedIcon;
    Ref<Engine::SceneObject> freeIcon;
    bool isOpen = true;
    bool locked = false;
    Ref<Engine::AudioClip> lockUnlockSound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine FindDoor();
    void SetIcons();
    void Show(bool occupied);
    void SetLock(bool value);

    Ref<MWClickableObject> door;
};

} // namespace Mirrowen::Locations
