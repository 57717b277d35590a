// The bathroom shower: while it runs it washes whoever stands in the place under it. A doll loses its shampoo foam
// after a moment (not under a hat), its make-up and its lip colour, and is washed again every second or so while it
// stays; a pet first in the place loses its foam and its dirt at the next five-second check. Times are seconds of
// game time.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCHomeShower : public MWBehaviour {
public:
    static constexpr float checkInterval = 5;

    Ref<Core::MWSocket> place;             // under the shower
    Ref<Core::MWClickableObject> switcher; // the on and off tap
    float removeDuration = 1;              // a pass watches its doll this long before the foam goes; above 0
    bool isTurnedOn = false;
    Ref<Extensions::MWECharacterController> character; // the doll last found in the place

    void CheckShampoo();

protected:
    void WhenStarted() override;

private:
    void HandleToggle(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void HandleArrival(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object);
    Engine::Routine CleaningPass(Ref<Extensions::MWECharacterController> doll, float delay);
    static void RemoveMakeup(Extensions::MWECharacterController& doll);
};

} // namespace Mirrowen::Locations
