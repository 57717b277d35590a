#include "engine/render/graphics.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Engine {

namespace {

void Fetch(const void* at, std::size_t bytes) {
    for (std::size_t offset = 0; offset < bytes; offset += 64)
        __builtin_prefetch(static_cast<const char*>(at) + offset);
}

} // namespace

// The renderers' objects lie apart in memory, and the drawing of a frame, which follows the rasteriser's, finds few of
// them in the caches: read as each is reached, every renderer would wait on memory several times over, for itself, its
// object, its transform and its sprite. Asked for some places ahead of the walk, each as soon as its address is known,
// the reads overlap. What the visibility test, the sorting and the building read of a sprite renderer lies in its
// first 320 bytes.
void FetchAhead(std::span<Renderer* const> renderers, std::size_t at) {
    constexpr std::size_t RendererAhead = 16, ObjectAhead = 10, SpriteAhead = 7, TransformAhead = 5;
    if (at + RendererAhead < renderers.size())
        Fetch(renderers[at + RendererAhead], 320);
    if (at + ObjectAhead < renderers.size())
        Fetch(&renderers[at + ObjectAhead]->Owner(), sizeof(SceneObject));
    if (at + SpriteAhead < renderers.size())
        if (const auto* s = ComponentAs<SpriteRenderer>(renderers[at + SpriteAhead]))
            if (const Object* sprite = s->GetSprite().Resident())
                Fetch(sprite, sizeof(Sprite));
    if (at + TransformAhead < renderers.size())
        if (const Renderer* r = renderers[at + TransformAhead]; r->IsActiveAndEnabled()) // it has an object
            Fetch(&r->GetTransform(), sizeof(Transform));
}

std::vector<Renderer*> Graphics::ResolvedOrder(const Camera& camera) {
    std::vector<Renderer*> out;
    ResolvedOrder(camera, out);
    return out;
}

void Graphics::ResolvedOrder(const Camera& camera, std::vector<Renderer*>& out) {
    out.clear();
    const Rect view = camera.WorldRect();
    const std::span<Renderer* const> live = Renderer::Live();
    for (std::size_t i = 0; i < live.size(); ++i) {
        FetchAhead(live, i);
        if (Renderer* r = live[i]; !r->IsMask() && r->DrawnByCameras() && r->IsVisibleTo(camera, view))
            out.push_back(r);
    }
    SortBackToFront(out);
}

void LiveRenderers::CollectIfChanged() {
    const std::uint64_t changes = Renderer::LiveChanges();
    if (!collected_ || DrawStructureVersion() != structure_ || Canvas::ModeChanges() != modes_ ||
        changes - liveChanges_ > LiveChangesKept)
        Collect();
    else if (changes != liveChanges_)
        Follow(changes);
}

// What left is taken out of the sets and kept orders it is in, the others keeping their places and what is kept of
// them; what joined and is live still is told apart and put at the end of its set and kept order, where the first view
// to show it finds it out of order and sorts it in, as after collecting. Only the renderers that joined are read. The
// overlay's order counts a change only when a widget it draws joined or left, and the cameras' only when a renderer
// they draw or a mask did: a lamp switched on in the room leaves the overlay's list standing.
// Each change of the cameras' set is counted with what it did to the places of their kept order.
void LiveRenderers::Follow(std::uint64_t changes) {
    bool over = false;
    // The copies of the records the walk reads follow their records to their places, while there are as many.
    standingInStep_ = drawnStanding.size() == drawnBounds.size();
    joined_.clear();
    for (std::uint64_t n = liveChanges_; n < changes; ++n) {
        const LiveChange& c = LiveChangeAt(n);
        if (c.joined) {
            joined_.push_back(c.renderer);
        } else {
            std::erase(joined_, c.renderer);
            if (std::uint32_t place = OrderEdit::None; Leave(c.renderer, place))
                over = true;
            else
                CountDrawnEdit({place, OrderEdit::None});
        }
    }
    liveChanges_ = changes;
    for (Renderer* r : joined_) {
        if (r->IsMask()) {
            masks.push_back(r);
            CountDrawnEdit({});
        } else if (r->DrawnByCameras()) {
            CountDrawnEdit({OrderEdit::None, static_cast<std::uint32_t>(drawnSorted.size())});
            drawnByCameras.push_back(r);
            drawnSorted.push_back(r);
            drawnBounds.emplace_back();
            if (standingInStep_)
                drawnStanding.emplace_back();
            drawnLayers_.value |= 1u << (r->Owner().Layer() & 31);
        } else {
            overlay.push_back(r);
            overlaySorted.push_back(r);
            over = true;
        }
    }
    overlayOrderChanges += over;
    if (!standingInStep_ || drawnStanding.size() != drawnBounds.size())
        ForgetStanding();
}

