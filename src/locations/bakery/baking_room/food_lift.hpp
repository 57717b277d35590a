// A station of the food lift; two stations name each other. A tap on a station that holds food while the other one
// is empty shuts the station's door if it is open, lights its top lights one a second, and then sends the food to
// the other station, whose bottom lights blink until the food is taken out. Nothing of a station is kept with the
// room.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryBlueFoodEscalator : public MWBehaviour {
public:
    static constexpr float LIGHT_TIME = 1, BLINK_HALF = 0.5f;

    Core::RComponent otherDoorR; // the other station
    Ref<MWSocket> ownSocket;
    Ref<Engine::SceneObject> botLights;
    std::vector<Ref<Engine::SpriteRenderer>> topLights;
    Core::RComponent rDoor; // the door's clickable; its click animation's first frame is the shut door

    void StartToggle();
    void ToggleLights();
    void ToggleLights2();
    bool Ready() const { return static_cast<bool>(clickable); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryBlueFoodEscalator);
    Routine StartUp();
    void Clickable_OnPointerDown();
    void OwnSocket_OnRemovedObject();
    Routine LightLights();
    void TopLights(bool on);

    Ref<MWCBakeryBlueFoodEscalator> otherEscalator;
    Ref<MWClickableObject> door, clickable;
    TimedCall blink;
    RoutineSlot startUp;
};

} // namespace Mirrowen::Locations
