#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/widget_renderer.hpp"
#include "engine/render/world_text.hpp"

namespace Mirrowen::Engine {

namespace {
// The layer and order a mask compares against: the outermost group's, or the renderer's own.
std::pair<std::int32_t, int> OuterKey(Renderer* r) {
    std::pair<std::int32_t, int> key{r->SortingLayerId(), r->SortingOrder()};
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
    std::vector<Renderer*> shown;
    std::vector<std::uint32_t> places;
    DrawList one;                     // a renderer spliced into a kept list, built on its own
    std::vector<KeptShown> oneRecord; // and what it shows
};
BuildScratch keptBuild;
KeptListCounts cameraListCounts;

// Makes the memory a list built afresh sorts and collects its renderers in as roomy as a list of all the `candidates`
// needs, and half as much again: sorting or building one longer than any before, as more of a room comes into view,
// then takes no memory. Only a room that grows past all it held before makes it grow again.
void ReserveForCandidates(std::size_t candidates) {
    if (keptSort.keys.capacity() >= candidates && keptBuild.shown.capacity() >= candidates)
        return;
    const std::size_t room = candidates + candidates / 2;
    keptSort.keys.reserve(room);
    keptSort.renderers.reserve(room);
    for (SortScratch::Sorted& k : keptSort.sorted) {
        k.input.reserve(room);
        k.order.reserve(room);
    }
    keptBuild.shown.reserve(room);
    keptBuild.places.reserve(room);
}

} // namespace

void SortBackToFront(std::vector<Renderer*>& renderers) {
    SortScratch s = std::move(keptSort);
    const std::size_t n = renderers.size();
    s.keys.resize(n);
    {
        const DrawKeyRun run;
        for (std::size_t i = 0; i < n; ++i)
            s.keys[i] = DrawKeyOf(*renderers[i]);
    }
    // Every kept list is as roomy as the keys, which grow only with the longest list yet: a list kept anew in any of
    // them needs no memory then.
    s.renderers.reserve(s.keys.capacity());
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

namespace {

// Appends renderers' triangles to a list in the order given, batching those that draw alike.
struct Builder {
    DrawList& out;
    std::span<Renderer* const> masks;
    BuildScratch& scratch;
    bool stencilKnown = false; // what the stencil holds before the first mask is drawn is not known

    // What a sprite drawn whole draws: its rectangle in its object's space before flipping, and once it is drawn,
    // its texture and the corners of its picture on it. Neighbours in a list most often show the same sprite, which
    // is looked at once for all of them.
    struct Picture {
        const Sprite* sprite = nullptr;
        Rect rect;
        bool found = false; // the texture and corners below
        const Texture* texture = nullptr;
        Vec2 uv0, uv1;
    };
    Picture last;
    // A sprite renderer that draws one quad of a picture and obeys no mask, with what it draws; a null renderer for
    // anything else.
    struct SimpleSprite {
        const SpriteRenderer* renderer = nullptr;
        Picture* picture = nullptr;
    };

    Builder(DrawList& list, std::span<Renderer* const> visibleMasks, Rect world, BuildScratch& kept)
        : out(list), masks(visibleMasks), scratch(kept) {
        Restart(world);
    }

    void Restart(Rect world) {
        out.Clear();
        out.world = world;
        scratch.stencilHolds.clear();
        stencilKnown = false;
    }

    // Joins the batch before when it draws alike and follows on from it.
    void Batch(DrawBatch batch, std::uint32_t first, std::uint32_t count) {
        batch.first = first;
        batch.count = count;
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
    }

    void Append(const Geometry& geo, DrawBatch batch) {
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        lastBase = base;
        out.vertices.insert(out.vertices.end(), geo.vertices.begin(), geo.vertices.end());
        const auto first = static_cast<std::uint32_t>(out.indices.size());
        for (std::uint32_t i : geo.indices)
            out.indices.push_back(base + i);
        Batch(batch, first, static_cast<std::uint32_t>(geo.indices.size()));
    }

    static const Material* MaterialOf(const Renderer& r) {
        return r.SharedMaterial() ? r.SharedMaterial().Get() : Material::DefaultSprite();
    }
    static const MaterialValues* OverridesOf(const Renderer& r) { return r.DrawnOverrides(); }

    // A sprite drawn whole in one quad, which masks do not act on, written straight into the list: the same
    // vertices its geometry would give, without the copy through it. The corners, in the object's space before
    // flipping, lower left first and counter-clockwise, are taken to the world unless the caller already did.
    [[gnu::flatten]] void AddQuad(const SimpleSprite& q, const Mat4& m, const Vec3* world = nullptr) {
        Picture& picture = *q.picture;
        if (!picture.found) {
            picture.texture = picture.sprite->GetTexture().Get();
            if (!picture.texture)
                return; // a sprite without a texture draws nothing
            picture.uv0 = picture.sprite->UvMin();
            picture.uv1 = picture.sprite->UvMax();
            picture.found = true;
        }
        const SpriteRenderer& r = *q.renderer;
        const float fx = r.FlipX() ? -1.f : 1.f, fy = r.FlipY() ? -1.f : 1.f;
        const Rect rect = q.picture->rect;
        const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
        Vec3 corners[4];
        if (!world) {
            corners[0] = m.MultiplyPoint({x0 * fx, y0 * fy, 0});
            corners[1] = m.MultiplyPoint({x1 * fx, y0 * fy, 0});
            corners[2] = m.MultiplyPoint({x1 * fx, y1 * fy, 0});
            corners[3] = m.MultiplyPoint({x0 * fx, y1 * fy, 0});
            world = corners;
        }
        const Vec2 uv0 = picture.uv0, uv1 = picture.uv1;
        const Color32 c = ClampedColor32(r.GetColor());
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        lastBase = base;
        out.vertices.push_back({world[0].x, world[0].y, world[0].z, uv0.x, uv0.y, c});
        out.vertices.push_back({world[1].x, world[1].y, world[1].z, uv1.x, uv0.y, c});
        out.vertices.push_back({world[2].x, world[2].y, world[2].z, uv1.x, uv1.y, c});
        out.vertices.push_back({world[3].x, world[3].y, world[3].z, uv0.x, uv1.y, c});
        const auto first = static_cast<std::uint32_t>(out.indices.size());
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            out.indices.push_back(base + corner);
        const Material* material = r.SharedMaterial().Get();
        if (!material)
            material = DefaultMaterial();
        Batch({DrawBatch::Kind::Draw, picture.texture, material, OverridesOf(r), StencilTest::Off, 0}, first, 6);
    }

    void Add(Renderer* r) {
        if (r->IsMask())
            return;
        if (const SimpleSprite simple = SimpleSpriteOf(r); simple.renderer) {
            AddQuad(simple, r->GetTransform().LocalToWorld());
            return;
        }
        last = {}; // what another kind of renderer does while it builds is not known
        Geometry& g = scratch.g;
        Geometry& mg = scratch.mg;
        std::vector<const SpriteMask*>& stencilHolds = scratch.stencilHolds;
        std::vector<const SpriteMask*>& wanted = scratch.wanted;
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
                            Append(mg, {DrawBatch::Kind::WriteStencil, mg.GetTexture(), nullptr, nullptr,
                                        StencilTest::Off, m->alphaCutoff});
                    }
                    stencilHolds = wanted;
                }
            }
            const Material* material = r->PartMaterial(part);
            if (!material)
                material = MaterialOf(*r);
            Append(g, {DrawBatch::Kind::Draw, g.GetTexture(), material, OverridesOf(*r), test, 0});
        }
    }

    SimpleSprite SimpleSpriteOf(Renderer* r) {
        const SpriteRenderer* s = ComponentAs<SpriteRenderer>(r);
        if (!s || s->DrawMode() != SpriteDrawMode::Simple || s->MaskInteraction() != SpriteMaskInteraction::None)
            return {};
        const Sprite* sprite = s->SpriteNow();
        if (!sprite)
            return {};
        if (sprite != last.sprite) {
            last = {};
            last.sprite = sprite;
            const Vec2 full = sprite->Size(), pivot = sprite->Pivot();
            last.rect = {-pivot.x * full.x, -pivot.y * full.y, full.x, full.y};
        }
        return {s, &last};
    }
    const Material* DefaultMaterial() {
        if (!defaultMaterial)
            defaultMaterial = Material::DefaultSprite();
        return defaultMaterial;
    }
    const Material* defaultMaterial = nullptr;
    std::uint32_t lastBase = 0; // where the vertices last appended begin
};

// Whether a world box lies in an orthographic camera's view rectangle, as Renderer::IsVisibleTo tests it.
[[gnu::always_inline]] inline bool InView(const Camera& camera, const Rect& view, const Bounds& b) {
    if (!camera.orthographic)
        return camera.MaySee(b);
    const Vec3 min = b.Min(), max = b.Max();
    return max.x >= view.x && min.x <= view.x + view.width && max.y >= view.y && min.y <= view.y + view.height;
}

// Whether the sprite renderer of a kept box draws what it drew then: the same sprite, flipped and drawn alike, at the
// same size. Its box in its object's space is the same then, and its world box follows its transform.
bool DrawsAlike(const KeptBounds& k) {
    const SpriteRenderer& s = *k.sprite;
    return s.GetSprite() == k.picture && s.FlipX() == k.flipX && s.FlipY() == k.flipY &&
           static_cast<std::uint8_t>(s.DrawMode()) == k.mode &&
           (s.DrawMode() == SpriteDrawMode::Simple || (s.Size().x == k.size.x && s.Size().y == k.size.y));
}

// The same, read from its settings only when their version moved since the box was kept; a box found alike takes the
// version it was found at.
[[gnu::always_inline]] inline bool StillDrawsAlike(KeptBounds& k) {
    const std::uint32_t settings = k.sprite->SettingsVersion();
    if (settings == k.settings)
        return true;
    if (!DrawsAlike(k))
        return false;
    k.settings = settings;
    return true;
}