// True when it was one of the overlay's; anything else that leaves counts as the cameras' (a renderer already gone
// from every set too, which costs the cameras no more than one list built afresh). `place` is the one it left in the
// cameras' kept order, when it had one.
bool LiveRenderers::Leave(const Renderer* r, std::uint32_t& place) {
    const auto drop = [r](std::vector<Renderer*>& set) {
        const auto at = std::find(set.begin(), set.end(), r);
        if (at == set.end())
            return -1;
        const auto place = at - set.begin();
        set.erase(at);
        return static_cast<int>(place);
    };
    if (drop(drawnByCameras) >= 0) {
        const int at = drop(drawnSorted);
        if (at >= 0) {
            if (static_cast<std::size_t>(at) < drawnBounds.size()) {
                standingInStep_ = standingInStep_ && drawnStanding.size() == drawnBounds.size();
                drawnBounds.erase(drawnBounds.begin() + at);
                if (standingInStep_)
                    drawnStanding.erase(drawnStanding.begin() + at);
            }
            place = static_cast<std::uint32_t>(at);
        }
        return false;
    }
    if (drop(masks) < 0 && drop(overlay) >= 0) {
        drop(overlaySorted);
        return true;
    }
    return false;
}

void LiveRenderers::Collect() {
    // A renderer that left the list may have been freed, and its memory taken by one that joined it since.
    const bool joinedOrLeft = liveChanges_ != Renderer::LiveChanges();
    CountDrawnEdit({.anyhow = true});
    ++overlayOrderChanges;
    collected_ = true;
    liveChanges_ = Renderer::LiveChanges();
    structure_ = DrawStructureVersion();
    modes_ = Canvas::ModeChanges();
    drawnBefore_.swap(drawnByCameras);
    overlayBefore_.swap(overlay);
    drawnByCameras.clear();
    masks.clear();
    overlay.clear();
    joined_.reserve(LiveChangesKept); // so that following the changes needs no memory
    const std::span<Renderer* const> live = Renderer::Live();
    // The lists swapped in are those of the collection before last, empty the first time: grown here at once to what
    // the last collection held rather than renderer by renderer.
    drawnByCameras.reserve(drawnBefore_.size());
    overlay.reserve(overlayBefore_.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i + 16 < live.size())
            __builtin_prefetch(live[i + 16]); // where its kind is told
        Renderer* r = live[i];
        (r->IsMask() ? masks : r->DrawnByCameras() ? drawnByCameras : overlay).push_back(r);
    }
    if (drawnByCameras != drawnBefore_ || joinedOrLeft)
        CarryDrawnOrder(joinedOrLeft);
    // The overlay's order kept stands while the same renderers are collected; any other set starts from the live
    // order, which the overlay's drawing sorts.
    if (overlay != overlayBefore_)
        overlaySorted.assign(overlay.begin(), overlay.end());
    drawnLayersKnown_ = false;
    ForgetStanding();
    RoomToFollow();
}

// Each list of renderers keeps room for a quarter more than it holds, so that the few that join between collections
// (a pastry put out, a photo printed, in another room as well) are followed without memory. A list short of that is
// given twice as much: renderers that join a few at a time, each time the renderers are collected again (a doll going
// into a socket and out switches sorting groups), do not make it grow at every collection.
void LiveRenderers::RoomToFollow() {
    const auto room = [](auto& list, std::size_t n) {
        if (const std::size_t want = n + n / 4 + 32; list.capacity() < want)
            list.reserve(2 * want);
    };
    room(drawnByCameras, drawnByCameras.size());
    room(drawnBefore_, drawnByCameras.size());
    room(drawnSorted, drawnSorted.size());
    room(drawnBounds, drawnSorted.size());
    room(drawnStanding, drawnSorted.size());
    room(byAddress_, drawnSorted.size());
    room(overlay, overlay.size());
    room(overlayBefore_, overlay.size());
    room(overlaySorted, overlay.size());
    room(masks, masks.size());
}

