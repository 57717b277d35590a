// The cockpit's microwave. A tap opens or shuts its door; with something inside and the door shut, the on button
// starts it: it lights up, hums and turns its plate for a while, then cooks what is inside, opens its door and
// rings. While it runs nothing inside it can be touched, and the button waits for the run to end.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEFoodItem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCAirportMicrowave : public MWBehaviour {
public:
    float cookTime = 4;
    Ref<Engine::SceneObject> onLight;
    Ref<Engine::BoxCollider2D> socketCollider; // the inside's collider, on the object of its socket
    Ref<MWClickableObject> doorClickable;      // the door: its tap animation opens and shuts it
    Ref<MWClickableObject> onOffButton;
    Ref<Extensions::MWEObjectAnimation> workingAnim;
    Ref<Engine::AudioClip> finishSound, workingSound;
    bool isOpen = false; // the scene's value is how it starts

    bool Cooking() const { return cooking.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportMicrowave);
    void ClickedDoor();
    void ClickedButton();
    Routine StartCooking();
    void ShutInside();

    Ref<MWAudioController> finishSoundAC, workingSoundAC;
    Ref<Engine::BoxCollider2D> doorCollider;
    Ref<Extensions::MWEClickObjectAnimation> doorAnim;
    Ref<MWSocket> socket;
    Held insideShut;                     // the inside, off while the door is shut
    Held doorHeld, itemHeld, insideHeld; // off while it runs
    RoutineSlot cooking;
};

} // namespace Mirrowen::Locations