// Keeps a sprite renderer's boxes, worked out from what it is now.
void Keep(KeptBounds& k, const SpriteRenderer& s, const Rect& box, const Bounds& bounds) {
    k.of = &s;
    k.sequence = s.EnableSequence();
    k.sprite = &s;
    k.transform = &s.GetTransform();
    k.version = k.transform->Version();
    k.slot = k.transform->Slot();
    k.settings = s.SettingsVersion();
    k.picture = s.GetSprite();
    k.size = s.Size();
    k.flipX = s.FlipX();
    k.flipY = s.FlipY();
    k.mode = static_cast<std::uint8_t>(s.DrawMode());
    k.box = box;
    k.bounds = bounds;
    k.layerAt = SceneObject::LayerChangeCount();
    k.layer = static_cast<std::uint8_t>(s.Owner().Layer());
}

// Keeps what there is to keep of a renderer that is not a simple sprite: a sprite renderer's box, or that there is
// nothing to keep.
[[gnu::noinline]] void KeepWhole(KeptBounds& k, Renderer& r) {
    if (const SpriteRenderer* s = ComponentAs<SpriteRenderer>(&r))
        return Keep(k, *s, s->DrawnBox(), s->WorldBounds());
    k = {};
    k.of = &r;
    k.sequence = r.EnableSequence();
    k.layerAt = SceneObject::LayerChangeCount();
    k.layer = static_cast<std::uint8_t>(r.Owner().Layer());
}

// FetchAhead for the cameras' walk: a renderer whose kept box was out of view is read only where telling that it
// still is looks (its sprite renderer's fields and its transform's entry in the table of versions); any other is
// asked for whole, in stages, as FetchAhead does. Which is which is told once for each, at the first stage, and
// remembered for the later ones.
struct CameraFetch {
    static constexpr std::size_t RendererAhead = 16, ObjectAhead = 10, SpriteAhead = 7, TransformAhead = 5;
    std::array<bool, 32> whole; // those the walk begins with are not told at the first stage: asked for whole
    CameraFetch() { whole.fill(true); }

    template <class OutOfView, class PassesOver>
    void At(std::span<Renderer* const> all, std::span<const KeptBounds> kept, std::size_t at, OutOfView&& outOfView,
            PassesOver&& passesOver) {
        const auto fetch = [](const void* p, std::size_t bytes) {
            for (std::size_t offset = 0; offset < bytes; offset += 64)
                __builtin_prefetch(static_cast<const char*>(p) + offset);
        };
        if (const std::size_t i = at + RendererAhead; i < all.size()) {
            const KeptBounds& k = kept[i];
            const bool passed = passesOver(k, all[i]); // nothing more is read of it
            const bool over = !passed && k.sprite && k.of == all[i] && outOfView(k.bounds);
            whole[i % whole.size()] = !passed && !over;
            if (passed) {
            } else if (over) {
                __builtin_prefetch(k.sprite->SettingsAddress());
                __builtin_prefetch(Transform::Versions() + k.slot);
            } else {
                fetch(all[i], 320);
            }
        }
        if (const std::size_t i = at + ObjectAhead; i < all.size() && whole[i % whole.size()])
            fetch(&all[i]->Owner(), sizeof(SceneObject));
        if (const std::size_t i = at + SpriteAhead; i < all.size() && whole[i % whole.size()])
            if (const auto* s = ComponentAs<SpriteRenderer>(all[i]))
                if (const Object* sprite = s->GetSprite().Resident())
                    fetch(sprite, sizeof(Sprite));
        if (const std::size_t i = at + TransformAhead; i < all.size() && whole[i % whole.size()])
            if (const Renderer* r = all[i]; r->IsActiveAndEnabled()) // it has an object
                fetch(&r->GetTransform(), sizeof(Transform));
    }
};

// The corners of a kept box in the world, which are those of the quad drawn of a simple sprite that is not flipped.
// Written out as Mat4::MultiplyPoint works each out, to the same bits, so that the compiler keeps them in the walk.
[[gnu::always_inline]] inline void BoxCorners(const Mat4& mat, const Rect& q, Vec3 (&corners)[4]) {
    const float* m = mat.m;
    const float xs[4] = {q.x, q.x + q.width, q.x + q.width, q.x};
    const float ys[4] = {q.y, q.y, q.y + q.height, q.y + q.height};
    for (int i = 0; i < 4; ++i) {
        const float x = xs[i], y = ys[i], z = 0;
        corners[i] = {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                      m[2] * x + m[6] * y + m[10] * z + m[14]};
    }
}

// Four floats worked on at once, one for each corner of a quad, lower left first and counter-clockwise. Each lane
// works out what the scalar code does, in the same order, to the same bits.
using Lanes = float __attribute__((vector_size(16)));
struct QuadCorners {
    Lanes x, y, z;
    Vec3 operator[](int i) const { return {x[i], y[i], z[i]}; }
};

// The corners of the rectangle x0..x1, y0..y1 in an object's space taken to the world, as Mat4::MultiplyPoint takes
// each (BoxCorners for a kept box).
[[gnu::always_inline]] inline QuadCorners CornersOf(const Mat4& mat, float x0, float y0, float x1, float y1) {
    const float* m = mat.m;
    const Lanes xs = {x0, x1, x1, x0}, ys = {y0, y0, y1, y1}, zs = {0, 0, 0, 0};
    return {xs * m[0] + ys * m[4] + zs * m[8] + m[12], xs * m[1] + ys * m[5] + zs * m[9] + m[13],
            xs * m[2] + ys * m[6] + zs * m[10] + m[14]};
}

// The smallest and the largest of four, as std::min and std::max pair them: the first two, the last two, then those.
[[gnu::always_inline]] inline float LeastOf(Lanes v) {
    const Lanes pairs = __builtin_shufflevector(v, v, 1, 0, 3, 2);
    const Lanes a = pairs < v ? pairs : v;
    const Lanes halves = __builtin_shufflevector(a, a, 2, 3, 0, 1);
    return (halves < a ? halves : a)[0];
}
[[gnu::always_inline]] inline float GreatestOf(Lanes v) {
    const Lanes pairs = __builtin_shufflevector(v, v, 1, 0, 3, 2);
    const Lanes a = v < pairs ? pairs : v;
    const Lanes halves = __builtin_shufflevector(a, a, 2, 3, 0, 1);
    return (a < halves ? halves : a)[0];
}

// Writes a quad's corners over its vertices' positions: each corner's x and y paired in the lanes, and written
// together, then its z.
[[gnu::always_inline]] inline void WriteCorners(Vertex* quad, const QuadCorners& c) {
    using Pair = float __attribute__((vector_size(8)));
    const Lanes low = __builtin_shufflevector(c.x, c.y, 0, 4, 1, 5),
                high = __builtin_shufflevector(c.x, c.y, 2, 6, 3, 7);
    const auto write = [quad](int i, Pair xy, Lanes z) {
        std::memcpy(&quad[i].x, &xy, sizeof(Pair));
        quad[i].z = z[0];
    };
    write(0, __builtin_shufflevector(low, low, 0, 1), c.z);
    write(1, __builtin_shufflevector(low, low, 2, 3), __builtin_shufflevector(c.z, c.z, 1, 1, 1, 1));
    write(2, __builtin_shufflevector(high, high, 0, 1), __builtin_shufflevector(c.z, c.z, 2, 2, 2, 2));
    write(3, __builtin_shufflevector(high, high, 2, 3), __builtin_shufflevector(c.z, c.z, 3, 3, 3, 3));
}

// A kept box taken to its transform's version, from its corners there.
void KeepCorners(KeptBounds& k, std::uint32_t now, const QuadCorners& corners) {
    k.version = now;
    k.bounds = {corners[0], {}};
    for (int c = 1; c < 4; ++c)
        k.bounds.Encapsulate(corners[c]);
}

// A kept box taken to its transform's version, from its corners there.
void KeepCorners(KeptBounds& k, std::uint32_t now, const Vec3 (&corners)[4]) {
    k.version = now;
    k.bounds = {corners[0], {}};
    for (int c = 1; c < 4; ++c)
        k.bounds.Encapsulate(corners[c]);
}

// A kept box moved with its transform: worked out from its corners.
void MoveKept(KeptBounds& k, std::uint32_t now, Vec3 (&corners)[4]) {
    BoxCorners(k.transform->LocalToWorld(), k.box, corners);
    KeepCorners(k, now, corners);
}

// An orthographic view's edges, with the part of the margin below that they give, worked out once for a walk, and the
// edges drawn in by the largest margin a quad with every corner between them can be given: a quad lying within those
// is found in view without its own margin.
struct ViewEdges {
    float left, right, bottom, top, margin;
    Lanes innerLeft, innerRight, innerBottom, innerTop;
    explicit ViewEdges(const Rect& view)
        : left(view.x),
          right(view.x + view.width),
          bottom(view.y),
          top(view.y + view.height),
          margin(1e-5f * ((std::abs(left) + std::abs(right)) + (std::abs(bottom) + std::abs(top)))) {
        // Between the edges no corner is larger than the larger edge: the sums below bound those of any such quad,
        // and the margin worked out from them, rounded alike, bounds its own.
        const float wide = std::max(std::abs(left), std::abs(right)), high = std::max(std::abs(bottom), std::abs(top));
        const float most = margin + 1e-5f * ((wide + wide) + (high + high));
        innerLeft = Lanes{} + (left + most);
        innerRight = Lanes{} + (right - most);
        innerBottom = Lanes{} + (bottom + most);
        innerTop = Lanes{} + (top - most);
    }
};

// Whether all four corners lie within the view's inner edges, where PlainlyInView finds the quad in view: four
// comparisons of four lanes each, and no search for the smallest and largest.
[[gnu::always_inline]] inline bool WellInView(const ViewEdges& view, const QuadCorners& c) {
    using Wide = long long __attribute__((vector_size(16)));
    const auto in =
        (c.x >= view.innerLeft) & (c.x <= view.innerRight) & (c.y >= view.innerBottom) & (c.y <= view.innerTop);
    const Wide halves = std::bit_cast<Wide>(in);
    return (halves[0] & halves[1]) == -1;
}

