// The name of a sprite layer as the renderers know it.
#pragma once

#include "core/objects/require_order_and_layer_update.hpp"

namespace Mirrowen::Locations {

inline const char* SpriteLayerName(Core::SpriteLayer layer) {
    switch (layer) {
    case Core::SpriteLayer::S_INTERACTIVE:
        return "S_INTERACTIVE";
    case Core::SpriteLayer::S_DRAGGABLE:
        return "S_DRAGGABLE";
    default:
        return "Default";
    }
}

} // namespace Mirrowen::Locations
