#include "engine/render/draw_list.hpp"

#include <array>

#include "engine/object/scene_object.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Engine {

namespace {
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
    struct Keyed {
        Renderer* r;
        DrawKey key;
    };
    std::vector<Keyed> keyed(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i)
        keyed[i] = {renderers[i], DrawKeyOf(*renderers[i])};
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return IsDrawnBefore(a.key, b.key); });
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
