// The object utilities that touch drawing and physics: depth order, the pointer, bounds and socket placement.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/draggable.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/kept_bounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/object/component_changes.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/layers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Core {

namespace {

// Measures an object as if it stood free at scale 1: where it stands and turned as it is, its own scale 1, and
// everything below it as it is. The poses it would have are worked out rather than taken by freeing the object and
// putting it back, which would tell every cache of the hierarchy's shape that it changed, twice a frame for a thing
// being carried. What putting it back did to the object itself is still done: its local pose is taken again from the
// world pose it had, through its parent, to the same rounding, so that it stands where it always stood afterwards.
// An object that would wake when freed (active itself below an inactive parent) is freed for real, so that its
// renderers are found as they were.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class FreeAtUnitScale {
public:
    explicit FreeAtUnitScale(Engine::Transform& t)
        : t_(t), parent_(t.Parent()), scale_(t.LocalScale()), at_(t.Position()), turned_(t.Rotation()) {
        const Engine::SceneObject& o = t.Owner();
        moved_ = parent_ && o.ActiveSelf() && !o.ActiveInHierarchy();
        if (!moved_) {
            free_ = Engine::Mat4::TRS(at_, turned_, Vec3::One());
            return;
        }
        sibling_ = t.SiblingIndex();
        t_.SetParent(nullptr, true);
        t_.SetLocalScale({1, 1, 1});
    }
    ~FreeAtUnitScale() {
        if (moved_) {
            t_.SetParent(parent_, true);
            t_.SetLocalScale(scale_);
            t_.SetSiblingIndex(sibling_);
            return;
        }
        // Nothing of the object was changed for the measure, its scale neither; its local pose is set again only
        // where the rounding through its parent gives other bits, since a pose set tells every transform below it
        // that it moved.
        if (!parent_)
            return;
        if (const Vec3 p = parent_->InverseTransformPoint(at_); !SameBits(p, t_.LocalPosition()))
            t_.SetLocalPosition(p);
        if (const Engine::Quat q = parent_->Rotation().Inverse() * turned_; !SameBits(q, t_.LocalRotation()))
            t_.SetLocalRotation(q);
    }
    FreeAtUnitScale(const FreeAtUnitScale&) = delete;
    FreeAtUnitScale& operator=(const FreeAtUnitScale&) = delete;

    // Whether the object was freed for real, so that every transform's own world matrix holds.
    bool Moved() const { return moved_; }
    // The world matrix of the object itself while it stands free.
    const Engine::Mat4& Free() const { return free_; }
    // The world matrix of a transform while the object stands free, as the transform would work it out.
    Engine::Mat4 WorldOf(const Engine::Transform& x) const {
        if (moved_ || !x.IsChildOf(&t_))
            return x.LocalToWorld();
        if (&x == &t_)
            return free_;
        return WorldOf(*x.Parent()) * Engine::Mat4::TRS(x.LocalPosition(), x.LocalRotation(), x.LocalScale());
    }

private:
    Engine::Transform& t_;
    Engine::Transform* parent_;
    Vec3 scale_;
    Vec3 at_;
    Engine::Quat turned_;
    bool moved_ = false;
    Engine::Mat4 free_;
    int sibling_ = 0;
};

// The lower and upper corners of what a renderer draws, in its own space before flipping: its sprite's box, or, for a
// sliced or tiled picture, the size the renderer gives it.
std::pair<Engine::Vec2, Engine::Vec2> Unflipped(const Engine::SpriteRenderer& r, const Engine::Sprite& sprite) {
    if (r.DrawMode() == Engine::SpriteDrawMode::Simple) {
        const Engine::Bounds b = sprite.GetBounds();
        return {{b.Min().x, b.Min().y}, {b.Max().x, b.Max().y}};
    }
    const Engine::Vec2 size = r.Size(), pivot = sprite.Pivot();
    const Engine::Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    return {lo, {lo.x + size.x, lo.y + size.y}};
}

struct BoundsSum {
    float minX = std::numeric_limits<float>::infinity(), minY = std::numeric_limits<float>::infinity();
    float maxX = -std::numeric_limits<float>::infinity(), maxY = -std::numeric_limits<float>::infinity();

