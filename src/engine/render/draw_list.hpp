// The drawing of one view, ready for the backend: vertices, indices and batches in back-to-front order. Consecutive
// renderers with the same picture, material, overrides and mask state share a batch.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/geometry.hpp"
#include "engine/render/material.hpp"

namespace Mirrowen::Engine {

class Camera;
class Renderer;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;
class Transform;

enum class StencilTest : std::uint8_t { Off, Inside, Outside };

struct DrawBatch {
    enum class Kind : std::uint8_t { Draw, ClearStencil, WriteStencil };
    Kind kind = Kind::Draw;
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    const MaterialValues* overrides = nullptr; // null when the renderer overrides nothing
    StencilTest stencil = StencilTest::Off;
    float alphaCutoff = 0;
    std::uint32_t first = 0, count = 0; // indices
    std::uint32_t picture = 0;          // a render target's picture (its GPU handle), drawn in place of any texture
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
    Rect world; // what the view shows
    // The vertices are a perspective camera's: x and y in the picture's -1..1, z the distance from the camera.
    bool perspective = false;
    void Clear() {
        vertices.clear();
        indices.clear();
        // The batches keep room ahead of what the list last held (KeepRoomAhead): the same quads split into more
        // batches when a carried thing passes between others drawn on top (an arrow, a button), and that frame must
        // not be the one whose list grows.
        RoomAhead(batches, 16);
        batches.clear();
        perspective = false;
    }
    // Keeps room in a list just built for a few more renderers than it holds: those spliced into it as it is written
    // over (a picture switched on, a thing carried into view), or the batches cut in two by a carried thing the next
    // time it is built, then take no memory. A list with less room left than that, or one that grew as it was built
    // (`grew`: a room larger than any before came into view), is given room for twice as much and half as much again
    // at once, so that it is rarely asked for again.
    static constexpr std::size_t MostSplicedQuads = 8; // as many renderers as a list written over splices in
    void KeepRoomAhead(bool grew = false) {
        RoomAhead(vertices, 4 * MostSplicedQuads, grew);
        RoomAhead(indices, 6 * MostSplicedQuads, grew);
        RoomAhead(batches, 16, grew);
    }
    template <class List>
    static void RoomAhead(List& list, std::size_t more, bool grew = false) {
        const std::size_t n = list.size(), room = 2 * (n + n / 2 + more);
        if (list.capacity() < n + more || (grew && list.capacity() < room))
            list.reserve(room);
    }
    // The room the list has now, to tell whether a building made it grow.
    std::size_t Room() const { return vertices.capacity() + indices.capacity() + batches.capacity(); }
};

// A sprite renderer's world box as the cameras' drawing last worked it out, with what it was worked out from: good
// while its transform's version, its sprite, its flips, how it draws it and its drawn size are as they were (a
// sprite's own size and pivot never change once it is made; moving it into an atlas keeps them). Those settings are
// not read while the renderer's settings version stands. With it, a renderer out of every view costs the drawing
// three reads of memory a frame, not the walk through its object, sprite and texture. Only the layer is kept of any
// other kind of renderer, which is looked at whole each time. What the walk reads of a sprite that moved lies in the
// first line: its transform, its box in its object's space, which it takes to the world, and the versions and layer
// that tell whether it still draws alike. Its world box, which the walk reads of one that stands from its copy
// (StandingBounds), and what only a list built afresh reads, come after.
struct alignas(64) KeptBounds {
    const Renderer* of = nullptr;
    const SpriteRenderer* sprite = nullptr; // null when nothing is kept
    const Transform* transform = nullptr;
    Rect box;                   // what it draws, in its object's space (SpriteRenderer::DrawnBox)
    std::uint32_t version = 0;  // its transform's
    std::uint32_t settings = 0; // the renderer's settings version
    std::uint32_t slot = 0;     // its transform's in the table of versions (Transform::Versions)
    std::uint8_t layer = 0;
    // Its transform had moved when the cameras' walk last looked at it: the next walk asks the memory for all of the
    // transform ahead of it, where of one that stood only its entry in the table of versions is read. Written only
    // when it changes, so that a walk over sprites that keep moving leaves their records as they were.
    bool moving = false;
    bool flipX = false, flipY = false;
    std::uint8_t mode = 0;
    alignas(64) Bounds bounds; // in the world, at the transform's version
    RefBase picture;
    // Its object's layer, good while no object's layer was set since (SceneObject::LayerChangeCount): a camera that
    // does not draw that layer passes over it without another look, whatever it is.
    std::uint64_t layerAt = 0;
    std::uint64_t sequence = 0; // its enable sequence
    Vec2 size;
};
static_assert(offsetof(KeptBounds, mode) < 64 && offsetof(KeptBounds, bounds) == 64, "a moving sprite's in one line");

// What the cameras' walk over a room that stands reads of a kept sprite renderer's box (KeptBounds), copied half a
// line to each, so that the walk reads half as many lines as the records fill: its transform's slot and version, its
// settings version, its layer, whether it moved, and its world box's least and largest x and y (as Bounds::Min and Max
// give them, which is all an orthographic view tests). Good while `known`: wherever the records are written or take
// other places, but for the walk itself, which writes both alike, the copies are forgotten, and the walk copies each
// again from its record as it meets it.
struct alignas(32) StandingBounds {
    std::uint32_t slot = 0, version = 0, settings = 0;
    std::uint8_t layer = 0;
    bool moving = false;
    bool known = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};
static_assert(sizeof(StandingBounds) == 32, "two to a line");

// A renderer that joined the live list (Renderer::Live) or left it. The last changes are kept, in the order they were
// counted (Renderer::LiveChanges), so that what follows the list can bring itself up to date without walking it.
struct LiveChange {
    Renderer* renderer = nullptr; // a renderer that left may have been freed since: never read through
    bool joined = false;
};
inline constexpr std::uint64_t LiveChangesKept = 64;
// The change counted n-th, from 0, for an n within the last LiveChangesKept (renderer.cpp).
const LiveChange& LiveChangeAt(std::uint64_t n);

// What a camera's last list showed of one renderer, with what it was drawn from: its place in the live renderers' kept
// order, what decides where it comes in the order, and where its triangles lie in the list. A quad whose renderer's
// settings version is the one it was drawn at is drawn as it was but for its place: what a frame reads of it then
// lies in the first line, and so does what the cameras' walk reads of an unflipped quad whose sprite moved (its
// corners in its object's space, which are those of its kept box then, and its transform), so that the walk reads no
// kept record of it.
struct alignas(64) KeptShown {
    std::uint32_t place = 0;
    std::uint32_t settings = 0; // the renderer's settings version when it was drawn
    std::uint32_t version = 0;  // its transform's, when its corners were worked out
    std::uint32_t firstVertex = 0;
    float z = 0;
    // A sprite drawn whole in one quad keeps its triangles while it stands, and has its corners transformed again when
    // it moves; anything else is built again each time, into the same room.
    bool quad = false;
    bool flipX = false, flipY = false;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0; // the quad's corners in its object's space, flipped as drawn
    const Transform* transform = nullptr; // a quad's renderer's
    // The drawing's own key values: its sorting layer and order, its world z, and when it is drawn in a block of its
    // own (a world canvas's widgets), the block's.
    std::int32_t layerId = 0;
    int order = 0;
    bool inBlock = false;
    std::int32_t blockLayerId = 0;
    int blockOrder = 0, blockPlace = 0;
    float blockZ = 0;
    std::uint64_t blockId = 0;
    std::uint32_t vertexCount = 0, firstIndex = 0, indexCount = 0;
    std::uint32_t batch = 0; // the batch its triangles are in
    // Of a widget drawn over the cameras, what its triangles in the list were built as (WidgetRenderer::KeptStamp),
    // 0 for what keeps nothing: while it builds as that, they are left as they are.
    std::uint64_t built = 0;
    const MaterialValues* overrides = nullptr;
    std::uint8_t maskInteraction = 0;
    RefBase picture, material;
    Color color;
};
static_assert(offsetof(KeptShown, transform) + sizeof(const Transform*) <= 64, "a moving quad's in one line");

// A camera's last list, with what it showed and what the list depended on beside the renderers themselves. While the
// view, the live renderers' kept order, the objects' layers, the draw structure, the pictures and the sorting groups
// the list shows stand, the next list of the same camera is the same list with what changed written over it: each
// renderer is still tested as the building tests it, a quad that moved has its corners transformed again and one
// whose colour changed its colour written, and anything else is built again into the room it had. The list is built
// afresh when anything would take another room or another place.
struct KeptView {
    ObjectId camera = 0;
    std::uint64_t usedAt = 0; // the drawing it was last used in, so that a camera gone gives its place up
    bool usable = false;      // an orthographic camera's list of renderers that can be kept
    Rect view;
    LayerMask layers;
    std::uint64_t order = 0, layerChanges = 0, structure = 0, pictures = 0;
    // The renderers' settings changes (Renderer::SettingsChangeCount) when it was last drawn; none counted yet.
    std::uint64_t settingsAt = ~std::uint64_t{0};
    // The count of the log of renderers written (Renderer::ReadSettingsLog) when it was last drawn; none read yet.
    std::uint64_t settingsLogAt = ~std::uint64_t{0};
    struct Group {
        const SortingGroup* group = nullptr;
        const Transform* transform = nullptr; // the group's
        std::int32_t layerId = 0;
        int order = 0;
        float z = 0;
        // Its transform's slot in the table of versions and its version when z was read: while the table shows that,
        // z stands, and the transform is not read.
        std::uint32_t slot = 0, version = 0;
    };
    std::vector<Group> groups;
    // The masks in view, with what their stencil was drawn from.
    struct Mask {
        const SpriteMask* mask = nullptr;
        std::uint32_t version = 0;
        RefBase sprite;
        float alphaCutoff = 0;
        bool customRange = false;
        std::int32_t frontLayerId = 0, backLayerId = 0;
        int frontOrder = 0, backOrder = 0;
        bool operator==(const Mask&) const = default;
    };
    std::vector<Mask> masks;
    std::vector<KeptShown> shown; // in the order of their places
    DrawList list;
    std::uint64_t writtenOver = 0; // how many of its lists were the last one written over
};

// The live renderers sorted by how they are drawn, once for all the views of one drawing: what cameras draw, the
// masks, and what overlay canvases draw in pixels over every camera's picture.
struct LiveRenderers {
    std::vector<Renderer*> drawnByCameras, masks, overlay;
    // What cameras draw and what the overlay draws, in the order they were last drawn in, back to front by the keys
    // of that time: a view finds them still in order as long as nothing that decides it changed, and needs no sort.
    // What cameras draw keeps its order as renderers join or leave (those that join come last, out of order); the
    // overlay's is kept while the renderers collected stay the same.
    std::vector<Renderer*> drawnSorted, overlaySorted;
    // What the cameras' drawing keeps of each of `drawnSorted`, place by place.
    std::vector<KeptBounds> drawnBounds;
    // And what the walk of a kept list reads of those that stand, place by place (StandingBounds).
    std::vector<StandingBounds> drawnStanding;
    // Forgets every copy of `drawnStanding`, made as many as the records.
    void ForgetStanding() { drawnStanding.assign(drawnBounds.size(), {}); }
    // Grows whenever a renderer takes another place in `drawnSorted`, or in `overlaySorted`, joins it or leaves it.
    std::uint64_t drawnOrderChanges = 0, overlayOrderChanges = 0;
    // What each of the last changes counted in `drawnOrderChanges` did to the places of `drawnSorted`: a renderer left
    // a place, or was put at one (at the end when it joined, before others when a view spliced it into its list), or
    // both when it moved; `anyhow` for any other change, after which no place is known to follow from the one before.
    // A view kept before a few such changes follows its renderers to their places, and takes out of its list those
    // that left, instead of building its list afresh.
    struct OrderEdit {
        static constexpr std::uint32_t None = ~0u;
        std::uint32_t left = None, put = None;
        bool anyhow = false;
    };
    static constexpr std::uint64_t OrderEditsKept = 16;
    // Counts a change in `drawnOrderChanges` and keeps what it did.
    void CountDrawnEdit(OrderEdit e) { drawnEdits_[drawnOrderChanges++ % OrderEditsKept] = e; }
    // The change counted n-th, from 0, for an n within the last OrderEditsKept.
    const OrderEdit& DrawnEditAt(std::uint64_t n) const { return drawnEdits_[n % OrderEditsKept]; }
    // The layers of what cameras draw, or more: a layer stays among them while no object's layer is set, though what
    // was on it left. A camera that draws none of them shows nothing, and its list is empty without a walk.
    LayerMask DrawnLayers();
    // The cameras' last lists, a few at most, and the overlay's.
    static constexpr std::size_t MostViews = 8;
    std::vector<KeptView> views;
    KeptView overlayView;
    // Of each of `overlaySorted`, while the overlay's kept list stands, a widget its walk found flattened, with the
    // slot and version it was flattened at (WidgetRenderer::FlattenedAt): while the table of versions shows that, the
    // walk passes over it without reading it.
    struct Flattened {
        std::uint32_t slot = 0, version = 0;
        bool known = false;
    };
    std::vector<Flattened> overlayFlattened;
    KeptView& ViewOf(const Camera& camera);
    // A kept list is written over from the log of renderers written since it was drawn while the log holds no more
    // than this many of them; else every renderer's settings' version is read.
    static constexpr std::size_t MostLogged = 32;
    // The place in `drawnSorted` of a renderer on the log of renderers written, `drawnSorted.size()` when it is not
    // there. What was found is kept for a few renderers at a time, by their address: a place while it holds the
    // renderer still, and that it was not there while `drawnOrderChanges` stands.
    std::size_t PlaceOfLogged(const Renderer* r);
    void Collect();
    // Brings the sets up to date when a renderer joined or left the live list, the draw structure changed or a canvas
    // changed its mode since, or when nothing was collected yet: a camera's handler that switches renderers on or off
    // is seen by the views after it, and a drawing whose renderers stand still walks none of them to sort them. A few
    // renderers joining or leaving are followed from the live list's changes; anything else collects again.
    void CollectIfChanged();

private:
    struct LoggedPlace {
        const Renderer* renderer = nullptr;
        std::uint32_t place = 0;
        bool absent = false;
        std::uint64_t orderAt = 0;
    };
    std::array<LoggedPlace, 64> loggedPlaces_{};
    void Follow(std::uint64_t changes);
    bool Leave(const Renderer* r, std::uint32_t& place);
    std::array<OrderEdit, OrderEditsKept> drawnEdits_{};
    void CarryDrawnOrder(bool joinedOrLeft);
    std::uint64_t liveChanges_ = 0, structure_ = 0, modes_ = 0;
    bool collected_ = false;
    LayerMask drawnLayers_;
    std::uint64_t drawnLayersAt_ = 0;
    bool drawnLayersKnown_ = false;
    std::vector<Renderer*> drawnBefore_, overlayBefore_; // as last collected
    void RoomToFollow();
    std::vector<Renderer*> byAddress_, joined_;
    bool standingInStep_ = false; // while following the changes: `drawnStanding` is as long as `drawnBounds`
};
// Asks the memory for what a walk of renderers will read of the renderers some places after `at`, so that the walk
// does not wait for each in turn (graphics.cpp).
void FetchAhead(std::span<Renderer* const> renderers, std::size_t at);
// Of the candidates, those the camera sees, into a list of the caller's (emptied first).
void VisibleTo(const Camera& camera, std::span<Renderer* const> candidates, std::vector<Renderer*>& out);

// Sorts renderers back to front: sorting groups, sorting layer, order, larger z first.
void SortBackToFront(std::vector<Renderer*>& renderers);
void BuildDrawList(std::span<Renderer* const> inOrder, std::span<Renderer* const> masks, Rect world, DrawList& out);
// The list of what a camera sees, back to front, the same as sorting the renderers it sees and building their list,
// from the live renderers' kept order, which it puts right when it finds it out of order, and from the camera's last
// list where it can. The list is the camera's, kept in `live` until its next drawing.
DrawList& BuildCameraList(const Camera& camera, LiveRenderers& live, std::span<Renderer* const> masks);
// The same for the overlay, over the target's pixels; null when the overlay draws nothing at all.
const DrawList* BuildOverlayList(LiveRenderers& live, Rect pixels);
// How many cameras' lists were drawn of renderers on their layers since the process started, how many of them were the
// last list written over, and how many renderers were spliced into or out of a list so written over: a renderer that
// came to show or stopped showing, while the others kept their places in the order.
struct KeptListCounts {
    std::uint64_t drawn = 0, writtenOver = 0, spliced = 0;
};
KeptListCounts CameraListCounts();
// Carries a list built in world space into a perspective camera's picture. A triangle reaching in front of the
// near plane is left out.
void ProjectForPerspective(const Camera& camera, DrawList& list);

} // namespace Mirrowen::Engine