std::size_t LiveRenderers::PlaceOfLogged(const Renderer* r) {
    const auto address = reinterpret_cast<std::uintptr_t>(r);
    LoggedPlace& p = loggedPlaces_[(address * 0x9E3779B97F4A7C15ull) >> 58];
    static_assert(std::tuple_size_v<decltype(loggedPlaces_)> == 64, "six bits of the product");
    if (p.renderer == r) {
        if (p.absent && p.orderAt == drawnOrderChanges)
            return drawnSorted.size();
        if (!p.absent && p.place < drawnSorted.size() && drawnSorted[p.place] == r)
            return p.place;
    }
    const auto at =
        static_cast<std::size_t>(std::find(drawnSorted.begin(), drawnSorted.end(), r) - drawnSorted.begin());
    p = {r, static_cast<std::uint32_t>(at), at == drawnSorted.size(), drawnOrderChanges};
    return at;
}

LayerMask LiveRenderers::DrawnLayers() {
    if (!drawnLayersKnown_ || drawnLayersAt_ != SceneObject::LayerChangeCount()) {
        drawnLayers_ = {};
        for (const Renderer* r : drawnByCameras)
            drawnLayers_.value |= 1u << (r->Owner().Layer() & 31);
        drawnLayersAt_ = SceneObject::LayerChangeCount();
        drawnLayersKnown_ = true;
    }
    return drawnLayers_;
}

// What left the set the cameras draw is taken out of their kept order, and what joined it is put at its end, where the
// first view to show it finds it out of order and sorts it in: the others keep their places and what is kept of them.
// A renderer enabled again since has a kept box no longer: its memory may be another's.
void LiveRenderers::CarryDrawnOrder(bool joinedOrLeft) {
    drawnBounds.resize(drawnSorted.size());
    byAddress_.assign(drawnByCameras.begin(), drawnByCameras.end());
    std::sort(byAddress_.begin(), byAddress_.end());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < drawnSorted.size(); ++i) {
        Renderer* r = drawnSorted[i];
        if (!std::binary_search(byAddress_.begin(), byAddress_.end(), r))
            continue;
        drawnSorted[kept] = r;
        drawnBounds[kept] = drawnBounds[i];
        if (KeptBounds& k = drawnBounds[kept]; joinedOrLeft && k.of == r && k.sequence != r->EnableSequence())
            k = {};
        ++kept;
    }
    drawnSorted.resize(kept);
    drawnBounds.resize(kept);
    byAddress_.assign(drawnSorted.begin(), drawnSorted.end());
    std::sort(byAddress_.begin(), byAddress_.end());
    for (Renderer* r : drawnByCameras)
        if (!std::binary_search(byAddress_.begin(), byAddress_.end(), r)) {
            drawnSorted.push_back(r);
            drawnBounds.emplace_back();
        }
}

KeptView& LiveRenderers::ViewOf(const Camera& camera) {
    static std::uint64_t drawings = 0;
    ++drawings;
    auto at = std::find_if(views.begin(), views.end(), [&](const KeptView& v) { return v.camera == camera.Id(); });
    if (at == views.end()) {
        if (views.size() < MostViews) {
            at = views.emplace(views.end());
        } else {
            at = std::min_element(views.begin(), views.end(),
                                  [](const KeptView& a, const KeptView& b) { return a.usedAt < b.usedAt; });
            at->usable = false;
        }
        at->camera = camera.Id();
    }
    at->usedAt = drawings;
    return *at;
}

void VisibleTo(const Camera& camera, std::span<Renderer* const> candidates, std::vector<Renderer*>& out) {
    out.clear();
    if (candidates.empty()) // a view without masks, most often: the camera's rectangle is not worked out for none
        return;
    const Rect view = camera.WorldRect();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        FetchAhead(candidates, i);
        if (candidates[i]->IsVisibleTo(camera, view))
            out.push_back(candidates[i]);
    }
}

void Graphics::VisibleMasks(const Camera& camera, std::vector<Renderer*>& out) {
    out.clear();
    const Rect view = camera.WorldRect();
    for (Renderer* r : Renderer::Live())
        if (r->IsMask() && r->IsVisibleTo(camera, view))
            out.push_back(r);
}

} // namespace Mirrowen::Engine
