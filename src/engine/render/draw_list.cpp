#include "engine/render/draw_list.hpp"

#include <algorithm>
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

// The memory the drawing works in, kept from one frame to the next so that a steady frame allocates nothing. A call
// made while another one runs takes the kept memory out and finds none, so the two never share.
struct SortScratch {
    std::vector<DrawKey> keys;
    std::vector<Renderer*> renderers;
    // The last few lists sorted (a frame sorts one per camera and the overlay's), each with the places that sorted it.
    // A list that comes again as it was is most often still in that order: checking it costs a comparison a renderer.
    struct Sorted {
        std::vector<Renderer*> input;
        std::vector<std::uint32_t> order;
    };
    std::array<Sorted, 4> sorted;
    std::size_t nextSorted = 0;
};
SortScratch keptSort;

struct BuildScratch {
    Geometry g, mg;
    std::vector<const SpriteMask*> stencilHolds, wanted;
};
BuildScratch keptBuild;

} // namespace

void SortBackToFront(std::vector<Renderer*>& renderers) {
    SortScratch s = std::move(keptSort);
    const std::size_t n = renderers.size();
    s.keys.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        s.keys[i] = DrawKeyOf(*renderers[i]);
    // Every kept list is as roomy as the keys, which grow only with the longest list yet: a list kept anew in any of
    // them needs no memory then.
    for (SortScratch::Sorted& k : s.sorted) {
        k.input.reserve(s.keys.capacity());
        k.order.reserve(s.keys.capacity());
    }
    const auto before = [&](std::uint32_t a, std::uint32_t b) { return IsDrawnBefore(s.keys[a], s.keys[b]); };
    auto same = std::find_if(s.sorted.begin(), s.sorted.end(), [&](const SortScratch::Sorted& k) {
        return k.input.size() == n && std::equal(k.input.begin(), k.input.end(), renderers.begin());
    });
    if (same == s.sorted.end()) {
        same = s.sorted.begin() + static_cast<std::ptrdiff_t>(s.nextSorted++ % s.sorted.size());
        same->input.assign(renderers.begin(), renderers.end());
        same->order.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            same->order[i] = static_cast<std::uint32_t>(i);
    }
    // Keys are large: their places are sorted, not the keys themselves. No two renderers' keys are equal (each ends in
    // its enable sequence), so the order any sort finds is the one order there is.
    std::vector<std::uint32_t>& order = same->order;
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::sort(order.begin(), order.end(), before);
    s.renderers.assign(renderers.begin(), renderers.end());
    for (std::size_t i = 0; i < n; ++i)
        renderers[i] = s.renderers[order[i]];
    keptSort = std::move(s);
}

void BuildDrawList(std::span<Renderer* const> inOrder, std::span<Renderer* const> masks, Rect world, DrawList& out) {
    out.Clear();
    out.world = world;
    BuildScratch scratch = std::move(keptBuild);
    Geometry& g = scratch.g;
    Geometry& mg = scratch.mg;
    std::vector<const SpriteMask*>& stencilHolds = scratch.stencilHolds;
    std::vector<const SpriteMask*>& wanted = scratch.wanted;
    stencilHolds.clear();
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
    for (std::size_t at = 0; at < inOrder.size(); ++at) {
        FetchAhead(inOrder, at);
        Renderer* r = inOrder[at];
        if (r->IsMask())
            continue;
        const int parts = r->PartCount();
        for (int part = 0; part < parts; ++part) {
            g.Clear();
            r->BuildPart(part, g);
            if (g.indices.empty())
                continue;
            StencilTest test = StencilTest::Off;
            if (const SpriteMaskInteraction obeys = r->MaskInteraction(); obeys != SpriteMaskInteraction::None) {
                test = obeys == SpriteMaskInteraction::VisibleInsideMask ? StencilTest::Inside : StencilTest::Outside;
                const auto [layer, order] = OuterKey(r);
                wanted.clear();
                for (Renderer* m : masks)
                    if (auto* mask = static_cast<SpriteMask*>(m); mask->Covers(layer, order))
                        wanted.push_back(mask);
                if (!stencilKnown || wanted != stencilHolds) {
                    stencilKnown = true;
                    out.batches.push_back({DrawBatch::Kind::ClearStencil});
                    for (const SpriteMask* m : wanted) {
                        mg.Clear();
                        m->BuildGeometry(mg);
                        if (!mg.indices.empty())
                            append(mg, {DrawBatch::Kind::WriteStencil, mg.GetTexture(), nullptr, nullptr,
                                        StencilTest::Off, m->alphaCutoff});
                    }
                    stencilHolds = wanted;
                }
            }
            const Material* material = r->PartMaterial(part);
            if (!material)
                material = r->sharedMaterial ? r->sharedMaterial.Get() : Material::DefaultSprite();
            const MaterialValues* overrides = r->Overrides().IsEmpty() ? nullptr : &r->Overrides();
            append(g, {DrawBatch::Kind::Draw, g.GetTexture(), material, overrides, test, 0});
        }
    }
    keptBuild = std::move(scratch);
}

} // namespace Mirrowen::Engine
