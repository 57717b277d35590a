// The kitchen's dish washer. The switch on its top turns it on and off: on, the door stays put and the machine hums
// while it holds a dish. Its rack takes single dishes only (a name with bowl, dish, plate, glass or cup, and no pile
// on it); a plate lies turned into the rack, and whatever was on it falls off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCApartmentDishWasher : public MWBehaviour {
public:
    Ref<MWClickableObject> dishwasherTop;
    Ref<Extensions::MWEClickObjectAnimation> dishwasherDoor;
    Ref<Engine::AudioClip> soundWorking;
    float plateRotation = 0; // degrees about z
    float plateYpoint = 0;   // local y in the rack
    float dishScale = 1;

    // True (the rack ignores it) unless the name tells a dish.
    bool ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 position = {});
    // True (ignored) for a thing that cannot stack, or carries a pile.
    bool InterrogateDraggble(Ref<MWDraggableObject> draggable, Vec2 position = {});
    bool IsOn() const { return isOn; }
    Ref<MWSocket> DishSocket() const { return dishSocket; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    void DishwasherTop_OnPointerDown();
    void Sock_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Sock_OnRemovedObject(Ref<MWDraggableObject> draggable);

    Required<MWSocket> sock{this};
    Ref<MWAudioController> aud;
    bool isOn = false;
    Ref<MWSocket> dishSocket;
};

} // namespace Mirrowen::Locations
