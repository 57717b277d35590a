// The kitchen's stove. A tap on the knob lights the burner or puts it out. Food on the lit burner, or in a pan
// standing on it, is cooked cookDelay seconds later, each piece once it has grown into place; food dropped into the
// pan meanwhile too. A teapot on the lit burner steams and whistles until it is lifted off or the burner goes out.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsStove : public MWBehaviour {
public:
    float cookDelay = 0;
    Ref<MWSocket> stoveSocket;
    Ref<Engine::AudioClip> turnOnStoveSound, teapotWhistle;
    Ref<Engine::SceneObject> onSprite;
    bool isOn = false;

    bool Whistling() const;

protected:
    void WhenStarted() override;

private:
    void HandlePointerDown();
    void SwitchStoveState(bool on);
    void StartCooking(bool on);
    void BoilTea(bool on);
    void HandleReceived(Ref<MWDraggableObject> thing);
    void HandleRemoved();
    void HandleOnDraggableSocketReceivedObject();
    Routine YCook(Ref<MWSocket> socket, float delay);

    Ref<MWDraggableObject> draggableObject;
    Ref<MWSocket> draggableSocket;
    Ref<MWClickableObject> stoveClickable;
    Ref<MWAudioController> teapotAC;
};

} // namespace Mirrowen::Locations
