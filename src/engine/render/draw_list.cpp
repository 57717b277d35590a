#include "engine/render/draw_list.hpp"

#include <array>

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Engine {

namespace {
struct Level {
    int layer, order;
    float z;
    std::uint64_t tie;
};
struct Keyed {
    Renderer* r;
    std::array<Level, 9> levels; // up to 7 groups, then a block and the renderer
    int count;
};

// Enabled groups above the renderer, outermost first, then the renderer itself.
void KeysOf(Renderer* r, Keyed& k) {
    std::array<SortingGroup*, 7> groups{};
    int n = 0;
    for (Transform* t = &r->GetTransform(); t && n < 7; t = t->Parent()) {
        Ref<SortingGroup> g = t->Owner().Get<SortingGroup>();
        if (g && g->IsActiveAndEnabled())
            groups[n++] = g.Get();
    }
    k.r = r;
    k.count = 0;
    for (int i = n - 1; i >= 0; --i)
        k.levels[k.count++] = {SortingLayer::Value(groups[i]->sortingLayerID), groups[i]->SortingOrder(),
                               groups[i]->GetTransform().Position().z,
                               static_cast<std::uint64_t>(static_cast<std::uint32_t>(groups[i]->Id()))};
    if (Renderer::SortBlock b; r->InSortBlock(b)) {
        k.levels[k.count++] = {SortingLayer::Value(b.layerId), b.order, b.z, (1ull << 39) + b.id};
        k.levels[k.count++] = {0, b.place, 0, (1ull << 40) + r->EnableSequence()};
        return;
    }
    k.levels[k.count++] = {SortingLayer::Value(r->sortingLayerID), r->SortingOrder(), r->GetTransform().Position().z,
                           (1ull << 40) + r->EnableSequence()};
}

bool Before(const Keyed& a, const Keyed& b) {
    const int n = std::min(a.count, b.count);
    for (int i = 0; i < n; ++i) {
        const Level &x = a.levels[i], &y = b.levels[i];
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

// The layer and order a mask compares against: the outermost group's, or the renderer's own.
std::pair<std::int32_t, int> OuterKey(Renderer* r) {
    std::pair<std::int32_t, int> key{r->sortingLayerID, r->SortingOrder()};
    for (Transform* t = &r->GetTransform(); t; t = t->Parent()) {
        Ref<SortingGroup> g = t->Owner().Get<SortingGroup>();
        if (g && g->IsActiveAndEnabled())
            key = {g->sortingLayerID, g->SortingOrder()};
    }
    return key;
}
} // namespace

void SortBackToFront(std::vector<Renderer*>& renderers) {
    std::vector<Keyed> keyed(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i)
        KeysOf(renderers[i], keyed[i]);
    std::sort(keyed.begin(), keyed.end(), Before);
    for (std::size_t i = 0; i < renderers.size(); ++i)
        renderers[i] = keyed[i].r;
}

void BuildDrawList(std::span<Renderer* const> inOrder, std::span<Renderer* const> masks, Rect world, DrawList& out) {
    out.Clear();
    out.world = world;
    Geometry g;
    std::vector<const SpriteMask*> stencilHolds, wanted;
    bool stencilKnown = false; // what the stencil holds before the first mask is drawn is not known
    auto append = [&](const Geometry& geo, DrawBatch batch) {
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), geo.vertices.begin(), geo.vertices.end());
        const auto first = static_cast<std::uint32_t>(out.indices.size());
        for (std::uint32_t i : geo.indices)
            out.indices.push_back(base + i);
        batch.first = first;
        batch.count = static_cast<std::uint32_t>(geo.indices.size());
        if (!out.batches.empty()) {
            DrawBatch& last = out.batches.back();
            if (batch.kind == DrawBatch::Kind::Draw && last.kind == DrawBatch::Kind::Draw &&
                last.texture == batch.texture && last.material == batch.material && last.overrides == batch.overrides &&
                last.stencil == batch.stencil && last.first + last.count == batch.first) {
                last.count += batch.count;
                return;
            }
        }
        out.batches.push_back(batch);
    };
    for (Renderer* r : inOrder) {
        if (r->IsMask())
            continue;
        g.Clear();
        r->BuildGeometry(g);
        if (g.indices.empty())
            continue;
        StencilTest test = StencilTest::Off;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(r); sr && sr->maskInteraction != SpriteMaskInteraction::None) {
            test = sr->maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? StencilTest::Inside
                                                                                   : StencilTest::Outside;
            const auto [layer, order] = OuterKey(r);
            wanted.clear();
            for (Renderer* m : masks)
                if (auto* mask = static_cast<SpriteMask*>(m); mask->Covers(layer, order))
                    wanted.push_back(mask);
            if (!stencilKnown || wanted != stencilHolds) {
                stencilKnown = true;
                out.batches.push_back({DrawBatch::Kind::ClearStencil});
                Geometry mg;
                for (const SpriteMask* m : wanted) {
                    mg.Clear();
                    m->BuildGeometry(mg);
                    if (!mg.indices.empty())
                        append(mg, {DrawBatch::Kind::WriteStencil, mg.GetTexture(), nullptr, nullptr, StencilTest::Off,
                                    m->alphaCutoff});
                }
                stencilHolds = wanted;
            }
        }
        const Material* material = r->sharedMaterial ? r->sharedMaterial.Get() : Material::DefaultSprite();
        const MaterialValues* overrides = r->Overrides().IsEmpty() ? nullptr : &r->Overrides();
        append(g, {DrawBatch::Kind::Draw, g.GetTexture(), material, overrides, test, 0});
    }
}

} // namespace Mirrowen::Engine