    // The renderer's own position always counts, even when its sprite lies away from it.
    void Add(const Engine::SpriteRenderer& r, const FreeAtUnitScale& free) { Add(r, free.WorldOf(r.GetTransform())); }
    void Add(const Engine::SpriteRenderer& r, const Engine::Mat4& world) {
        const Vec3 at = world.Translation();
        float x0 = at.x, x1 = at.x, y0 = at.y, y1 = at.y;
        const auto [lo, hi] = Unflipped(r, *r.GetSprite());
        for (const Engine::Vec2 v :
             {Engine::Vec2{lo.x, lo.y}, Engine::Vec2{hi.x, lo.y}, Engine::Vec2{hi.x, hi.y}, Engine::Vec2{lo.x, hi.y}}) {
            const Vec3 w = world.MultiplyPoint({r.FlipX() ? -v.x : v.x, r.FlipY() ? -v.y : v.y, 0});
            x0 = std::min(x0, w.x);
            x1 = std::max(x1, w.x);
            y0 = std::min(y0, w.y);
            y1 = std::max(y1, w.y);
        }
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    }
    // The same for a box already flipped as the renderer draws it (its sprite's lower and upper corners, each
    // negated on a flipped axis): its four corners taken to the world at once, each lane as MultiplyPoint works out
    // its corner, to the same bits, and gathered in the order Add takes them.
    void AddBox(const Engine::Mat4& world, float xa, float ya, float xb, float yb) {
        using Lanes = float __attribute__((vector_size(16)));
        const float* m = world.m;
        const Lanes xs = {xa, xb, xb, xa}, ys = {ya, ya, yb, yb}, zs = {0, 0, 0, 0};
        const Lanes wx = xs * m[0] + ys * m[4] + zs * m[8] + m[12];
        const Lanes wy = xs * m[1] + ys * m[5] + zs * m[9] + m[13];
        float x0 = m[12], x1 = m[12], y0 = m[13], y1 = m[13];
        for (int i = 0; i < 4; ++i) {
            x0 = std::min(x0, wx[i]);
            x1 = std::max(x1, wx[i]);
            y0 = std::min(y0, wy[i]);
            y1 = std::max(y1, wy[i]);
        }
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    }
    Rectangle Result() const {
        const float w = maxX - minX, h = maxY - minY;
        return Rectangle(minX + w / 2, minY + h / 2, w, h);
    }
};

// The layer whose renderers the bounds leave out, found once: the layers' names are fixed.
int IgnoreBoundsLayer() {
    static const int layer = Engine::NameToLayer("L_IGNOREBOUNDS");
    return layer;
}

bool LeftOutByLayer(const Engine::SpriteRenderer& r, int ignoreBounds) {
    const int layer = r.Owner().Layer();
    return layer == ignoreBounds || layer == 1 || !r.GetSprite();
}
bool LeftOutByLayer(const Engine::SpriteRenderer& r) {
    return LeftOutByLayer(r, IgnoreBoundsLayer());
}

// The pooled form's walk: the active tree in hierarchy order, as the component search finds it, each pose worked out
// from its parent's as the free object would have it.
struct OwnBoundsWalk {
    const FreeAtUnitScale& free;
    BoundsSum& sum;
    bool (*shouldIgnore)(const void*, Engine::SpriteRenderer&);
    bool (*leavesOut)(const void*, const Engine::SceneObject&);
    const void* context;
    int ignoreBounds = IgnoreBoundsLayer();
    bool found = false;