// PlainlyInView for a quad that is not well in view (WellInView): its corners' smallest and largest are compared.
int PlainlyInViewNearEdges(const ViewEdges& view, const QuadCorners& c) {
    const float x0 = LeastOf(c.x), x1 = GreatestOf(c.x), y0 = LeastOf(c.y), y1 = GreatestOf(c.y);
    const float margin = view.margin + 1e-5f * ((std::abs(x0) + std::abs(x1)) + (std::abs(y0) + std::abs(y1)));
    if (x1 >= view.left + margin && x0 <= view.right - margin && y1 >= view.bottom + margin && y0 <= view.top - margin)
        return 1;
    if (x1 < view.left - margin || x0 > view.right + margin || y1 < view.bottom - margin || y0 > view.top + margin)
        return 0;
    return -1;
}

// Whether the box around four corners lies in an orthographic view as InView tests the box kept of them: 1 or 0 when
// it lies so far in or out that the rounding of the kept box cannot tell otherwise, -1 near an edge, where only the
// kept box tells. The margin is some hundred times the rounding of the largest coordinate compared.
[[gnu::always_inline]] inline int PlainlyInView(const ViewEdges& view, const QuadCorners& c) {
    return WellInView(view, c) ? 1 : PlainlyInViewNearEdges(view, c);
}

// What decides a renderer's own level in the order, as DrawKeyOf reads it.
void PlaceInOrder(const Renderer& r, KeptShown& e) {
    if (Renderer::SortBlock b; r.InSortBlock(b)) {
        e.inBlock = true;
        e.blockLayerId = b.layerId;
        e.blockOrder = b.order;
        e.blockZ = b.z;
        e.blockId = b.id;
        e.blockPlace = b.place;
        return;
    }
    e.inBlock = false;
    e.layerId = r.SortingLayerId();
    e.order = r.SortingOrder();
    e.z = r.GetTransform().Position().z;
}

// What PlaceInOrder would note, compared with what it noted, without a record of its own to note it in.
bool SamePlaceInOrder(const Renderer& r, const KeptShown& e) {
    if (Renderer::SortBlock b; r.InSortBlock(b))
        return e.inBlock && b.layerId == e.blockLayerId && b.order == e.blockOrder && b.z == e.blockZ &&
               b.id == e.blockId && b.place == e.blockPlace;
    return !e.inBlock && r.SortingLayerId() == e.layerId && r.SortingOrder() == e.order &&
           r.GetTransform().Position().z == e.z;
}

// A quad's picture, flips and corners in its object's space, as Builder::AddQuad works them out.
void Shape(KeptShown* e, const SpriteRenderer& s, const Sprite& sprite) {
    e->picture = s.GetSprite();
    e->flipX = s.FlipX();
    e->flipY = s.FlipY();
    const float fx = s.FlipX() ? -1.f : 1.f, fy = s.FlipY() ? -1.f : 1.f;
    const Vec2 full = sprite.Size(), pivot = sprite.Pivot();
    const Rect rect{-pivot.x * full.x, -pivot.y * full.y, full.x, full.y};
    e->x0 = rect.x * fx;
    e->x1 = (rect.x + rect.width) * fx;
    e->y0 = rect.y * fy;
    e->y1 = (rect.y + rect.height) * fy;
}

// Notes what a renderer just added to a camera's list showed: `indices` is how many the list held before. False when
// what it added cannot be written over in place: triangles in more than one batch, or in parts.
bool Record(std::vector<KeptShown>& record, const Renderer& r, std::size_t place, const Builder::SimpleSprite& simple,
            std::size_t indices, const Builder& builder) {
    const DrawList& out = builder.out;
    KeptShown& e = record.emplace_back();
    e.place = static_cast<std::uint32_t>(place);
    PlaceInOrder(r, e);
    e.overrides = r.DrawnOverrides();
    e.maskInteraction = static_cast<std::uint8_t>(r.MaskInteraction());
    if (ComponentAs<SpriteRenderer>(const_cast<Renderer*>(&r)))
        e.version = r.GetTransform().Version();
    e.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
    e.firstIndex = static_cast<std::uint32_t>(out.indices.size());
    if (out.indices.size() > indices) {
        // Its own triangles are the last batch's, after any the masks over it drew in the stencil before them.
        const DrawBatch& b = out.batches.back();
        if (b.kind != DrawBatch::Kind::Draw || b.first + b.count != out.indices.size() || r.PartCount() != 1)
            return false;
        e.firstIndex = std::max(static_cast<std::uint32_t>(indices), b.first);
        e.firstVertex = builder.lastBase;
        e.batch = static_cast<std::uint32_t>(out.batches.size() - 1);
    }
    e.vertexCount = static_cast<std::uint32_t>(out.vertices.size()) - e.firstVertex;
    e.indexCount = static_cast<std::uint32_t>(out.indices.size()) - e.firstIndex;
    if (const auto* text = ComponentAs<WorldText>(const_cast<Renderer*>(&r))) {
        e.built = text->KeptStamp();
        e.settings = r.SettingsVersion();
    }
    if (!simple.renderer || e.vertexCount != 4)
        return true;
    const SpriteRenderer& s = *simple.renderer;
    e.quad = true;
    e.transform = &s.GetTransform();
    e.settings = s.SettingsVersion();
    e.material = s.SharedMaterial();
    e.color = s.GetColor();
    Shape(&e, s, *simple.picture->sprite);
    return true;
}

// Builds a view's list from candidates kept in the order they were last sorted in: those it shows are each tested,
// given their key and built in one visit, while each key comes after the one before. When one does not (an order, a
// layer or a z changed, or a renderer came into view out of place), the renderers shown are sorted by their keys and
// put back, in that order, in the candidates' places they held, and the list is built again from them. True when it
// shows any renderer. A camera's view passes over a candidate by what it keeps of it (`kept`, place by place) when it
// can: one on a layer it does not draw, or whose box is out of view.
// A camera's building notes what it showed in `record`, and counts in `reordered` that it put candidates in other
// places.
template <class OutOfView, class DrawnHere, class Shows>
bool BuildFromSorted(std::vector<Renderer*>& sorted, std::span<KeptBounds> kept, LayerMask layers,
                     OutOfView&& outOfView, DrawnHere&& drawnHere, Shows&& shows, std::span<Renderer* const> masks,
                     Rect world, DrawList& out, std::vector<KeptShown>* record = nullptr, bool* keepable = nullptr,
                     std::uint64_t* reordered = nullptr) {
    if (record)
        record->clear();
    if (keepable)
        *keepable = true;
    // A renderer kept on a layer the view does not draw, while no layer was set since.
    const std::uint64_t layersNow = SceneObject::LayerChangeCount();
    const auto passesOver = [&](const KeptBounds& k, const Renderer* r) {
        return k.of == r && k.layerAt == layersNow && !layers.Has(k.layer);
    };
    BuildScratch scratch = std::move(keptBuild);
    std::vector<Renderer*>& shown = scratch.shown;
    std::vector<std::uint32_t>& places = scratch.places;
    shown.clear();
    places.clear();
    Builder builder(out, masks, world, scratch);
    const DrawKeyRun run;
    DrawKey keys[2];
    bool inOrder = true;
    const std::span<Renderer* const> all = sorted;
    CameraFetch fetch;
    for (std::size_t at = 0; at < all.size(); ++at) {
        Renderer* r = all[at];
        KeptBounds* keep = nullptr; // what the test is to keep of the renderer, when it is not kept already
        bool seen = false;          // known to be shown from its kept box, without the test
        Vec3 corners[4];
        const Vec3* world = nullptr; // the corners of a simple sprite in the world, when they were worked out
        if (!kept.empty()) {
            fetch.At(all, kept, at, outOfView, passesOver);
            KeptBounds& k = kept[at];
            if (k.of == r && k.layerAt != layersNow) { // an object's layer was set since
                k.layer = static_cast<std::uint8_t>(r->Owner().Layer());
                k.layerAt = layersNow;
            }
            if (passesOver(k, r))
                continue;
            if (k.of != r || (k.sprite && !StillDrawsAlike(k))) {
                keep = &k; // new here, or drawn otherwise: the test below works its boxes out again
            } else if (k.sprite) {
                // Its version as the table has it: a pose that moved is worked out by MoveKept.
                if (const std::uint32_t now = Transform::Versions()[k.slot]; now != k.version) { // moved
                    // WorldBoundsOf, with the corners kept: unflipped and drawn whole, they are its quad's.
                    MoveKept(k, now, corners);
                    if (k.mode == static_cast<std::uint8_t>(SpriteDrawMode::Simple) && !k.flipX && !k.flipY)
                        world = corners;
                }
                if (outOfView(k.bounds) || !drawnHere(*r))
                    continue;
                seen = true;
            }
        } else {
            FetchAhead(all, at);
        }
        const Builder::SimpleSprite simple = builder.SimpleSpriteOf(r);
        if (!simple.renderer)
            world = nullptr;
        if (!seen && !shows(*r, simple, corners, world, keep))
            continue;
        if (inOrder) {
            DrawKey& key = keys[shown.size() % 2];
            key = DrawKeyOf(*r);
            if (!shown.empty() && !IsDrawnBefore(keys[(shown.size() + 1) % 2], key))
                inOrder = false;
        }
        shown.push_back(r);
        places.push_back(static_cast<std::uint32_t>(at));
        if (!inOrder)
            continue;
        const std::size_t indices = out.indices.size();
        if (simple.renderer)
            builder.AddQuad(simple, r->GetTransform().LocalToWorld(), world);
        else
            builder.Add(r);
        if (record && !Record(*record, *r, at, simple, indices, builder))
            *keepable = false;
    }
    if (!inOrder) {
        SortBackToFront(shown);
        for (std::size_t i = 0; i < shown.size(); ++i)
            sorted[places[i]] = shown[i];
        if (reordered)
            ++*reordered;
        if (record) {
            record->clear();
            *keepable = true;
        }
        builder.Restart(world);
        for (std::size_t at = 0; at < shown.size(); ++at) {
            FetchAhead(shown, at);
            const std::size_t indices = out.indices.size();
            const Builder::SimpleSprite simple = record ? builder.SimpleSpriteOf(shown[at]) : Builder::SimpleSprite{};
            builder.Add(shown[at]);
            if (record && !Record(*record, *shown[at], places[at], simple, indices, builder))
                *keepable = false;
        }
    }
    const bool any = !shown.empty();
    keptBuild = std::move(scratch);
    return any;
}

} // namespace

