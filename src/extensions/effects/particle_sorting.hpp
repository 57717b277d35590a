// Marks a particle object whose sorting keeps in step with the framework's depth sorting.
#pragma once

#include "core/objects/require_order_and_layer_update.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEUpdateParticleSorting : public Core::IRequireOrderAndLayerUpdate {
private:
    MW_REFLECTED(MWEUpdateParticleSorting);
};

} // namespace Mirrowen::Extensions
