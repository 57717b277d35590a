// The light box on the ward's wall: its push button switches the light on and off, and the films of its own kind
// hung in it shine bright while it is lit and dark while it is not.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalDisplay : public MWBehaviour {
public:
    Core::RGameObject backScreen; // the dark screen shown while the light is off
    Ref<Engine::AudioClip> soundOn, soundOff;
    int id = 0; // the kind of film it lights

    bool isOn() const { return on; }
    void HandleClick();
    void SetSocketLights();
    void SetSocketLight(Ref<MWDraggableObject> draggable);
    void SetScreen(bool en);
    void PlaySound(Ref<Engine::AudioClip> clip);

protected:
    void WhenStarted() override;

private:
    Routine SetUp();
    Routine Press();
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    bool Lights(const MWDraggableObject& draggable) const;
    void Paint(MWDraggableObject& draggable, Color colour);
    void ButtonTouchable(bool en);

    bool on = false;
    Color colorBase{0.184f, 0.184f, 0.184f, 1};
    Ref<MWSocket> socket;
    Ref<MWClickableObject> click;
    RoutineSlot setup, press;
};

} // namespace Mirrowen::Locations