void BuildDrawList(std::span<Renderer* const> inOrder, std::span<Renderer* const> masks, Rect world, DrawList& out) {
    BuildScratch scratch = std::move(keptBuild);
    Builder builder(out, masks, world, scratch);
    for (std::size_t at = 0; at < inOrder.size(); ++at) {
        FetchAhead(inOrder, at);
        builder.Add(inOrder[at]);
    }
    keptBuild = std::move(scratch);
}

namespace {

std::uint64_t PictureChanges() {
    return Sprite::Moves() + Texture::Resizes() + World::AssetsDestroyed();
}

// The list built afresh from the live renderers' kept order, noting what it shows.
void BuildFreshCameraList(const Camera& camera, LiveRenderers& live, std::span<Renderer* const> masks, const Rect& view,
                          DrawList& out, std::vector<KeptShown>& shownRecord, bool& keepable) {
    const auto drawnHere = [&](const Renderer& r) {
        return r.IsActiveAndEnabled() && camera.cullingMask.Has(r.Owner().Layer());
    };
    const auto shows = [&](Renderer& r, const Builder::SimpleSprite& simple, Vec3(&corners)[4], const Vec3*& world,
                           KeptBounds* keep) {
        if (!simple.renderer) {
            if (keep)
                KeepWhole(*keep, r);
            return r.IsVisibleTo(camera, view);
        }
        // A renderer to keep has its box worked out even when this camera does not draw its layer, so that it is
        // kept for the other cameras and the next frames.
        const bool drawn = drawnHere(r);
        if (!drawn && !keep)
            return false;
        // The sprite renderer's own bounds (WorldBoundsOf), from the corners its quad is drawn at when it is not
        // flipped.
        const Mat4& m = r.GetTransform().LocalToWorld();
        Rect q = simple.picture->rect;
        if (simple.renderer->FlipX() || simple.renderer->FlipY()) {
            if (simple.renderer->FlipX())
                q.x = -(q.x + q.width);
            if (simple.renderer->FlipY())
                q.y = -(q.y + q.height);
            const Bounds b = WorldBoundsOf(m, q);
            if (keep)
                Keep(*keep, *simple.renderer, q, b);
            return drawn && InView(camera, view, b);
        }
        corners[0] = m.MultiplyPoint({q.x, q.y, 0});
        corners[1] = m.MultiplyPoint({q.x + q.width, q.y, 0});
        corners[2] = m.MultiplyPoint({q.x + q.width, q.y + q.height, 0});
        corners[3] = m.MultiplyPoint({q.x, q.y + q.height, 0});
        world = corners;
        Bounds b{corners[0], {}};
        b.Encapsulate(corners[1]);
        b.Encapsulate(corners[2]);
        b.Encapsulate(corners[3]);
        if (keep)
            Keep(*keep, *simple.renderer, q, b);
        return drawn && InView(camera, view, b);
    };
    const auto outOfView = [&](const Bounds& b) { return !InView(camera, view, b); };
    std::uint64_t reordered = 0;
    BuildFromSorted(live.drawnSorted, live.drawnBounds, camera.cullingMask, outOfView, drawnHere, shows, masks, view,
                    out, &shownRecord, &keepable, &reordered);
    if (reordered)
        live.CountDrawnEdit({.anyhow = true});
}

KeptView::Mask MaskNow(const SpriteMask& m) {
    return {&m,
            m.GetTransform().Version(),
            m.sprite,
            m.alphaCutoff,
            m.isCustomRangeActive,
            m.frontSortingLayerID,
            m.backSortingLayerID,
            m.frontSortingOrder,
            m.backSortingOrder};
}

// A sorting group's own key values as they are now, with the version of its transform they were read at.
KeptView::Group GroupNow(const SortingGroup& g) {
    const Transform& t = g.GetTransform();
    const float z = t.Position().z;
    return {&g, &t, g.sortingLayerID, g.SortingOrder(), z, t.Slot(), t.Version()};
}

// The sorting groups above what a list shows, with their own key values.
void KeepGroups(KeptView& v, std::span<Renderer* const> sorted) {
    v.groups.clear();
    // As roomy as one group for each renderer that is drawn: a group that comes into view, as a thing carried across
    // the room brings its own, then takes no memory. Short of that it is given twice as much, so that renderers
    // joining a few at a time do not make it grow at every list built afresh.
    if (v.groups.capacity() < sorted.size())
        v.groups.reserve(2 * sorted.size());
    for (const KeptShown& e : v.shown)
        for (const SortingGroup* g : SortingGroupsOf(*sorted[e.place]))
            if (v.groups.empty() || v.groups.back().group != g)
                v.groups.push_back(GroupNow(*g));
    std::sort(v.groups.begin(), v.groups.end(),
              [](const KeptView::Group& a, const KeptView::Group& b) { return a.group < b.group; });
    v.groups.erase(std::unique(v.groups.begin(), v.groups.end(),
                               [](const KeptView::Group& a, const KeptView::Group& b) { return a.group == b.group; }),
                   v.groups.end());
}

// A group's own key values are read afresh, as a key reads them, but for its z, which stands while its transform's
// entry in the table of versions shows the version it was read at; one that came, went or was switched on or off
// changed the draw structure. A group that moved at the same z is kept at its version now.
bool GroupsStand(KeptView& v) {
    const std::span<KeptView::Group> groups = v.groups;
    const std::uint32_t* const versions = Transform::Versions();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (const std::size_t ahead = i + 4; ahead < groups.size()) {
            // What is read of a group a few ahead: its own fields, and its transform's entry in the table.
            __builtin_prefetch(&groups[ahead].group->sortingLayerID);
            __builtin_prefetch(versions + groups[ahead].slot);
        }
        KeptView::Group& g = groups[i];
        if (g.group->sortingLayerID != g.layerId || g.group->SortingOrder() != g.order)
            return false;
        if (versions[g.slot] != g.version) {
            if (g.transform->Position().z != g.z)
                return false;
            g.version = g.transform->Version();
        }
    }
    return true;
}

// Builds a renderer that is not a kept quad again into the room it had in a kept list: false when it would take
// another room or batch.
bool BuildInRoom(Renderer& r, KeptShown& e, DrawList& list, BuildScratch& scratch) {
    if (r.DrawnOverrides() != e.overrides)
        return false;
    Geometry& g = scratch.g;
    g.Clear();
    r.BuildPart(0, g);
    if (g.vertices.size() != e.vertexCount || g.indices.size() != e.indexCount)
        return false;
    if (e.indexCount == 0)
        return true;
    const DrawBatch& batch = list.batches[e.batch];
    const Material* material = r.PartMaterial(0);
    if (!material)
        material = Builder::MaterialOf(r);
    if (g.GetTexture() != batch.texture || material != batch.material ||
        static_cast<std::uint8_t>(r.MaskInteraction()) != e.maskInteraction)
        return false;
    std::copy(g.vertices.begin(), g.vertices.end(), list.vertices.begin() + e.firstVertex);
    for (std::size_t i = 0; i < g.indices.size(); ++i)
        list.indices[e.firstIndex + i] = e.firstVertex + g.indices[i];
    return true;
}

// What the overlay draws over the cameras: widgets, but for one flattened by a scale of 0.
bool OverlayShows(const Renderer& r) {
    if (!r.IsActiveAndEnabled())
        return false;
    const auto* widget = ComponentAs<WidgetRenderer>(const_cast<Renderer*>(&r));
    return !widget || !widget->Flattened();
}

// After a camera's list was built: what it depended on beside the renderers themselves.
[[gnu::noinline]] void KeepView(KeptView& v, const Camera& camera, const LiveRenderers& live,
                                std::span<Renderer* const> masks, const Rect& view, bool keepable) {
    v.usable = keepable && camera.orthographic;
    v.masks.clear();
    for (const Renderer* m : masks)
        v.masks.push_back(MaskNow(*static_cast<const SpriteMask*>(m)));
    v.view = view;
    v.layers = camera.cullingMask;
    v.order = live.drawnOrderChanges;
    v.layerChanges = SceneObject::LayerChangeCount();
    v.structure = DrawStructureVersion();
    v.pictures = PictureChanges();
    KeepGroups(v, live.drawnSorted);
}

// Whether two batches are drawn alike, as Builder::Batch joins them.
bool DrawnAlike(const DrawBatch& a, const DrawBatch& b) {
    return a.kind == DrawBatch::Kind::Draw && b.kind == DrawBatch::Kind::Draw && a.texture == b.texture &&
           a.material == b.material && a.overrides == b.overrides && a.stencil == b.stencil;
}

// Moves the batches from `from` on by `indices` (a stencil's clearing draws no index, and always begins at 0).
void ShiftBatches(DrawList& list, std::size_t from, std::int64_t indices) {
    for (std::size_t b = from; b < list.batches.size(); ++b)
        if (list.batches[b].kind != DrawBatch::Kind::ClearStencil)
            list.batches[b].first = static_cast<std::uint32_t>(list.batches[b].first + indices);
}

// Takes what the n-th renderer shown drew out of a kept list, as if it had not been built: the batch it was in
// shrinks, and goes when it is empty, the batches on either side joining when they draw alike. It obeys no mask, so
// the stencil drawn for the others is what it was.
[[gnu::noinline]] void SpliceOut(KeptView& v, std::size_t n) {
    const KeptShown e = v.shown[n];
    v.shown.erase(v.shown.begin() + static_cast<std::ptrdiff_t>(n));
    if (e.indexCount == 0)
        return;
    DrawList& list = v.list;
    const std::uint32_t vc = e.vertexCount, ic = e.indexCount;
    list.vertices.erase(list.vertices.begin() + e.firstVertex, list.vertices.begin() + e.firstVertex + vc);
    list.indices.erase(list.indices.begin() + e.firstIndex, list.indices.begin() + e.firstIndex + ic);
    for (std::size_t i = e.firstIndex; i < list.indices.size(); ++i)
        list.indices[i] -= vc;
    const std::size_t b = e.batch;
    list.batches[b].count -= ic;
    ShiftBatches(list, b + 1, -static_cast<std::int64_t>(ic));
    std::uint32_t gone = 0; // batches taken out at b
    if (list.batches[b].count == 0) {
        list.batches.erase(list.batches.begin() + static_cast<std::ptrdiff_t>(b));
        gone = 1;
        if (b > 0 && b < list.batches.size()) {
            DrawBatch &before = list.batches[b - 1], &after = list.batches[b];
            if (DrawnAlike(before, after) && before.first + before.count == after.first) {
                before.count += after.count;
                list.batches.erase(list.batches.begin() + static_cast<std::ptrdiff_t>(b));
                gone = 2;
            }
        }
    }
    for (std::size_t i = n; i < v.shown.size(); ++i) {
        KeptShown& later = v.shown[i];
        if (later.indexCount == 0)
            continue;
        later.firstVertex -= vc;
        later.firstIndex -= ic;
        if (gone && later.batch > b)
            later.batch -= gone;
    }
}

