// The bathroom's washing machine. A tap on its door opens or shuts it, showing the drum's inside while it opens and
// hiding it as it shuts; a tap on the start button, with clothes inside and the door shut, runs a five-second wash:
// the light comes on and the drum turns and hums while the button and the door take no taps, then a ding. The
// clothes come out as they went in. A save finishes a wash at once, so no save keeps the door or the button shut.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCApartmentWashingMachine : public MWBehaviour {
public:
    static constexpr float washTime = 5;

    Ref<Engine::AudioClip> washingSound, dingSound;
    Ref<MWSocket> clothesSocket; // inside the drum

    bool Washing() const { return inWash; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenDisabled() override;

private:
    void Clickable_OnPointerDown();
    void DoorClickable_OnPointerDown();
    Routine Wash();
    void FinishWash();
    void Light(bool on);
    void ShowChild(int index, bool on);

    Ref<MWAudioController> aud;
    Ref<Extensions::MWEObjectAnimation> washingAnim;   // the turning drum
    Ref<Extensions::MWEClickObjectAnimation> doorAnim; // the door
    Ref<MWClickableObject> clickable, doorClickable;   // the start button; the door
    RoutineSlot washing;
    bool inWash = false; // from the start tap to the ding, however the wash ends
};

} // namespace Mirrowen::Locations
