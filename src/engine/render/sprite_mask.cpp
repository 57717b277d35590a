/*
 * Decides which sorting positions a mask acts on and draws the mask's sprite as one plain quad. It
 * shares the quad and bounds code with the sprite renderer, with no flip, tint or slicing.
 */
#include "engine/render/sprite_mask.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Engine {

namespace {
// Offsetting by the pivot puts the pivot at the local origin.
Rect SpriteRect(const Sprite& s) {
    const Vec2 size = s.Size(), p = s.Pivot();
    return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}
} // namespace

bool SpriteMask::Covers(std::int32_t layerId, int order) const {
    if (!isCustomRangeActive)
        return true;
    auto key = [](std::int32_t l, int o) { return std::pair(SortingLayer::Value(l), ClampOrder(o)); };
    const auto k = key(layerId, order);
    // Pairs compare by layer value first, then order. With both ends on one layer, back order 2
    // and front order 5, orders 3 to 5 are covered and 2 is not.
    return k > key(backSortingLayerID, backSortingOrder) && k <= key(frontSortingLayerID, frontSortingOrder);
}

Bounds SpriteMask::WorldBounds() const {
    if (!sprite)
        return {GetTransform().Position(), {}};
    return WorldBoundsOf(GetTransform().LocalToWorld(), SpriteRect(*sprite));
}

void SpriteMask::BuildGeometry(Geometry& out) const {
    const Sprite* s = sprite.Get();
    if (!s || !s->GetTexture())
        return;
    BuildSpriteQuads(
        {s, SpriteRect(*s), SpriteDrawMode::Simple, false, false, {255, 255, 255, 255}, &GetTransform().LocalToWorld()},
        out);
}

MW_COMPONENT(SpriteMask, Renderer, sprite, alphaCutoff, isCustomRangeActive, frontSortingLayerID, frontSortingOrder,
             backSortingLayerID, backSortingOrder);

} // namespace Mirrowen::Engine