// Puts a renderer built on its own (`one`, in one batch at most, `e` what it shows there) into a kept list as the n-th
// renderer shown, as the building would have put it there: after what the one before drew, in the batch before or
// after when it draws alike, or in a batch of its own, which cuts the batch it falls in in two. It obeys no mask.
[[gnu::noinline]] void SpliceIn(KeptView& v, std::size_t n, const DrawList& one, KeptShown e) {
    DrawList& list = v.list;
    std::uint32_t vertexAt = 0, indexAt = 0;
    std::size_t slot = 0; // the batch after the one before's
    for (std::size_t i = n; i-- > 0;)
        if (const KeptShown& before = v.shown[i]; before.indexCount > 0) {
            vertexAt = before.firstVertex + before.vertexCount;
            indexAt = before.firstIndex + before.indexCount;
            slot = before.batch + 1;
            break;
        }
    const auto vc = static_cast<std::uint32_t>(one.vertices.size());
    const auto ic = static_cast<std::uint32_t>(one.indices.size());
    e.firstVertex = vertexAt;
    e.firstIndex = indexAt;
    if (ic == 0) {
        e.batch = 0;
        v.shown.insert(v.shown.begin() + static_cast<std::ptrdiff_t>(n), e);
        return;
    }
    list.vertices.insert(list.vertices.begin() + vertexAt, one.vertices.begin(), one.vertices.end());
    list.indices.insert(list.indices.begin() + indexAt, one.indices.begin(), one.indices.end());
    for (std::uint32_t i = indexAt; i < indexAt + ic; ++i)
        list.indices[i] += vertexAt;
    for (std::size_t i = indexAt + ic; i < list.indices.size(); ++i)
        list.indices[i] += vc;
    DrawBatch batch = one.batches.front();
    batch.first = indexAt;
    batch.count = ic;
    std::uint32_t added = 0;      // batches put in at or after `slot`
    std::size_t movedFrom = slot; // the first batch whose later entries take `added` more
    if (slot > 0 && DrawnAlike(list.batches[slot - 1], batch)) {
        list.batches[slot - 1].count += ic; // into the batch before, or into its middle
        e.batch = static_cast<std::uint32_t>(slot - 1);
        ShiftBatches(list, slot, ic);
    } else if (slot > 0 && list.batches[slot - 1].first + list.batches[slot - 1].count > indexAt) {
        // In the middle of a batch that draws otherwise: cut in two around it.
        DrawBatch& cut = list.batches[slot - 1];
        DrawBatch after = cut;
        after.first = indexAt + ic;
        after.count = cut.first + cut.count - indexAt;
        cut.count = indexAt - cut.first;
        ShiftBatches(list, slot, ic);
        list.batches.insert(list.batches.begin() + static_cast<std::ptrdiff_t>(slot), {batch, after});
        e.batch = static_cast<std::uint32_t>(slot);
        added = 2;
        movedFrom = slot - 1;
    } else if (slot < list.batches.size() && DrawnAlike(list.batches[slot], batch) &&
               list.batches[slot].first == indexAt) {
        list.batches[slot].count += ic; // the batch after begins with it
        e.batch = static_cast<std::uint32_t>(slot);
        ShiftBatches(list, slot + 1, ic);
    } else {
        ShiftBatches(list, slot, ic);
        list.batches.insert(list.batches.begin() + static_cast<std::ptrdiff_t>(slot), batch);
        e.batch = static_cast<std::uint32_t>(slot);
        added = 1;
    }
    for (std::size_t i = n; i < v.shown.size(); ++i) {
        KeptShown& later = v.shown[i];
        if (later.indexCount == 0)
            continue;
        later.firstVertex += vc;
        later.firstIndex += ic;
        if (added && later.batch >= movedFrom)
            later.batch += added;
    }
    v.shown.insert(v.shown.begin() + static_cast<std::ptrdiff_t>(n), e);
}

// The memory a renderer spliced into a list is built in, asked for while a list is built afresh, so that the first
// splice of a steady frame finds it; a renderer larger than any before makes it grow once.
void ReserveSplices(BuildScratch& scratch) {
    if (scratch.oneRecord.capacity() > 0)
        return;
    scratch.oneRecord.reserve(1);
    scratch.one.vertices.reserve(64);
    scratch.one.indices.reserve(96);
    scratch.one.batches.reserve(32); // the room ahead any list keeps (DrawList::Clear)
}

// A list written over splices in or out no more renderers than this: past it, building afresh costs less.
constexpr int MostSplices = static_cast<int>(DrawList::MostSplicedQuads);

// Brings a kept list's places up to date with what the cameras' kept order went through since it was kept: renderers
// that left are taken out of the list, those that stayed follow their places. False when it cannot follow (the order
// was put right otherwise, or one of the renderers it showed was moved).
bool FollowOrderEdits(KeptView& v, const LiveRenderers& live, int& splices) {
    using Edit = LiveRenderers::OrderEdit;
    const std::uint64_t now = live.drawnOrderChanges;
    if (now - v.order > LiveRenderers::OrderEditsKept)
        return false;
    for (std::uint64_t n = v.order; n < now; ++n) {
        const Edit& d = live.DrawnEditAt(n);
        if (d.anyhow)
            return false;
        if (d.left == Edit::None && d.put == Edit::None)
            continue;
        for (std::size_t j = 0; j < v.shown.size();) {
            KeptShown& e = v.shown[j];
            if (e.place == d.left) {
                if (d.put != Edit::None ||
                    e.maskInteraction != static_cast<std::uint8_t>(SpriteMaskInteraction::None) ||
                    ++splices > MostSplices)
                    return false;
                SpliceOut(v, j);
                continue;
            }
            std::uint32_t place = e.place;
            if (d.left != Edit::None && place > d.left)
                --place;
            if (d.put != Edit::None && place >= d.put)
                ++place;
            e.place = place;
            ++j;
        }
    }
    v.order = now;
    return true;
}

// The sorting groups above a renderer spliced into a list, among those the list's groups keep (KeepGroups).
void KeepGroupsOf(KeptView& v, const Renderer& r) {
    for (const SortingGroup* g : SortingGroupsOf(r)) {
        const auto at = std::lower_bound(v.groups.begin(), v.groups.end(), g,
                                         [](const KeptView::Group& a, const SortingGroup* b) { return a.group < b; });
        if (at == v.groups.end() || at->group != g)
            v.groups.insert(at, GroupNow(*g));
    }
}

// A renderer that obeys no mask built on its own, as the building builds it, with what it shows there as it would be
// kept at `place`: false when that cannot be spliced into a list (triangles in parts, or in more than one batch).
bool BuildOnItsOwn(Renderer& r, std::uint32_t place, std::span<Renderer* const> masks, const Rect& view,
                   BuildScratch& scratch) {
    Builder builder(scratch.one, masks, view, scratch);
    const Builder::SimpleSprite simple = builder.SimpleSpriteOf(&r);
    if (simple.renderer)
        builder.AddQuad(simple, r.GetTransform().LocalToWorld());
    else
        builder.Add(&r);
    scratch.oneRecord.clear();
    return Record(scratch.oneRecord, r, place, simple, 0, builder) && scratch.one.batches.size() <= 1;
}

// The n-th renderer shown, at `at` of the kept order, whose place in the order stands but which no longer fits its
// room and batch (it shows a picture of another texture, takes another material or overrides, or draws otherwise):
// taken out of the list and spliced in again where it was, when it obeys no mask, then or now.
[[gnu::noinline]] bool SpliceAgain(LiveRenderers& live, KeptView& v, std::size_t at, std::size_t n,
                                   std::span<Renderer* const> masks, const Rect& view, BuildScratch& scratch,
                                   int& splices) {
    Renderer& r = *live.drawnSorted[at];
    if (v.shown[n].maskInteraction != static_cast<std::uint8_t>(SpriteMaskInteraction::None) ||
        r.MaskInteraction() != SpriteMaskInteraction::None || ++splices > MostSplices ||
        !BuildOnItsOwn(r, static_cast<std::uint32_t>(at), masks, view, scratch))
        return false;
    SpliceOut(v, n);
    SpliceIn(v, n, scratch.one, scratch.oneRecord.front());
    return true;
}

// The renderer at `at` of the kept order shows in a view whose list did not show it (it joined, or came into view),
// or no longer shows while the list showed it as the `next`-th: spliced into the list at its place among those shown
// before it, by their keys, or out of it, when it obeys no mask. How many renderers the list then shows before `next`
// more than it did (0 or 1), or -1 when the list is to be built afresh. One shown before others walked already is put
// right before them in the kept order, a change the other views follow.
[[gnu::noinline]] int SpliceShown(LiveRenderers& live, KeptView& v, std::size_t at, std::size_t next, bool shows,
                                  std::span<Renderer* const> masks, const Rect& view, BuildScratch& scratch,
                                  int& splices) {
    constexpr auto unmasked = static_cast<std::uint8_t>(SpriteMaskInteraction::None);
    if (++splices > MostSplices)
        return -1;
    if (!shows) {
        if (v.shown[next].maskInteraction != unmasked)
            return -1;
        SpliceOut(v, next);
        return 0;
    }
    Renderer& r = *live.drawnSorted[at];
    if (r.MaskInteraction() != SpriteMaskInteraction::None)
        return -1;
    // Those shown before `next` were walked: their keys stand. The one at `next` is walked after, which tells whether
    // its key stood.
    const DrawKey key = DrawKeyOf(r);
    const auto before = [&](std::size_t n) {
        return IsDrawnBefore(DrawKeyOf(*live.drawnSorted[v.shown[n].place]), key);
    };
    std::size_t lo = 0, hi = next;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        (before(mid) ? lo = mid + 1 : hi = mid);
    }
    if (lo == next && next < v.shown.size() && before(next))
        return -1; // its place is among those not walked yet
    const std::uint32_t place = lo < next ? v.shown[lo].place : static_cast<std::uint32_t>(at);
    if (!BuildOnItsOwn(r, place, masks, view, scratch))
        return -1;
    if (place != at) {
        // Put right before the first shown after it, the renderers between moving up a place.
        const auto from = static_cast<std::ptrdiff_t>(place), to = static_cast<std::ptrdiff_t>(at);
        const auto moveUp = [&](auto& places) {
            auto moved = std::move(places[at]);
            std::move_backward(places.begin() + from, places.begin() + to, places.begin() + to + 1);
            places[place] = std::move(moved);
        };
        moveUp(live.drawnSorted);
        moveUp(live.drawnBounds);
        if (live.drawnStanding.size() == live.drawnBounds.size())
            moveUp(live.drawnStanding); // the copies go with their records
        else
            live.ForgetStanding();
        for (std::size_t n = lo; n < next; ++n)
            ++v.shown[n].place;
        live.CountDrawnEdit({static_cast<std::uint32_t>(at), place});
    }
    SpliceIn(v, lo, scratch.one, scratch.oneRecord.front());
    KeepGroupsOf(v, r);
    return 1;
}

