// Two small behaviours of the house's outside and entrance: the snowman whose face changes at each tap, and a place
// where a doll that holds another doll in a hand lets go of it.
#pragma once

#include <vector>

#include "core/sockets/mw_response.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
}
namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWCHomeSnowMan : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> faces;
    int index = 0; // the face shown

    void GoNext();
    // Shows face i alone; none for an i outside the list.
    void ActivateAt(int i);

protected:
    void WhenStarted() override;

private:
    void HandleOnPointerUp(Ref<MWBehaviour> sender, Vec2 position);
};

// A doll received here drops from each hand whatever the hand holds when the first thing in it is a doll.
class MWCDiscardCharacterFromCharacter : public Core::MWResponse {
protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object) override;

private:
    Ref<Extensions::MWECharacterController> character; // the one last received
};

} // namespace Mirrowen::Locations
