// The candy wall: a tap on the wall drops one candy from the dispenser, its valve turning half round as the candy
// slides down the chute. Another tap gives nothing while the last candy still waits in the chute.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCStoresCandyWall : public MWBehaviour {
public:
    static constexpr float SlideTime = 0.5f, ChuteBottom = -0.35f;

    Ref<Engine::SceneObject> valve;
    Ref<Core::MWClickSpawner> candySpawner;

protected:
    void WhenStarted() override;

private:
    void Tapped();
    void Spawned();

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