// Asks for what the walk of a camera's kept list reads some places ahead: the kept records in turn, and of a renderer
// on a layer the camera draws, a sprite renderer's settings' version (when any renderer's settings were written since)
// and its transform, or any other kind whole, and then its object.
[[gnu::always_inline]] inline void FetchKeptAhead(std::span<Renderer* const> all, std::span<const KeptBounds> kept,
                                                  std::span<const KeptShown> shown, std::size_t at, std::size_t next,
                                                  LayerMask layers, bool settled, const std::uint32_t* versions) {
    if (const std::size_t ahead = at + 32; ahead < all.size()) {
        __builtin_prefetch(&kept[ahead]);
    }
    if (const std::size_t ahead = next + 8; ahead < shown.size())
        __builtin_prefetch(&shown[ahead]);
    // What is read of a sprite renderer that draws as it did: its settings' version, and its transform's entry in the
    // table of versions, asked for well ahead, since a walk over renderers that stand goes fast, with its kept world
    // box when it stood; the transform of one that moves, which is worked out again, a little later. Of one on a layer
    // the camera does not draw, nothing is.
    if (const std::size_t ahead = at + 16; ahead < all.size()) {
        if (const SpriteRenderer* s = kept[ahead].sprite; s && layers.Has(kept[ahead].layer)) {
            if (!settled)
                __builtin_prefetch(s->SettingsAddress());
            __builtin_prefetch(versions + kept[ahead].slot);
        }
    }
    if (const std::size_t ahead = at + 8; ahead < all.size()) {
        if (const SpriteRenderer* s = kept[ahead].sprite; s && kept[ahead].moving && layers.Has(kept[ahead].layer)) {
            const char* t = reinterpret_cast<const char*>(kept[ahead].transform);
            for (std::size_t offset = 64; offset < sizeof(Transform); offset += 64)
                __builtin_prefetch(t + offset);
        } else if (!s && layers.Has(kept[ahead].layer)) {
            // Any other kind is tested whole, beginning with its own fields.
            __builtin_prefetch(all[ahead]);
            __builtin_prefetch(reinterpret_cast<const char*>(all[ahead]) + 64);
        }
    }
    // Then its object, where whether it is active and its layer lie, once its own fields are in.
    if (const std::size_t ahead = at + 4; ahead < all.size())
        if (!kept[ahead].sprite && kept[ahead].of == all[ahead] && layers.Has(kept[ahead].layer)) {
            const auto* object = reinterpret_cast<const char*>(&all[ahead]->Owner());
            for (std::size_t offset = 0; offset < sizeof(SceneObject); offset += 64)
                __builtin_prefetch(object + offset);
        }
}

// FetchKeptAhead for WalkStanding, which reads the copies of the records (StandingBounds) where it knows them: those
// are asked for well ahead, and of a renderer whose copy is known, the same as of its record, read from the copy; of
// one whose copy is not, its record, which the walk copies. Of a sprite that moved, what the list showed of it holds
// all the walk reads, its transform included, when it is shown; its record when it is not. What the list showed some
// places ahead is looked for where it lies when every place up to it is shown, so that no read waits for another;
// where it is not found there, the record is asked for, and its transform once it is in.
struct StandingFetch {
    static constexpr std::size_t ShownAhead = 8, TransformAhead = 4;
    std::array<bool, 8> fromRecord{}; // by place: its transform is asked for from its record at TransformAhead

    [[gnu::always_inline]] inline void At(std::span<Renderer* const> all, std::span<const KeptBounds> kept,
                                          std::span<const StandingBounds> standing, std::span<const KeptShown> shown,
                                          std::size_t at, std::size_t next, LayerMask layers, bool settled,
                                          const std::uint32_t* versions) {
        const auto fetchTransform = [](const Transform* transform) {
            // Its first line is what its move wrote; its pose comes after.
            const char* t = reinterpret_cast<const char*>(transform);
            for (std::size_t offset = 64; offset < sizeof(Transform); offset += 64)
                __builtin_prefetch(t + offset);
        };
        if (const std::size_t ahead = at + 32; ahead < all.size())
            __builtin_prefetch(&standing[ahead]);
        if (const std::size_t ahead = next + 16; ahead < shown.size())
            __builtin_prefetch(&shown[ahead]);
        if (const std::size_t ahead = at + 16; ahead < all.size()) {
            if (const StandingBounds& h = standing[ahead]; !h.known) {
                __builtin_prefetch(&kept[ahead]);
            } else if (layers.Has(h.layer)) {
                if (!settled)
                    __builtin_prefetch(all[ahead]->SettingsAddress());
                __builtin_prefetch(versions + h.slot);
            }
        }
        if (const std::size_t ahead = at + ShownAhead; ahead < all.size()) {
            const std::size_t n = next + ShownAhead;
            const KeptShown* e = n < shown.size() && shown[n].place == ahead ? &shown[n] : nullptr;
            const StandingBounds& h = standing[ahead];
            const bool moving = h.known ? h.moving : kept[ahead].sprite && kept[ahead].moving;
            bool fromItsRecord = false;
            if (moving && layers.Has(h.known ? h.layer : kept[ahead].layer)) {
                if (e && e->quad) {
                    fetchTransform(e->transform);
                } else {
                    __builtin_prefetch(&kept[ahead]);
                    fromItsRecord = true;
                }
            } else if (!h.known && !kept[ahead].sprite && layers.Has(kept[ahead].layer)) {
                // Any other kind, where the walk stops, is tested whole, beginning with its own fields.
                __builtin_prefetch(all[ahead]);
                __builtin_prefetch(reinterpret_cast<const char*>(all[ahead]) + 64);
            }
            fromRecord[ahead % fromRecord.size()] = fromItsRecord;
        }
        if (const std::size_t ahead = at + TransformAhead; ahead < all.size()) {
            if (fromRecord[ahead % fromRecord.size()]) {
                fetchTransform(kept[ahead].transform);
            } else if (!standing[ahead].known && !kept[ahead].sprite && kept[ahead].of == all[ahead] &&
                       layers.Has(kept[ahead].layer)) {
                // Then its object, once its own fields are in.
                const auto* object = reinterpret_cast<const char*>(&all[ahead]->Owner());
                for (std::size_t offset = 0; offset < sizeof(SceneObject); offset += 64)
                    __builtin_prefetch(object + offset);
            }
        }
    }
};

// A kept record's copy, as the walk reads it.
void CopyStanding(StandingBounds& h, const KeptBounds& k) {
    const Vec3 min = k.bounds.Min(), max = k.bounds.Max();
    h = {k.slot, k.version, k.settings, k.layer, k.moving, true, min.x, min.y, max.x, max.y};
}

// Whether a copied box lies in an orthographic camera's view rectangle, as InView tests its record's.
[[gnu::always_inline]] inline bool InView(const Rect& view, const StandingBounds& h) {
    return h.maxX >= view.x && h.minX <= view.x + view.width && h.maxY >= view.y && h.minY <= view.y + view.height;
}

