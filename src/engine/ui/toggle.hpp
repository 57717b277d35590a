// A switch of the interface: a click turns it on or off while it is interactable, shows its mark while it is on,
// and raises OnValueChanged with the new value.
#pragma once

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

class Toggle : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    bool isOn = false;
    Ref<SceneObject> graphic; // shown while on
    Event<bool> OnValueChanged;

    // Sets the value; a change shows the mark and raises OnValueChanged.
    void SetIsOn(bool on);
    void WhenPointerClick(const PointerEventData& e) override;

protected:
    void WhenStarted() override { ShowMark(); }

private:
    void ShowMark();
};

} // namespace Mirrowen::Engine
