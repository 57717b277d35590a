// A mask: where its sprite's alpha is above the cutoff, sprite renderers that ask for it show (or hide). Without a
// custom range it acts on every renderer the camera draws; with one, on those sorting after the back end and up to
// the front end (layer, then order).
#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Engine {

class SpriteMask : public Renderer {
public:
    Ref<Sprite> sprite;
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    std::int32_t frontSortingLayerID = 0;
    int frontSortingOrder = 0;
    std::int32_t backSortingLayerID = 0;
    int backSortingOrder = 0;

    // Whether it acts on a renderer that sorts at this layer and order.
    bool Covers(std::int32_t layerId, int order) const;

    Bounds WorldBounds() const override;
    void BuildGeometry(Geometry& out) const override;
    bool IsMask() const override { return true; }
};

} // namespace Mirrowen::Engine
