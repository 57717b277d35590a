// The blind over the window: dragged down it unrolls, dragged up it rolls up, one step for each move of the finger.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceCurtainSliding : public MWInteractive {
public:
    bool isLeft = true; // pulled down by a finger going down
    float speed = 0.05f, minFloat = 0.2f, maxFloat = 1;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Vec2 lastMousePosition;
};

} // namespace Mirrowen::Locations
