// A holder that turns what it holds to a set angle (as it is placed, or once placed), and turns it straight again
// when it is taken out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportRotateInSocket : public MWResponse {
public:
    float rotation = 0; // degrees about z given to the held thing's pictures
    bool beforeReceive = false;

protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;

private:
    static void Turn(MWDraggableObject& object, float degrees);
};

// A switch that shows or hides a group of light pictures; another switch may work it too.
class MWCAiportLightSwitch : public MWInteractive {
public:
    Ref<Engine::SceneObject> lightSprites;
    bool isOn = true;

    void Switch();

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { Switch(); }
};

} // namespace Mirrowen::Locations
