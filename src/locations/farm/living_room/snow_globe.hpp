// The snow globe on the mantel: it snows inside while it is held.
#pragma once

#include "core/objects/mw_draggable_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSnowGlobePS : public MWDraggableObject {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> psInst;

protected:
    void WhenStarted() override;

private:
    void onPointerDown();
    void onPointerUp();
};

} // namespace Mirrowen::Locations
