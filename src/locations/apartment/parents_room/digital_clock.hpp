// The parents' room's digital clock: a tap switches its display on, showing the device's local time as "07 : 05",
// refreshed every minute; the next tap switches it off and empties it.
#pragma once

#include <string>

#include "engine/render/world_text.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentDigitalClock : public MWBehaviour {
public:
    static constexpr float refreshEvery = 60;

    bool isOn = false;

    // The local time as the display writes it.
    static std::string TimeText();

protected:
    void WhenStarted() override;

private:
    void ClickObj_OnPointerDown();
    Routine UpdateTime();

    Required<MWClickableObject> clickObj{this};
    Ref<Engine::WorldText> textMesh;
    RoutineSlot refreshing;
};

} // namespace Mirrowen::Locations