// The walk of a camera's kept list (TakeKeptView) from `at` on, over the renderers it finds as they were: a sprite
// renderer kept and drawing alike, on a layer the camera does not draw, or out of view and not shown, or shown as one
// unflipped quad drawn at its settings' version that stands still in view, or moved and lies plainly in it at the
// same world z, whose corners are written over its quad's (one that stood since it was drawn has its kept box brought
// up to date instead). It stops at the first renderer that is anything else, with nothing of it written but whether it
// moved and what the walk would write of it too, and gives its place (the end when there is none): the walk looks at
// that one whole. Apart from the walk, so that what it holds stays in registers. Of a renderer that stands it reads
// the copy of its record (StandingBounds), copied from the record when it is not known; what it writes of a record it
// writes of the copy too. The camera is orthographic.
[[gnu::noinline]] std::size_t WalkStanding(std::span<Renderer* const> all, std::span<KeptBounds> kept,
                                           std::span<StandingBounds> standing, std::span<KeptShown> shown,
                                           std::size_t at, std::size_t& next, LayerMask layers, bool settled,
                                           const Rect& view, const ViewEdges& edges, Vertex* vertices) {
    // No transform is made while the walk runs: the table of versions stays where it is.
    const std::uint32_t* const versions = Transform::Versions();
    StandingFetch fetch;
    for (; at < all.size(); ++at) {
        fetch.At(all, kept, standing, shown, at, next, layers, settled, versions);
        StandingBounds& h = standing[at];
        if (!h.known) {
            const KeptBounds& k = kept[at];
            if (k.of != all[at] || !k.sprite)
                return at;
            CopyStanding(h, k);
        }
        if (!layers.Has(h.layer))
            continue;
        // Its settings' version is the record's while it draws alike (StillDrawsAlike reads nothing else then).
        if (!settled && all[at]->SettingsVersion() != h.settings) {
            KeptBounds& k = kept[at];
            if (!StillDrawsAlike(k))
                return at;
            h.settings = k.settings;
        }
        KeptShown* e = next < shown.size() && shown[next].place == at ? &shown[next] : nullptr;
        // Its version as the table has it: one that stands was read through Version when it was kept, and stood
        // clean since; the pose of one that moved is worked out below before anything of it is kept.
        const std::uint32_t now = versions[h.slot];
        if (const bool moving = now != h.version; moving != h.moving) {
            h.moving = moving;
            kept[at].moving = moving;
        }
        if (!h.moving) { // its kept box stands
            if (!InView(view, h)) {
                if (e)
                    return at;
                continue;
            }
            if (!e || !e->quad || h.settings != e->settings || now != e->version)
                return at;
            ++next;
            continue;
        }
        if (!e) {
            // Not shown: it goes on so while its kept box, taken to where it is now, lies plainly out of view.
            const KeptBounds& k = kept[at];
            const Rect& b = k.box;
            if (PlainlyInView(edges, CornersOf(k.transform->LocalToWorld(), b.x, b.y, b.x + b.width, b.y + b.height)) !=
                0)
                return at;
            continue;
        }
        // Shown as an unflipped quad drawn at the settings its box was kept at: the quad's corners in its object's
        // space are its kept box's, and tell alike whether it lies plainly in view.
        if (!e->quad || e->flipX || e->flipY || h.settings != e->settings)
            return at;
        const Mat4& m = e->transform->LocalToWorld();
        const QuadCorners corners = CornersOf(m, e->x0, e->y0, e->x1, e->y1);
        if (PlainlyInView(edges, corners) != 1)
            return at;
        if (now != e->version) {
            if (m.Translation().z != e->z)
                return at;
            e->version = now;
            WriteCorners(vertices + e->firstVertex, corners);
        } else {
            // It stood since it was drawn: its box is brought up to date, so that it is not worked out again while
            // it stands.
            KeptBounds& k = kept[at];
            KeepCorners(k, now, corners);
            CopyStanding(h, k);
        }
        ++next;
    }
    return at;
}

// Whether the renderers whose settings were written since the view was last drawn are told by the log of renderers
// written (Renderer::SettingsLog), from the count it was read up to then to `logNow`: then each of those that the walk
// of the kept list would find kept as a sprite on a layer the camera draws is looked at here as the walk would look at
// it, its record kept again when it draws otherwise, and the walk reads no renderer's settings' version.
bool SettledFromLog(LiveRenderers& live, std::uint64_t logFrom, std::uint64_t logNow, LayerMask layers) {
    std::span<Renderer* const> written;
    if (!Renderer::SettingsLog(logFrom, logNow, written) || written.size() > LiveRenderers::MostLogged)
        return false;
    for (const Renderer* r : written) {
        if (!r)
            continue; // freed since
        const std::size_t at = live.PlaceOfLogged(r);
        if (at == live.drawnSorted.size())
            continue; // not among what the cameras draw
        KeptBounds& k = live.drawnBounds[at];
        if (k.of != r || !k.sprite || !layers.Has(k.layer) || k.sprite->SettingsVersion() == k.settings)
            continue; // kept whole by the walk, passed over, or drawn as it was
        if (at < live.drawnStanding.size())
            live.drawnStanding[at].known = false; // its record is written
        if (!StillDrawsAlike(k))
            KeepWhole(k, *live.drawnSorted[at]);
    }
    return true;
}

// Writes over a camera's last list what changed since, renderer by renderer, while each shows as it did, in the same
// order and in the same room; false at the first that does not, leaving the list to be built afresh. The candidates
// are tested as the building tests them. A quad whose sprite, flips, material and place in the order stand has its
// corners transformed again when it moved and its colour written when that changed; anything else is built again and
// must come out the same size and in the same batch.
bool TakeKeptView(const Camera& camera, LiveRenderers& live, KeptView& v, std::span<Renderer* const> masks,
                  const Rect& view, std::uint64_t logNow, BuildScratch& scratch) {
    const std::uint64_t logFrom = v.settingsLogAt;
    if (!v.usable || !camera.orthographic || masks.size() != v.masks.size() || !(v.view == view) ||
        !(v.layers == camera.cullingMask) || v.layerChanges != SceneObject::LayerChangeCount() ||
        v.structure != DrawStructureVersion() || v.pictures != PictureChanges())
        return false;
    // The stencil drawn of the masks stands while they do.
    for (std::size_t i = 0; i < masks.size(); ++i)
        if (!(MaskNow(*static_cast<const SpriteMask*>(masks[i])) == v.masks[i]))
            return false;
    if (!GroupsStand(v))
        return false;
    int splices = 0;
    if (!FollowOrderEdits(v, live, splices))
        return false;
    DrawList& list = v.list;
    const std::span<Renderer* const> all = live.drawnSorted;
    const std::span<KeptBounds> kept = live.drawnBounds;
    const std::span<StandingBounds> standing = live.drawnStanding;
    const LayerMask layers = camera.cullingMask;
    // No renderer's settings were written since the view was last drawn, or those written were looked at from the log:
    // each sprite renderer draws as it did then, or as its record was kept again, and its settings' version is the
    // one kept of it, so that nothing of the renderer itself is read.
    const bool settled =
        v.settingsAt == Renderer::SettingsChangeCount() || SettledFromLog(live, logFrom, logNow, layers);
    const ViewEdges edges(view);
    std::size_t next = 0;
    for (std::size_t at = 0; at < all.size(); ++at) {
        // The kept records are read in turn, up to their boxes: they are asked for well before the renderers they
        // lead to. A kept sprite renderer begins a walk apart, which asks for them itself; any other kind is looked at
        // here.
        if (standing[at].known || (kept[at].sprite && kept[at].of == all[at])) {
            at = WalkStanding(all, kept, standing, v.shown, at, next, layers, settled, view, edges,
                              list.vertices.data());
            if (at == all.size())
                break;
        } else {
            FetchKeptAhead(all, kept, v.shown, at, next, layers, settled, Transform::Versions());
        }
        Renderer* r = all[at];
        KeptBounds& k = kept[at];
        standing[at].known = false; // its record is looked at whole here, and may be written
        if (k.of != r)              // joined since, or never kept: kept now, as the building keeps it
            KeepWhole(k, *r);
        if (!layers.Has(k.layer)) // good: the layers were not set since the view was kept
            continue;
        KeptShown* e = next < v.shown.size() && v.shown[next].place == at ? &v.shown[next] : nullptr;
        const SpriteRenderer* s = k.sprite;
        const Transform& t = s ? *k.transform : r->GetTransform();
        std::uint32_t now = 0;
        QuadCorners corners;
        bool boxCorners = false; // the corners of its kept box were worked out here
        if (s) {
            if (!settled && !StillDrawsAlike(k)) // drawn otherwise since: kept again, as the building keeps it
                KeepWhole(k, *r);
            now = Transform::Versions()[k.slot]; // as in WalkStanding: a pose that moved is worked out just below
            int seen = -1;
            if (now != k.version) {
                // Moved: the kept box is worked out only when the corners lie near an edge of the view. Elsewhere it
                // is left at the version it had, for whatever reads it next to bring up to date.
                const Rect& b = k.box;
                corners = CornersOf(t.LocalToWorld(), b.x, b.y, b.x + b.width, b.y + b.height);
                boxCorners = true;
                seen = PlainlyInView(edges, corners);
                if (seen < 0)
                    KeepCorners(k, now, corners);
            }
            const bool inView = seen < 0 ? InView(camera, view, k.bounds) : seen == 1;
            if (inView != (e != nullptr)) {
                const int spliced = SpliceShown(live, v, at, next, inView, masks, view, scratch, splices);
                if (spliced < 0)
                    return false;
                next += static_cast<std::size_t>(spliced);
                continue;
            }
            if (!inView)
                continue;
            if (e->quad && k.settings == e->settings) {
                // Nothing of its settings was written since it was drawn (the box's version is the renderer's now):
                // the same quad, moved perhaps, whose place in the order stands while its world z does.
                ++next;
                if (now == e->version)
                    continue;
                const Mat4& m = t.LocalToWorld();
                if (m.Translation().z != e->z)
                    return false;
                e->version = now;
                if (!boxCorners || e->flipX || e->flipY) // the corners above are not the quad's
                    corners = CornersOf(m, e->x0, e->y0, e->x1, e->y1);
                WriteCorners(list.vertices.data() + e->firstVertex, corners);
                continue;
            }
            if (s->SortingLayerId() != e->layerId || s->SortingOrder() != e->order ||
                (now != e->version && t.Position().z != e->z))
                return false;
        } else {
            const bool visible = r->IsVisibleTo(camera, view);
            if (visible != (e != nullptr)) {
                const int spliced = SpliceShown(live, v, at, next, visible, masks, view, scratch, splices);
                if (spliced < 0)
                    return false;
                next += static_cast<std::size_t>(spliced);
                continue;
            }
            if (!visible)
                continue;
            if (!SamePlaceInOrder(*r, *e))
                return false;
        }
        ++next;
        // Its place stands: whatever no longer fits its room and batch is spliced in again there.
        const auto again = [&] { return SpliceAgain(live, v, at, next - 1, masks, view, scratch, splices); };
        if (!e->quad) {
            e->version = now;
            // A world text that would build the quad it built into its room, with its settings as they were, leaves
            // it as it is.
            const auto* text = ComponentAs<WorldText>(r);
            if (text && e->settings == r->SettingsVersion() && text->BuildsAsKept(e->built))
                continue;
            if (BuildInRoom(*r, *e, list, scratch)) {
                if (text) {
                    e->built = text->KeptStamp();
                    e->settings = r->SettingsVersion();
                }
            } else if (!again()) {
                return false;
            }
            continue;
        }
        if (r->DrawnOverrides() != e->overrides || !(s->SharedMaterial() == e->material) ||
            s->DrawMode() != SpriteDrawMode::Simple || s->MaskInteraction() != SpriteMaskInteraction::None) {
            if (!again())
                return false;
            continue;
        }
        Vertex* quad = list.vertices.data() + e->firstVertex;
        bool reshaped = false;
        if (!(s->GetSprite() == e->picture) || s->FlipX() != e->flipX || s->FlipY() != e->flipY) {
            // Another picture on the same texture (the next frame of an animation), or flipped otherwise: the
            // same room and batch, other corners.
            const Sprite* sprite = s->GetSprite().Get();
            if (!sprite || sprite->GetTexture().Get() != list.batches[e->batch].texture) {
                if (!again())
                    return false;
                continue;
            }
            if (!(s->GetSprite() == e->picture)) {
                const Vec2 uv0 = sprite->UvMin(), uv1 = sprite->UvMax();
                const Vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
                for (int i = 0; i < 4; ++i) {
                    quad[i].u = uvs[i].x;
                    quad[i].v = uvs[i].y;
                }
            }
            Shape(e, *s, *sprite);
            reshaped = true;
        }
        if (now != e->version || reshaped) {
            e->version = now;
            if (!boxCorners || e->flipX || e->flipY) // the corners above are not the quad's
                corners = CornersOf(t.LocalToWorld(), e->x0, e->y0, e->x1, e->y1);
            WriteCorners(quad, corners);
        }
        if (const Color c = s->GetColor();
            c.r != e->color.r || c.g != e->color.g || c.b != e->color.b || c.a != e->color.a) {
            e->color = c;
            const Color32 c32 = ClampedColor32(c);
            for (int i = 0; i < 4; ++i)
                quad[i].color = c32;
        }
        e->settings = s->SettingsVersion();
    }
    v.order = live.drawnOrderChanges; // its own splices are in its places already
    if (splices)
        cameraListCounts.spliced += static_cast<std::uint64_t>(splices);
    return next == v.shown.size();
}

