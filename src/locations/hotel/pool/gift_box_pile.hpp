// The pile that hands out gift boxes by the pool: each box it puts out comes out closed, whatever was done with it
// before it went back.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCRevertGiftBox : public MWBehaviour {
public:
    static constexpr const char* resetEvent = "OnReset";

    Ref<Core::MWConstantSpawner> spawner; // on the pile's own object

protected:
    void WhenStarted() override;

private:
    void HandleSpawn(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
