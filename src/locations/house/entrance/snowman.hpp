// The snowman outside the entrance: its face changes at each tap.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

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

} // namespace Mirrowen::Locations