// Lets the log of renderers written go up to where every view drawn lately read it: a view drawn again after many
// others reads every renderer's settings' version once.
void ForgetLogRead(const LiveRenderers& live) {
    constexpr std::uint64_t Lately = 4 * LiveRenderers::MostViews; // drawings of any view
    std::uint64_t latest = 0;
    for (const KeptView& v : live.views)
        latest = std::max(latest, v.usedAt);
    std::uint64_t least = ~std::uint64_t{0};
    for (const KeptView& v : live.views)
        if (v.usedAt + Lately > latest)
            least = std::min(least, v.settingsLogAt);
    Renderer::ForgetSettingsLogBefore(least);
}

} // namespace

DrawList& BuildCameraList(const Camera& camera, LiveRenderers& live, std::span<Renderer* const> masks) {
    KeptView& v = live.ViewOf(camera);
    const Rect view = camera.WorldRect();
    // The log of renderers written as it stands before this drawing, read up to here: a write made while it runs
    // is on it for the next.
    const std::uint64_t logNow = Renderer::ReadSettingsLog();
    if ((camera.cullingMask.value & live.DrawnLayers().value) == 0) {
        // Nothing it draws is on its layers (a camera of the interface over a room): the list built would be empty.
        v.settingsLogAt = logNow;
        ForgetLogRead(live);
        v.list.Clear();
        v.list.world = view;
        v.shown.clear();
        v.usable = false;
        return v.list;
    }
    if (live.drawnBounds.size() != live.drawnSorted.size())
        live.drawnBounds.assign(live.drawnSorted.size(), {});
    if (live.drawnStanding.size() != live.drawnBounds.size())
        live.ForgetStanding();
    // As the count stood before this drawing: a write made while it runs is seen by the next.
    const std::uint64_t settingsNow = Renderer::SettingsChangeCount();
    BuildScratch scratch = std::move(keptBuild);
    const bool taken = TakeKeptView(camera, live, v, masks, view, logNow, scratch);
    keptBuild = std::move(scratch);
    v.settingsAt = settingsNow;
    v.settingsLogAt = logNow; // also when the list was not taken before the log was read
    ForgetLogRead(live);
    ++cameraListCounts.drawn;
    if (taken) {
        ++v.writtenOver;
        ++cameraListCounts.writtenOver;
        return v.list;
    }
    bool keepable = true;
    ReserveSplices(keptBuild);
    ReserveForCandidates(live.drawnSorted.size());
    const std::size_t room = v.list.Room(), shownRoom = v.shown.capacity();
    BuildFreshCameraList(camera, live, masks, view, v.list, v.shown, keepable);
    live.ForgetStanding(); // the building kept the records anew, and may have put them in other places
    KeepView(v, camera, live, masks, view, keepable);
    // The list is written over from now on: what it splices in finds room, and so does what it shows of them.
    v.list.KeepRoomAhead(v.list.Room() != room);
    DrawList::RoomAhead(v.shown, MostSplices, v.shown.capacity() != shownRoom);
    return v.list;
}

KeptListCounts CameraListCounts() {
    return cameraListCounts;
}

namespace {

// What the overlay's walk reads of the widgets some places ahead, asked for as each address is known: the renderer,
// its object, then the rest of the widget with its graphic and widget (WidgetRenderer::FetchParts), then the picture
// its graphic names. A widget that stands has its transform's version read from the table, not its transform.
// Of a widget found flattened, only its transform's entry in the table of versions is asked for.
void FetchOverlayAhead(std::span<Renderer* const> all, std::span<const LiveRenderers::Flattened> flattened,
                       std::size_t at) {
    constexpr std::size_t RendererAhead = 16, ObjectAhead = 10, PartsAhead = 6, PictureAhead = 3;
    const auto fetch = [](const void* p, std::size_t bytes) {
        for (std::size_t offset = 0; offset < bytes; offset += 64)
            __builtin_prefetch(static_cast<const char*>(p) + offset);
    };
    if (const std::size_t i = at + RendererAhead; i < all.size()) {
        if (flattened[i].known)
            __builtin_prefetch(Transform::Versions() + flattened[i].slot);
        else
            fetch(all[i], 320);
    }
    if (const std::size_t i = at + ObjectAhead; i < all.size() && !flattened[i].known)
        fetch(&all[i]->Owner(), sizeof(SceneObject));
    if (const std::size_t i = at + PartsAhead; i < all.size() && !flattened[i].known) {
        if (const auto* w = ComponentAs<WidgetRenderer>(all[i]))
            w->FetchParts();
        else if (const Renderer* r = all[i]; r->IsActiveAndEnabled()) // any other kind reads its transform
            fetch(&r->GetTransform(), sizeof(Transform));
    }
    if (const std::size_t i = at + PictureAhead; i < all.size() && !flattened[i].known)
        if (const auto* w = ComponentAs<WidgetRenderer>(all[i]))
            w->FetchPicture();
}

// The overlay's last list written over, as a camera's is (TakeKeptView): each widget is tested and built again into
// the room it had, while the widgets shown, their order and their rooms stand. One that would build the same quad
// that it built into its room, with the renderer's settings as they were, is left as it is.
bool TakeKeptOverlay(LiveRenderers& live, KeptView& v, const Rect& pixels, BuildScratch& scratch) {
    if (!v.usable || v.order != live.overlayOrderChanges || !(v.view == pixels) ||
        v.structure != DrawStructureVersion() || v.pictures != PictureChanges() || !GroupsStand(v))
        return false;
    const std::span<Renderer* const> all = live.overlaySorted;
    const std::span<LiveRenderers::Flattened> flattened = live.overlayFlattened;
    if (flattened.size() != all.size())
        return false;
    std::size_t next = 0;
    for (std::size_t at = 0; at < all.size(); ++at) {
        KeptShown* e = next < v.shown.size() && v.shown[next].place == at ? &v.shown[next] : nullptr;
        // One flattened at the version its transform still has is flattened still, and shows nothing.
        if (LiveRenderers::Flattened& f = flattened[at]; f.known) {
            if (Transform::Versions()[f.slot] == f.version) {
                if (e)
                    return false;
                continue;
            }
            f.known = false;
        }
        FetchOverlayAhead(all, flattened, at);
        Renderer& r = *all[at];
        const bool shows = OverlayShows(r);
        if (shows != (e != nullptr))
            return false;
        if (!shows) {
            if (const auto* w = ComponentAs<WidgetRenderer>(&r)) {
                LiveRenderers::Flattened& f = flattened[at];
                f.known = w->FlattenedAt(f.slot, f.version);
            }
            continue;
        }
        ++next;
        if (!SamePlaceInOrder(r, *e))
            return false;
        const auto* widget = ComponentAs<WidgetRenderer>(&r);
        if (widget && e->settings == r.SettingsVersion() && widget->BuildsAsKept(e->built))
            continue;
        if (!BuildInRoom(r, *e, v.list, scratch))
            return false;
        e->built = widget ? widget->KeptStamp() : 0;
        e->settings = r.SettingsVersion();
    }
    return next == v.shown.size();
}

// The overlay's list built afresh, noting what it shows.
[[gnu::noinline]] const DrawList* BuildFreshOverlayList(LiveRenderers& live, KeptView& v, const Rect& pixels) {
    live.overlayFlattened.assign(live.overlaySorted.size(), {}); // the places may be others
    bool keepable = true;
    ReserveForCandidates(live.overlaySorted.size());
    const bool any = BuildFromSorted(
        live.overlaySorted, {}, LayerMask::Everything(), [](const Bounds&) { return false; },
        [](const Renderer&) { return true; },
        [](const Renderer& r, const Builder::SimpleSprite&, Vec3(&)[4], const Vec3*&, KeptBounds*) {
            // Only widgets draw over the cameras; one flattened by a scale of 0 is passed over before its key is read.
            return OverlayShows(r);
        },
        {}, pixels, v.list, &v.shown, &keepable, &live.overlayOrderChanges);
    v.usable = keepable;
    v.view = pixels;
    v.order = live.overlayOrderChanges;
    v.structure = DrawStructureVersion();
    v.pictures = PictureChanges();
    KeepGroups(v, live.overlaySorted);
    return any ? &v.list : nullptr;
}

} // namespace

const DrawList* BuildOverlayList(LiveRenderers& live, Rect pixels) {
    KeptView& v = live.overlayView;
    BuildScratch scratch = std::move(keptBuild);
    const bool taken = TakeKeptOverlay(live, v, pixels, scratch);
    keptBuild = std::move(scratch);
    if (taken) {
        ++v.writtenOver;
        return v.shown.empty() ? nullptr : &v.list;
    }
    return BuildFreshOverlayList(live, v, pixels);
}

} // namespace Mirrowen::Engine