    void Visit(const Engine::SceneObject& o, const Engine::Mat4& world) {
        if (!o.ActiveInHierarchy() || (leavesOut && leavesOut(context, o)))
            return;
        for (Engine::Component* c : o.Components())
            if (auto* r = Engine::ComponentAs<Engine::SpriteRenderer>(c); r && !c->IsDestroyed()) {
                found = true;
                if (!LeftOutByLayer(*r, ignoreBounds) && !(shouldIgnore && shouldIgnore(context, *r))) {
                    if (free.Moved())
                        sum.Add(*r, r->GetTransform().LocalToWorld());
                    else
                        sum.Add(*r, world);
                }
            }
        for (const Engine::Transform* child : o.GetTransform().Children()) {
            if (!child->Owner().ActiveInHierarchy())
                continue;
            if (free.Moved())
                Visit(child->Owner(), world);
            else
                Visit(child->Owner(),
                      world * Engine::Mat4::TRS(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
        }
    }
};

// The pooled form's walk as it was last found for one component: the objects it visits, the objects it passed over
// for being inactive, and the sprite renderers found, in the walk's order, each with the place of its object among
// the posed ones: those with a renderer at or below them, each with the place of its parent. The pointers are read
// only while the engine's counts of hierarchy changes and of components stand as they stood when the walk was found:
// no object of the tree can have left it, been destroyed or lost a component meanwhile without one of them growing.
// Nor can an object's activity in its hierarchy change without that or the count of own active flags growing; that
// one grows whenever anything anywhere is switched on or off (a light that blinks), so then the walk stands if every
// object it visited is still active and every one it passed over still inactive.
struct KeptWalk {
    struct Node {
        const Engine::Transform* transform;
        int parent; // -1 for the measured object
    };
    // In 40 bytes: a measure reads every one.
    struct Drawn {
        Engine::SpriteRenderer* renderer;
        int node;
        std::int8_t layer = 0; // its object's, as read at the count of layer changes below
        // Its sprite as last read, good while the renderer shows the same one flipped alike and no asset was destroyed
        // nor any sprite moved since (the counts below): whether it lived, and its box flipped as drawn.
        bool known : 1 = false, shown : 1 = false, flipX : 1 = false, flipY : 1 = false;
        Engine::RefBase picture;
        float xa = 0, ya = 0, xb = 0, yb = 0;
    };
    static_assert(sizeof(Drawn) == 40);
    Ref<Engine::Component> of;
    bool (*leavesOut)(const void*, const Engine::SceneObject&) = nullptr;
    const void* context = nullptr;
    std::uint64_t hierarchy = 0, components = 0;
    mutable std::uint64_t active = 0;
    std::uint64_t used = 0;
    std::uint64_t layers = ~std::uint64_t{0}; // the count of layer changes the renderers' layers were read at
    // The counts of assets destroyed and of sprites moved the renderers' sprites were read at.
    std::uint64_t assets = ~std::uint64_t{0}, spriteMoves = ~std::uint64_t{0};
    bool found = false;
    std::vector<const Engine::SceneObject*> awake, asleep;
    std::vector<int> parents; // of each visited object, by its place among them
    std::vector<Node> nodes;
    std::vector<Drawn> drawn;
    std::vector<Engine::Mat4> worlds;

    bool Holds(const Engine::Component& c, bool (*l)(const void*, const Engine::SceneObject&), const void* x) const {
        return of.Get() == &c && leavesOut == l && context == x;
    }
    bool Current() const {
        if (hierarchy != Engine::Transform::HierarchyChangeCount() || components != Engine::ComponentChangeCount())
            return false;
        if (const std::uint64_t now = Engine::SceneObject::ActiveSelfChangeCount(); active != now) {
            for (const Engine::SceneObject* o : awake)
                if (!o->ActiveInHierarchy())
                    return false;
            for (const Engine::SceneObject* o : asleep)
                if (o->ActiveInHierarchy())
                    return false;
            active = now;
        }
        return true;
    }
    void Find(Engine::Component& c, bool (*l)(const void*, const Engine::SceneObject&), const void* x) {
        of = Ref<Engine::Component>(&c);
        leavesOut = l;
        context = x;
        hierarchy = Engine::Transform::HierarchyChangeCount();
        components = Engine::ComponentChangeCount();
        active = Engine::SceneObject::ActiveSelfChangeCount();
        found = false;
        layers = ~std::uint64_t{0};
        assets = spriteMoves = ~std::uint64_t{0};
        awake.clear();
        asleep.clear();
        parents.clear();
        drawn.clear();
        Visit(c.Owner(), -1);
        // Only the objects with a renderer at or below them are posed; a parent comes before its children.
        std::vector<int>& place = scratch;
        place.assign(awake.size(), -1);
        for (const Drawn& d : drawn)
            for (int i = d.node; i >= 0 && place[static_cast<std::size_t>(i)] == -1;
                 i = parents[static_cast<std::size_t>(i)])
                place[static_cast<std::size_t>(i)] = 0;
        nodes.clear();
        for (std::size_t i = 0; i < awake.size(); ++i)
            if (place[i] == 0) {
                place[i] = static_cast<int>(nodes.size());
                const int parent = parents[i];
                nodes.push_back({&awake[i]->GetTransform(), parent < 0 ? -1 : place[static_cast<std::size_t>(parent)]});
            }
        for (Drawn& d : drawn)
            d.node = place[static_cast<std::size_t>(d.node)];
        worlds.resize(nodes.size());
    }
    // As OwnBoundsWalk visits.
    void Visit(const Engine::SceneObject& o, int parent) {
        if (!o.ActiveInHierarchy()) {
            asleep.push_back(&o);
            return;
        }
        if (leavesOut && leavesOut(context, o))
            return;
        const int at = static_cast<int>(awake.size());
        awake.push_back(&o);
        parents.push_back(parent);
        for (Engine::Component* c : o.Components())
            if (auto* r = Engine::ComponentAs<Engine::SpriteRenderer>(c); r && !c->IsDestroyed()) {
                found = true;
                drawn.push_back({r, at});
            }
        for (const Engine::Transform* child : o.GetTransform().Children())
            Visit(child->Owner(), at);
    }

private:
    std::vector<int> scratch;
};

std::array<KeptWalk, 8> keptWalks;
std::uint64_t keptWalkUses = 0;

KeptWalk& KeptWalkOf(Engine::Component& c, bool (*leavesOut)(const void*, const Engine::SceneObject&),
                     const void* context) {
    KeptWalk* oldest = &keptWalks[0];
    KeptWalk* kept = nullptr;
    for (KeptWalk& w : keptWalks) {
        if (w.Holds(c, leavesOut, context)) {
            kept = &w;
            break;
        }
        if (w.used < oldest->used)
            oldest = &w;
    }
    if (!kept) {
        kept = oldest;
        kept->Find(c, leavesOut, context);
    } else if (!kept->Current()) {
        kept->Find(c, leavesOut, context);
    }
    kept->used = ++keptWalkUses;
    return *kept;
}

// The pooled form measured without anything kept: the custom renderer alone, or the tree walked as it stands.
Rectangle MeasureAsItStands(Engine::Component& c, const FreeAtUnitScale& free, Engine::SpriteRenderer* custom,
                            bool (*shouldIgnore)(const void*, Engine::SpriteRenderer&), const void* context,
                            bool (*leavesOut)(const void*, const Engine::SceneObject&)) {
    BoundsSum sum;
    if (custom) {
        // A renderer with no picture covers nothing, like a filtered set.
        if (custom->GetSprite())
            sum.Add(*custom, free);
        return sum.Result();
    }
    OwnBoundsWalk walk{free, sum, shouldIgnore, leavesOut, context};
    walk.Visit(c.Owner(), free.Moved() ? c.GetTransform().LocalToWorld() : free.Free());
    return walk.found ? sum.Result() : Rectangle{};
}

} // namespace

Rectangle KeptBoundsFromRenderers(Engine::Component& c, Engine::SpriteRenderer* custom,
                                  bool (*shouldIgnore)(const void*, Engine::SpriteRenderer&), const void* context,
                                  bool (*leavesOut)(const void*, const Engine::SceneObject&)) {
    FreeAtUnitScale free(c.GetTransform());
    if (custom || free.Moved()) // the tree was changed for the measure: walked as it stands
        return MeasureAsItStands(c, free, custom, shouldIgnore, context, leavesOut);
    BoundsSum sum;
    KeptWalk& walk = KeptWalkOf(c, leavesOut, context);
    if (!walk.found)
        return {};
    // The transforms, renderers, their objects and sprites lie apart in memory, and a carried thing's often out of
    // the caches: asked for some places ahead, their reads overlap instead of each waiting on memory in turn.
    constexpr std::size_t Ahead = 4;
    const auto fetch = [](const void* at, std::size_t from, std::size_t to) {
        for (std::size_t offset = from & ~std::size_t{63}; offset < to; offset += 64)
            __builtin_prefetch(static_cast<const char*>(at) + offset);
    };
    // Each pose from its parent's, as the walk works them out.
    const std::size_t n = walk.nodes.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + Ahead < n)
            fetch(walk.nodes[i + Ahead].transform, sizeof(Engine::Component), sizeof(Engine::Component) + 64);
        const KeptWalk::Node& node = walk.nodes[i];
        if (node.parent < 0) {
            walk.worlds[i] = free.Free();
        } else {
            const Engine::Transform& t = *node.transform;
            walk.worlds[i] = walk.worlds[static_cast<std::size_t>(node.parent)] *
                             Engine::Mat4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        }
    }
    const int ignoreBounds = IgnoreBoundsLayer();
    const std::size_t m = walk.drawn.size();
    // The renderers' objects' layers, kept with the walk: read again once a layer has been set anywhere since, so
    // that a measure reads the renderers and their sprites and leaves their objects unread.
    if (const std::uint64_t layers = Engine::SceneObject::LayerChangeCount(); walk.layers != layers) {
        for (KeptWalk::Drawn& d : walk.drawn)
            d.layer = static_cast<std::int8_t>(d.renderer->Owner().Layer());
        walk.layers = layers;
    }
    // The renderers' sprites, kept with the walk as well: while no asset is destroyed and no sprite moved, the same
    // reference on a renderer is the same live sprite with the same box, so that a measure reads of each renderer the
    // line that tells its sprite and flips, and leaves the table of objects and the sprites unread.
    if (const std::uint64_t assets = Engine::World::AssetsDestroyed(), moves = Engine::Sprite::Moves();
        walk.assets != assets || walk.spriteMoves != moves) {
        for (KeptWalk::Drawn& d : walk.drawn)
            d.known = false;
        walk.assets = assets;
        walk.spriteMoves = moves;
    }
    for (std::size_t i = 0; i < m; ++i) {
        if (i + 2 * Ahead < m) // its own settings at its end, where its sprite is told
            fetch(walk.drawn[i + 2 * Ahead].renderer, sizeof(Engine::SpriteRenderer) - 96,
                  sizeof(Engine::SpriteRenderer));
        KeptWalk::Drawn& d = walk.drawn[i];
        Engine::SpriteRenderer& r = *d.renderer;
        // A sliced or tiled picture's size is the renderer's own: its box is read afresh each time, and is not known.
        if (const Engine::RefBase picture = r.GetSprite();
            !d.known || !(picture == d.picture) || r.FlipX() != d.flipX || r.FlipY() != d.flipY) {
            d.known = r.DrawMode() == Engine::SpriteDrawMode::Simple;
            d.picture = picture;
            d.flipX = r.FlipX();
            d.flipY = r.FlipY();
            const Engine::Sprite* sprite = r.SpriteNow();
            d.shown = sprite != nullptr;
            if (sprite) {
                const auto [lo, hi] = Unflipped(r, *sprite);
                d.xa = d.flipX ? -lo.x : lo.x;
                d.xb = d.flipX ? -hi.x : hi.x;
                d.ya = d.flipY ? -lo.y : lo.y;
                d.yb = d.flipY ? -hi.y : hi.y;
            }
        }
        // As LeftOutByLayer tells, from the kept layer and sprite.
        if (!(d.layer == ignoreBounds || d.layer == 1 || !d.shown) && !(shouldIgnore && shouldIgnore(context, r)))
            sum.AddBox(walk.worlds[static_cast<std::size_t>(d.node)], d.xa, d.ya, d.xb, d.yb);
    }
    return sum.Result();
}

