#include "engine/render/draw_order.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Engine {

namespace {

constexpr int MaxGroups = 7;

// The enabled groups on the object and above it, outermost first.
void GroupsOf(const Transform* at, DrawKey& k) {
    std::array<SortingGroup*, MaxGroups> groups{};
    int n = 0;
    for (; at && n < MaxGroups; at = at->Parent()) {
        Ref<SortingGroup> g = at->Owner().Get<SortingGroup>();
        if (g && g->IsActiveAndEnabled())
            groups[static_cast<std::size_t>(n++)] = g.Get();
    }
    k.count = 0;
    for (int i = n - 1; i >= 0; --i) {
        const SortingGroup& g = *groups[static_cast<std::size_t>(i)];
        k.levels[static_cast<std::size_t>(k.count++)] = {
            SortingLayer::Value(g.sortingLayerID), g.SortingOrder(), g.GetTransform().Position().z,
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(g.Id()))};
    }
}

} // namespace

DrawKey DrawKeyOf(const Renderer& r) {
    DrawKey k;
    GroupsOf(&r.GetTransform(), k);
    auto& levels = k.levels;
    if (Renderer::SortBlock b; r.InSortBlock(b)) {
        levels[static_cast<std::size_t>(k.count++)] = {SortingLayer::Value(b.layerId), b.order, b.z,
                                                       (1ull << 39) + b.id};
        levels[static_cast<std::size_t>(k.count++)] = {0, b.place, 0, (1ull << 40) + r.EnableSequence()};
        return k;
    }
    levels[static_cast<std::size_t>(k.count++)] = {SortingLayer::Value(r.sortingLayerID), r.SortingOrder(),
                                                   r.GetTransform().Position().z, (1ull << 40) + r.EnableSequence()};
    return k;
}

DrawKey DrawKeyOf(const SceneObject& o) {
    DrawKey k;
    GroupsOf(&o.GetTransform(), k);
    return k;
}

bool IsDrawnBefore(const DrawKey& a, const DrawKey& b) {
    const int n = std::min(a.count, b.count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const DrawKey::Level &x = a.levels[i], &y = b.levels[i];
        if (x.layer != y.layer)
            return x.layer < y.layer;
        if (x.order != y.order)
            return x.order < y.order;
        if (x.z != y.z)
            return x.z > y.z; // the smaller z is in front, so drawn later
        if (x.tie != y.tie)
            return x.tie < y.tie;
    }
    return a.count < b.count;
}

} // namespace Mirrowen::Engine
