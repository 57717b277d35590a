// Something that shows while a finger presses its object, and hides again when the finger lets go.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCShowObjectOnClick : public MWInteractive {
public:
    Ref<Engine::Transform> showObj;

protected:
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