int MWUtilities::GetOrderByY(float y) {
    if (y < 0)
        return 31000;
    const Ref<MWCameraBounds> bounds = MWCameraBounds::Instance();
    Engine::Camera* camera = bounds ? bounds->GameCamera() : Engine::Camera::Main().Get();
    if (!camera)
        throw Engine::MissingReference("no game camera to sort by");
    const float s = camera->orthographicSize;
    const float v = (1.0f - (y + 0.001f) / (s + s)) * 31000.0f;
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

void MWUtilities::QuickSort(Engine::SortingGroup* group, int order) {
    if (!group)
        return;
    group->SetSortingLayerName("S_INTERACTIVE");
    group->SetSortingOrder(order);
}

Engine::Vec2 MWUtilities::PointerWorldPosition() {
    const Engine::Vec2 screen = Engine::Input::MousePosition();
    const Vec3 w = (*Engine::Camera::Main()).ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

Rectangle MWUtilities::CalculateBoundsFromRenderers(Engine::SceneObject& o, Engine::SpriteRenderer* custom,
                                                    const std::function<bool(Engine::SpriteRenderer&)>& shouldIgnore) {
    // The renderers of the active part of the tree, in the tree's order, walked where they are: none is collected.
    const auto eachRenderer = [&o](auto&& f) {
        o.VisitTree<Engine::SpriteRenderer>([&f](const Engine::SceneObject& s) {
            if (!s.ActiveInHierarchy())
                return false;
            s.EachComponent<Engine::SpriteRenderer>(f);
            return true;
        });
    };
    bool any = false;
    eachRenderer([&any](Engine::SpriteRenderer&) { any = true; });
    if (!any)
        return {};
    FreeAtUnitScale free(o.GetTransform());
    BoundsSum sum;
    if (custom) {
        // A renderer with no picture covers nothing, like a filtered set.
        if (custom->GetSprite())
            sum.Add(*custom, free);
        return sum.Result();
    }
    eachRenderer([&](Engine::SpriteRenderer& r) {
        if (LeftOutByLayer(r) || r.Owner().CompareTag("IgnoreBounds") || !r.Enabled() ||
            (shouldIgnore && shouldIgnore(r)))
            return;
        sum.Add(r, free);
    });
    return sum.Result();
}

Rectangle MWUtilities::CalculateBoundsFromRenderers(Engine::Component& c, Engine::SpriteRenderer* custom,
                                                    bool (*shouldIgnore)(const void*, Engine::SpriteRenderer&),
                                                    const void* context,
                                                    bool (*leavesOut)(const void*, const Engine::SceneObject&)) {
    const FreeAtUnitScale free(c.GetTransform());
    return MeasureAsItStands(c, free, custom, shouldIgnore, context, leavesOut);
}

Engine::Mesh* MWUtilities::SpriteToMesh(const Engine::Sprite& sprite) {
    Engine::Mesh* mesh = Engine::Mesh::Create();
    const Engine::Bounds b = sprite.GetBounds();
    const Vec3 lo = b.Min(), hi = b.Max();
    const Engine::Vec2 uv0 = sprite.UvMin(), uv1 = sprite.UvMax();
    mesh->vertices = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    mesh->uv = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}

void MWUtilities::SocketTagTransform(ISocketReceiver* socket, IDraggable* draggable, bool disableDragCollider) {
    if (!socket || !draggable)
        return;
    MWBehaviour& d = draggable->AsBehaviour();
    const std::optional<MWSocketTag> tag = draggable->ContainsSocketTag(socket->SocketTag());
    if (!tag)
        Engine::Log(Engine::LogLevel::Info,
                    "Something gone horribly wrong with MWUtilities.SocketTagTransform(socket, draggable) on " +
                        d.Owner().Name(),
                    &d.Owner());
    const Ref<MWPhysics> physics = draggable->Physics();
    if (disableDragCollider && physics)
        if (const Ref<Engine::Collider2D> drag = physics->DraggableCollider())
            drag->SetEnabled(false);
    if (!tag)
        return;
    float ox = tag->offset.x, oy = tag->offset.y;
    if (socket->AnchorFromBase() && physics)
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider()) {
            const Engine::Bounds b = support->GetBounds();
            oy += d.WorldPositionY() - (b.center.y - b.extents.y);
        }
    d.SetLocalPosition({socket->AnchorX() ? ox : d.LocalPositionX(), socket->AnchorY() ? oy : d.LocalPositionY()});
    d.SetLocalRotation(tag->rotate);
    if (const Ref<MWSprites> sprites = draggable->Sprites())
        sprites->SetMirror(tag->flipping);
}

} // namespace Mirrowen::Core
