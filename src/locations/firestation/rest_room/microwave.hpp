// The rest room's microwave and the knob beside it. A tap opens or shuts the door; shutting it on something starts
// a run at once, and the start button starts one on a shut microwave that holds something. A run lights the lamp,
// hums and turns the plate for a while, then cooks the food inside, rings and opens the door. While it runs the door,
// the chamber and what is in it take no touches, and the button is not taken.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEFoodItem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCFireStationMicrowave : public MWBehaviour {
public:
    float cookTime = 4;
    Ref<Engine::BoxCollider2D> socketCollider; // the chamber, on the object of its socket
    Ref<MWClickableObject> doorClickable;      // the door, whose tap animation opens and shuts it
    Ref<MWClickableObject> onOffButton;
    Ref<Engine::SceneObject> onLight;
    Ref<Extensions::MWEObjectAnimation> workingAnim;
    Ref<Engine::AudioClip> workingSound, finishSound;
    bool isOpen = false;

    bool Cooking() const { return cookFood.IsRunning(); }
    Ref<Extensions::MWEFoodItem> FoodItem() const { return foodItem; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationMicrowave);
    void HandleClosed();
    void HandleOpened();
    void ClickedButton();
    Routine StartCooking();

    Ref<MWSocket> socket;
    Ref<Engine::BoxCollider2D> doorCollider;
    Ref<Extensions::MWEClickObjectAnimation> doorAnim;
    Ref<MWAudioController> workingSoundAC, finishSoundAC;
    Ref<Extensions::MWEFoodItem> foodItem;
    Ref<Engine::BoxCollider2D> foodCollider;
    Held chamberShut;                                  // while the door is shut
    Held doorHeld, doorTapHeld, foodHeld, chamberHeld; // while it runs
    RoutineSlot cookFood;
};

// The knob: each release turns it one step, 0, 1, 2 and round again.
class MWCFireStationMicrowaveIntensity : public MWBehaviour {
public:
    int counter = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationMicrowaveIntensity);
    void HandleOnPointerUp() { counter = counter < 2 ? counter + 1 : 0; }

    Ref<MWClickableObject> asd;
};

} // namespace Mirrowen::Locations
