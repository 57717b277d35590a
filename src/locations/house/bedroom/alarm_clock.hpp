// The alarm clock: a tap wakes the dolls asleep in the beds. Times are seconds of game time.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWECharacterController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// A tap opens the eyes of every doll asleep in the listed beds, each after its own short while.
class MWCHomeWakeUp : public MWBehaviour {
public:
    std::vector<Ref<Core::MWSocket>> rsockets; // the beds
    Ref<Core::MWClickableObject> clickable;
    Vec2 delayInterval{0.2f, 1.f}; // shortest and longest wait before a doll opens its eyes

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);
    Engine::Routine WakeUp(Ref<Extensions::MWECharacterController> doll);
};

} // namespace Mirrowen::Locations
