#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include "engine/object/scene_object.hpp"
#include "engine/physics/box2d/physics_world_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Engine {
namespace {

struct Settings {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    bool autoSimulation = true;
} settings;

// Beyond this an endless cast is cut: farther than anything in a room.
constexpr float LongestCast = 100000;
const b2Transform noTurn{b2Vec2_zero, b2Rot(0)};

ColliderRecord* FixtureRecord(const b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

PhysicsWorld2D* Ready() {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    if (w)
        w->Sync();
    return w;
}

bool Passes(ColliderRecord& c, LayerMask mask) {
    return mask.Has(c.Layer()) && (settings.queriesHitTriggers || !c.collider->IsTrigger());
}

// A list for one query, taken from a pool of this thread and given back emptied at the end of the scope: steady
// queries reuse the memory, and a query made inside another gets a list of its own.
template <class T>
class Scratch {
public:
    Scratch() {
        if (std::vector<std::vector<T>>& pool = Pool(); !pool.empty()) {
            list_ = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~Scratch() {
        list_.clear();
        Pool().push_back(std::move(list_));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Pool() {
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
    std::vector<T> list_;
};

struct Gather final : b2QueryCallback {
    Scratch<b2Fixture*> kept;
    std::vector<b2Fixture*>& found = *kept;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

b2AABB Box(const Aabb2& b) {
    return {ToB2(b.min), ToB2(b.max)};
}

// A piece as a proxy for the distance test, which needs only its points and exact radius: they are copied beside it,
// and no shape is built.
struct PieceProxy {
    b2DistanceProxy proxy;
    explicit PieceProxy(const ShapePiece& p) {
        const int count = p.kind == ShapePiece::Kind::Circle    ? 1
                          : p.kind == ShapePiece::Kind::Segment ? 2
                                                                : std::clamp(p.count, 0, 8);
        for (int i = 0; i < count; ++i)
            points_[static_cast<std::size_t>(i)] = ToB2(p.points[static_cast<std::size_t>(i)]);
        proxy.m_vertices = points_.data();
        proxy.m_count = count;
        proxy.m_radius = p.radius;
    }
    PieceProxy(const PieceProxy&) = delete; // the proxy points into its own copy
    PieceProxy& operator=(const PieceProxy&) = delete;

private:
    std::array<b2Vec2, 8> points_;
};

// The proxy of a fixture's piece, and its transform.
struct FixtureProxy : PieceProxy {
    b2Transform xf;
    FixtureProxy(const PhysicsWorld2D& w, const b2Fixture* f)
        : PieceProxy(*w.PieceOf(f)), xf(f->GetBody()->GetTransform()) {}
};

float PieceDistance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b, const b2Transform& xb,
                    Vec2* pa = nullptr, Vec2* pb = nullptr, bool withRadii = true) {
    b2DistanceInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = withRadii;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    if (pa)
        *pa = FromB2(out.pointA);
    if (pb)
        *pb = FromB2(out.pointB);
    return out.distance;
}

constexpr float Touching = 1e-5f;

// A convex polygon's edges, to settle whether another convex piece overlaps it without measuring the distance, by a
// margin far above the rounding of either test: a piece that has a point of its core (a corner, or the average of the
// corners, which lies in it) inside every edge by the margin overlaps the polygon, and one whose core lies wholly
// beyond an edge, farther than the two radii and the margin, is clear of it. Any other is left to the distance test.
class Edges {
public:
    static constexpr float Margin = 1e-4f;

    // A polygon of three to eight corners in its own frame; any other, or a degenerate one, settles nothing.
    void Set(const b2Vec2* corners, int count) {
        count_ = 0;
        if (count < 3 || count > static_cast<int>(edges_.size()))
            return;
        const auto corner = [&](int i) { return corners[i % count]; };
        float twiceArea = 0;
        for (int i = 0; i < count; ++i)
            twiceArea += b2Cross(corner(i), corner(i + 1));
        if (!std::isfinite(twiceArea) || twiceArea == 0)
            return;
        const float turn = twiceArea > 0 ? 1.f : -1.f; // anticlockwise, or mirrored
        for (int i = 0; i < count; ++i) {
            const b2Vec2 along = turn * (corner(i + 1) - corner(i));
            const float lengthSquared = along.LengthSquared();
            if (!(lengthSquared > 0) || !std::isfinite(lengthSquared))
                return;
            edges_[static_cast<std::size_t>(i)] = {corner(i), along, lengthSquared};
        }
        count_ = count;
    }
    bool Empty() const { return count_ == 0; }
    // Whether the point, in the polygon's frame, lies inside every edge by the margin.
    bool Holds(b2Vec2 at) const {
        for (int i = 0; i < count_; ++i) {
            const Edge& e = edges_[static_cast<std::size_t>(i)];
            // The cross product is the distance inside times the edge's length.
            const float inside = b2Cross(e.along, at - e.from);
            if (!(inside > 0 && inside * inside > Margin * Margin * e.lengthSquared)) // NaN included
                return false;
        }
        return count_ > 0;
    }
    // Whether the points, each mapped into the polygon's frame, all lie beyond one of its edges, farther than the
    // reach from its line.
    template <class Map>
    bool Parts(const b2Vec2* points, int count, Map&& map, float reach) const {
        if (!(reach > 0) || count < 1)
            return false;
        std::array<b2Vec2, 8> at;
        for (int j = 0; j < count; ++j)
            at[static_cast<std::size_t>(j)] = map(points[j]);
        for (int i = 0; i < count_; ++i) {
            const Edge& e = edges_[static_cast<std::size_t>(i)];
            const float clear = reach * reach * e.lengthSquared;
            bool beyond = true;
            for (int j = 0; j < count && beyond; ++j) {
                const float outside = b2Cross(at[static_cast<std::size_t>(j)] - e.from, e.along);
                beyond = outside > 0 && outside * outside > clear; // NaN included
            }
            if (beyond)
                return true;
        }
        return false;
    }

private:
    struct Edge {
        b2Vec2 from, along;
        float lengthSquared = 0;
    };
    std::array<Edge, 8> edges_{};
    int count_ = 0;
};

// A query's piece, in the world, and what settles a fixture against it before any distance is measured.
class QueryPiece : public PieceProxy {
public:
    explicit QueryPiece(const ShapePiece& p) : PieceProxy(p) {
        const int n = proxy.m_count;
        if (n < 1 || n > 8)
            return;
        b2Vec2 sum(0, 0);
        for (int i = 0; i < n; ++i)
            sum += proxy.m_vertices[i];
        core_[0] = (1.f / static_cast<float>(n)) * sum;
        coreCount_ = 1;
        for (int i = 0; n > 1 && i < n; ++i)
            core_[static_cast<std::size_t>(coreCount_++)] = proxy.m_vertices[i];
        if (p.kind == ShapePiece::Kind::Polygon)
            edges_.Set(proxy.m_vertices, n);
    }

    // Whether the fixture's piece, where it stands, surely overlaps this one (1) or is surely clear of it (0); -1
    // when only the distance tells.
    int Settle(const b2DistanceProxy& piece, const b2Transform& xf) const {
        const int n = piece.m_count;
        if (n < 1 || n > 8 || coreCount_ == 0)
            return -1;
        const float overlapReach = piece.m_radius + proxy.m_radius - Edges::Margin;
        const float clearReach = piece.m_radius + proxy.m_radius + Edges::Margin;
        const auto toWorld = [&](b2Vec2 v) { return b2Mul(xf, v); };
        // The fixture's core against this polygon's edges.
        if (!edges_.Empty()) {
            b2Vec2 sum(0, 0);
            for (int i = 0; i < n; ++i)
                sum += piece.m_vertices[i];
            if (edges_.Holds(toWorld((1.f / static_cast<float>(n)) * sum)))
                return 1;
            for (int i = 0; n > 1 && i < n; ++i)
                if (edges_.Holds(toWorld(piece.m_vertices[i])))
                    return 1;
            if (edges_.Parts(piece.m_vertices, n, toWorld, clearReach))
                return 0;
        }
        // This piece's core against the fixture's: its centre's reach, or its polygon's edges.
        if (n == 1) {
            const b2Vec2 centre = toWorld(piece.m_vertices[0]);
            for (int i = 0; overlapReach > 0 && i < coreCount_; ++i)
                if (b2DistanceSquared(centre, core_[static_cast<std::size_t>(i)]) < overlapReach * overlapReach)
                    return 1;
            if (coreCount_ == 1 && b2DistanceSquared(centre, core_[0]) > clearReach * clearReach)
                return 0;
            return -1;
        }
        if (n < 3)
            return -1;
        Edges fixture;
        fixture.Set(piece.m_vertices, n);
        if (fixture.Empty())
            return -1;
        const auto toFixture = [&](b2Vec2 v) { return b2MulT(xf, v); };
        for (int i = 0; i < coreCount_; ++i)
            if (fixture.Holds(toFixture(core_[static_cast<std::size_t>(i)])))
                return 1;
        // Its corners alone, or its centre when it has but one.
        const int first = coreCount_ > 1 ? 1 : 0;
        if (fixture.Parts(core_.data() + first, coreCount_ - first, toFixture, clearReach))
            return 0;
        return -1;
    }

private:
    Edges edges_;
    std::array<b2Vec2, 9> core_{}; // the average of its corners, then the corners
    int coreCount_ = 0;
};

// What the tree holds whose boxes meet the given box, among others: from the kept walk while the world stands as it
// was and its box holds this one, or else from a walk of the tree, then kept. A walk is Box2D's own, and the fixtures
// whose boxes in the tree meet the given box are those it would find (in another order, which no answer depends on).
const std::vector<KeptWalk::Found>& Walk(PhysicsWorld2D& w, const b2AABB& box) {
    KeptWalk& walk = w.keptWalk;
    const QueryState now = w.QueryStateNow();
    if (walk.kept && walk.state == now && walk.box.Contains(box))
        return walk.found;
    walk.kept = false;
    walk.found.clear();
    struct Tree {
        const b2BroadPhase& phase;
        std::vector<KeptWalk::Found>& found;
        bool QueryCallback(int proxy) {
            found.push_back({static_cast<b2FixtureProxy*>(phase.GetUserData(proxy))->fixture, phase.GetFatAABB(proxy)});
            return true;
        }
    } tree{w.world.GetContactManager().m_broadPhase, walk.found};
    tree.phase.Query(&tree, box);
    walk.state = now;
    walk.box = box;
    walk.kept = true;
    return walk.found;
}

// Colliders whose fixtures overlap any of the given world pieces, sorted by id.
int OverlapPieces(std::span<const ShapePiece> pieces, std::span<Ref<Collider2D>> out, LayerMask mask,
                  const Collider2D* except) {
    PhysicsWorld2D* w = Ready();
    if (!w || pieces.empty())
        return 0;
    const b2AABB bounds = Box(PiecesBounds(pieces));
    const std::vector<KeptWalk::Found>& found = Walk(*w, bounds);
    Scratch<ColliderRecord*> kept;
    std::vector<ColliderRecord*>& hits = *kept;
    for (const ShapePiece& p : pieces) {
        // The piece's own box, widened by what still counts as touching: a fixture whose box (which holds its exact
        // shape) lies clear of it is settled before its record is looked at or any distance measured.
        b2AABB box = Box(PiecesBounds({&p, 1}));
        box.lowerBound -= b2Vec2(2 * Touching, 2 * Touching);
        box.upperBound += b2Vec2(2 * Touching, 2 * Touching);
        // Most fixtures that pass the box lie well inside the piece or well around it (a carried thing over a
        // figure's regions, a point under a finger over a region), or well beyond one edge: those are settled on
        // their corners, without measuring the distance.
        const QueryPiece query(p);
        for (const KeptWalk::Found& met : found) {
            b2Fixture* f = met.fixture;
            if (!b2TestOverlap(met.box, bounds) || !b2TestOverlap(box, f->GetAABB(0)))
                continue;
            ColliderRecord* c = FixtureRecord(f);
            if (c->collider == except || !Passes(*c, mask) || std::find(hits.begin(), hits.end(), c) != hits.end())
                continue;
            FixtureProxy fp(*w, f);
            const int settled = query.Settle(fp.proxy, fp.xf);
            if (settled == 1 || (settled < 0 && PieceDistance(query.proxy, noTurn, fp.proxy, fp.xf) < Touching))
                hits.push_back(c);
        }
    }
    std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->id < b->id; });
    const std::size_t n = std::min({hits.size(), out.size(), std::size_t{Physics2D::MaxHits}});
    for (std::size_t i = 0; i < n; ++i)
        out[i] = hits[i]->ref;
    return static_cast<int>(n);
}

template <class F>
Ref<Collider2D> First(F&& query) {
    Ref<Collider2D> one[1];
    return query(std::span<Ref<Collider2D>>(one)) ? one[0] : Ref<Collider2D>{};
}

ShapePiece CirclePiece(Vec2 c, float r) {
    ShapePiece p;
    p.kind = ShapePiece::Kind::Circle;
    p.points[0] = c;
    p.count = 1;
    p.radius = std::max(r, 0.f);
    return p;
}

bool BoxPiece(Vec2 c, Vec2 size, float angle, ShapePiece& out) {
    PieceBuffer v;
    if (!BoxPieces({}, size, 0, Affine2::Pose(c, angle * Deg2Rad), *v))
        return false;
    out = v->front();
    return true;
}

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->Id() < b.collider->Id();
    });
}

int Copy(std::vector<RaycastHit2D>& hits, std::span<RaycastHit2D> out) {
    SortHits(hits);
    const std::size_t n = std::min({hits.size(), out.size(), std::size_t{Physics2D::MaxHits}});
    std::copy_n(hits.begin(), n, out.begin());
    return static_cast<int>(n);
}

// Keeps one hit per collider, the nearest.
void Keep(std::vector<RaycastHit2D>& hits, const RaycastHit2D& h) {
    for (RaycastHit2D& o : hits)
        if (o.collider == h.collider) {
            if (h.distance < o.distance)
                o = h;
            return;
        }
    hits.push_back(h);
}

// A zero cast: what holds the start point (or overlaps the start shape), at distance 0.
void ZeroCast(std::span<const ShapePiece> shape, Vec2 origin, LayerMask mask, std::vector<RaycastHit2D>& hits) {
    Ref<Collider2D> found[Physics2D::MaxHits];
    const int n = OverlapPieces(shape, found, mask, nullptr);
    for (int i = 0; i < n; ++i) {
        RaycastHit2D h;
        h.collider = found[i];
        h.point = origin;
        h.centroid = origin;
        hits.push_back(h);
    }
}

void Ray(Vec2 origin, Vec2 dir, float distance, LayerMask mask, std::vector<RaycastHit2D>& hits) {
    PhysicsWorld2D* w = Ready();
    if (!w || !origin.IsFinite() || !dir.IsFinite() || std::isnan(distance))
        return;
    const float len = dir.Magnitude();
    if (len < 1e-12f || distance <= 0) {
        const ShapePiece p = CirclePiece(origin, 0);
        ZeroCast({&p, 1}, origin, mask, hits);
        return;
    }
    dir = dir / len;
    const float reach = std::min(distance, LongestCast);
    struct Cast final : b2RayCastCallback {
        Scratch<std::pair<b2Fixture*, float>> kept;
        std::vector<std::pair<b2Fixture*, float>>& found = *kept;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            found.emplace_back(f, fraction);
            return 1;
        }
    } cast;
    const Vec2 end = origin + dir * reach;
    w->world.RayCast(&cast, ToB2(origin), ToB2(end));
    for (auto [f, fraction] : cast.found) {
        ColliderRecord* c = FixtureRecord(f);
        if (!Passes(*c, mask))
            continue;
        // Again from just before the hit, for a point as exact as a short ray gives.
        const Vec2 near = origin + dir * std::max(0.f, fraction * reach - 1);
        b2RayCastInput in{ToB2(near), ToB2(near + dir * (fraction * reach - Distance(near, origin) + 1)), 1};
        b2RayCastOutput o;
        float d = fraction * reach;
        Vec2 normal;
        if (f->RayCast(&o, in, 0)) {
            d = Distance(near, origin) + o.fraction * Distance(FromB2(in.p1), FromB2(in.p2));
            normal = FromB2(o.normal);
        }
        RaycastHit2D h;
        h.collider = c->ref;
        h.distance = d;
        h.point = origin + dir * d;
        h.centroid = h.point;
        h.normal = normal;
        h.fraction = distance > 0 && std::isfinite(distance) ? d / distance : 0;
        Keep(hits, h);
    }
    if (settings.queriesStartInColliders) {
        Gather g;
        w->world.QueryAABB(&g, b2AABB{ToB2(origin), ToB2(origin)});
        for (b2Fixture* f : g.found) {
            ColliderRecord* c = FixtureRecord(f);
            if (!Passes(*c, mask) || !f->TestPoint(ToB2(origin)))
                continue;
            RaycastHit2D h;
            h.collider = c->ref;
            h.point = h.centroid = origin;
            h.normal = -dir;
            Keep(hits, h);
        }
    }
}

void ShapeCast(const ShapePiece& shape, Vec2 origin, Vec2 dir, float distance, LayerMask mask,
               std::vector<RaycastHit2D>& hits) {
    PhysicsWorld2D* w = Ready();
    if (!w || !dir.IsFinite() || std::isnan(distance))
        return;
    const float len = dir.Magnitude();
    if (len < 1e-12f || distance <= 0) {
        ZeroCast({&shape, 1}, origin, mask, hits);
        return;
    }
    dir = dir / len;
    const float reach = std::min(distance, LongestCast);
    const PieceProxy query(shape);
    const b2DistanceProxy& qp = query.proxy;
    Aabb2 swept = PiecesBounds({&shape, 1});
    swept.Add(swept.min + dir * reach, 0);
    swept.Add(swept.max + dir * reach, 0);
    Gather g;
    w->world.QueryAABB(&g, Box(swept));
    for (b2Fixture* f : g.found) {
        ColliderRecord* c = FixtureRecord(f);
        if (!Passes(*c, mask))
            continue;
        FixtureProxy fp(*w, f);
        RaycastHit2D h;
        h.collider = c->ref;
        if (PieceDistance(qp, noTurn, fp.proxy, fp.xf) < Touching) {
            if (!settings.queriesStartInColliders)
                continue;
            h.point = h.centroid = origin;
            h.normal = -dir;
            Keep(hits, h);
            continue;
        }
        b2ShapeCastInput in;
        in.proxyA = fp.proxy;
        in.transformA = fp.xf;
        in.proxyB = qp;
        in.transformB = noTurn;
        in.translationB = ToB2(dir * reach);
        b2ShapeCastOutput o;
        if (!b2ShapeCast(&o, &in))
            continue;
        // Box2D stops a little off the touch: find the touch from the core shapes' gap there.
        float d = o.lambda * reach;
        const b2Transform at{ToB2(dir * d), b2Rot(0)};
        Vec2 pa, pb;
        const float core = PieceDistance(fp.proxy, fp.xf, qp, at, &pa, &pb, false);
        const Vec2 n = core > 1e-7f ? (pb - pa) / core : -dir; // from the hit collider towards the cast shape
        const float rate = -Dot(dir, n);
        if (rate > 0.05f)
            d = std::max(0.f, d + (core - fp.proxy.m_radius - qp.m_radius) / rate);
        h.distance = d;
        h.point = pa + n * fp.proxy.m_radius;
        h.normal = n;
        h.centroid = origin + dir * d;
        h.fraction = std::isfinite(distance) ? d / distance : 0;
        Keep(hits, h);
    }
}

RaycastHit2D Nearest(std::vector<RaycastHit2D>& hits) {
    if (hits.empty())
        return {};
    SortHits(hits);
    return hits.front();
}

} // namespace

Vec2 Physics2D::Gravity() {
    return settings.gravity;
}
void Physics2D::SetGravity(Vec2 g) {
    if (g.IsFinite())
        settings.gravity = g;
}
int Physics2D::VelocityIterations() {
    return settings.velocityIterations;
}
void Physics2D::SetVelocityIterations(int n) {
    settings.velocityIterations = std::max(n, 1);
}
int Physics2D::PositionIterations() {
    return settings.positionIterations;
}
void Physics2D::SetPositionIterations(int n) {
    settings.positionIterations = std::max(n, 1);
}
bool Physics2D::QueriesHitTriggers() {
    return settings.queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    settings.queriesHitTriggers = hit;
}
bool Physics2D::QueriesStartInColliders() {
    return settings.queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool report) {
    settings.queriesStartInColliders = report;
}
bool Physics2D::AutoSimulation() {
    return settings.autoSimulation;
}
void Physics2D::SetAutoSimulation(bool on) {
    settings.autoSimulation = on;
}

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    const std::uint64_t key = PairKey(a.Id(), b.Id());
    auto it = std::lower_bound(w.ignored.begin(), w.ignored.end(), key);
    const bool present = it != w.ignored.end() && *it == key;
    if (ignore == present)
        return;
    if (ignore)
        w.ignored.insert(it, key);
    else
        w.ignored.erase(it);
    ++w.shapeBuilds; // and the triggers at their neighbours
    // Box2D looks at its contacts again.
    for (const Collider2D* c : {&a, &b})
        if (c->record_)
            for (b2Fixture* f : c->record_->fixtures)
                f->Refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    return w && w->Ignored(a.Id(), b.Id());
}

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    return First([&](std::span<Ref<Collider2D>> o) { return OverlapPoint(point, o, mask); });
}
int Physics2D::OverlapPoint(Vec2 point, std::span<Ref<Collider2D>> out, LayerMask mask) {
    if (!point.IsFinite())
        return 0;
    const ShapePiece p = CirclePiece(point, 0);
    return OverlapPieces({&p, 1}, out, mask, nullptr);
}
Ref<Collider2D> Physics2D::OverlapCircle(Vec2 c, float r, LayerMask mask) {
    return First([&](std::span<Ref<Collider2D>> o) { return OverlapCircle(c, r, o, mask); });
}
int Physics2D::OverlapCircle(Vec2 c, float r, std::span<Ref<Collider2D>> out, LayerMask mask) {
    if (!c.IsFinite() || !std::isfinite(r))
        return 0;
    const ShapePiece p = CirclePiece(c, r);
    return OverlapPieces({&p, 1}, out, mask, nullptr);
}
Ref<Collider2D> Physics2D::OverlapBox(Vec2 c, Vec2 size, float angle, LayerMask mask) {
    return First([&](std::span<Ref<Collider2D>> o) { return OverlapBox(c, size, angle, o, mask); });
}
int Physics2D::OverlapBox(Vec2 c, Vec2 size, float angle, std::span<Ref<Collider2D>> out, LayerMask mask) {
    ShapePiece p;
    if (!BoxPiece(c, size, angle, p))
        return c.IsFinite() && size.IsFinite() ? OverlapPoint(c, out, mask) : 0;
    return OverlapPieces({&p, 1}, out, mask, nullptr);
}
int Physics2D::OverlapCollider(const Collider2D& collider, std::span<Ref<Collider2D>> out, LayerMask mask) {
    PhysicsWorld2D* w = Ready();
    // A collider out of physics has a shape whose changes nobody counts: it is asked afresh each time.
    if (!w || !collider.record_) {
        PieceBuffer pieces;
        collider.WorldPieces(*pieces);
        return OverlapPieces(*pieces, out, mask, &collider);
    }
    KeptOverlap& kept = w->keptOverlap;
    const QueryState now = w->QueryStateNow();
    if (kept.collider != &collider || kept.id != collider.Id() || kept.mask != mask.value ||
        kept.triggers != settings.queriesHitTriggers || kept.state != now) {
        kept.collider = nullptr;
        kept.hits.resize(Physics2D::MaxHits);
        PieceBuffer pieces;
        collider.WorldPieces(*pieces);
        kept.count = OverlapPieces(*pieces, kept.hits, mask, &collider);
        kept = {&collider, collider.Id(),        mask.value, settings.queriesHitTriggers,
                now,       std::move(kept.hits), kept.count};
    }
    const std::size_t n = std::min(static_cast<std::size_t>(kept.count), out.size());
    std::copy_n(kept.hits.begin(), n, out.begin());
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 dir, float distance, LayerMask mask) {
    Scratch<RaycastHit2D> kept;
    std::vector<RaycastHit2D>& hits = *kept;
    Ray(origin, dir, distance, mask, hits);
    return Nearest(hits);
}
int Physics2D::Raycast(Vec2 origin, Vec2 dir, std::span<RaycastHit2D> out, float distance, LayerMask mask) {
    Scratch<RaycastHit2D> kept;
    std::vector<RaycastHit2D>& hits = *kept;
    Ray(origin, dir, distance, mask, hits);
    return Copy(hits, out);
}
RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, LayerMask mask) {
    return Raycast(start, end - start, Engine::Distance(start, end), mask);
}
int Physics2D::Linecast(Vec2 start, Vec2 end, std::span<RaycastHit2D> out, LayerMask mask) {
    return Raycast(start, end - start, out, Engine::Distance(start, end), mask);
}
RaycastHit2D Physics2D::CircleCast(Vec2 origin, float r, Vec2 dir, float distance, LayerMask mask) {
    Scratch<RaycastHit2D> kept;
    std::vector<RaycastHit2D>& hits = *kept;
    if (origin.IsFinite() && std::isfinite(r))
        ShapeCast(CirclePiece(origin, r), origin, dir, distance, mask, hits);
    return Nearest(hits);
}
int Physics2D::CircleCast(Vec2 origin, float r, Vec2 dir, std::span<RaycastHit2D> out, float distance, LayerMask mask) {
    Scratch<RaycastHit2D> kept;
    std::vector<RaycastHit2D>& hits = *kept;
    if (origin.IsFinite() && std::isfinite(r))
        ShapeCast(CirclePiece(origin, r), origin, dir, distance, mask, hits);
    return Copy(hits, out);
}
RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 dir, float distance, LayerMask mask) {
    Scratch<RaycastHit2D> kept;
    std::vector<RaycastHit2D>& hits = *kept;
    if (ShapePiece p; BoxPiece(origin, size, angle, p))
        ShapeCast(p, origin, dir, distance, mask, hits);
    else if (origin.IsFinite() && size.IsFinite())
        Ray(origin, dir, distance, mask, hits);
    return Nearest(hits);
}
int Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 dir, std::span<RaycastHit2D> out, float distance,
                       LayerMask mask) {
    Scratch<RaycastHit2D> kept;
    std::vector<RaycastHit2D>& hits = *kept;
    if (ShapePiece p; BoxPiece(origin, size, angle, p))
        ShapeCast(p, origin, dir, distance, mask, hits);
    else if (origin.IsFinite() && size.IsFinite())
        Ray(origin, dir, distance, mask, hits);
    return Copy(hits, out);
}

Vec2 Physics2D::ClosestPoint(Vec2 point, const Collider2D& collider) {
    if (collider.OverlapPoint(point))
        return point;
    PieceBuffer pieces;
    collider.WorldPieces(*pieces);
    const ShapePiece p = CirclePiece(point, 0);
    const PieceProxy pp(p);
    float best = INFINITY;
    Vec2 nearest = point;
    for (const ShapePiece& piece : *pieces) {
        const PieceProxy sp(piece);
        Vec2 pa, pb;
        const float d = PieceDistance(pp.proxy, noTurn, sp.proxy, noTurn, &pa, &pb);
        if (d < best)
            best = d, nearest = pb;
    }
    return nearest;
}

namespace {

// The manifold of two overlapping pieces, A's normal outwards, or false when Box2D has no test for the pair.
bool Overlap(const PieceShape& a, const PieceShape& b, b2WorldManifold& wm, int& count) {
    b2Manifold m;
    using K = b2Shape::Type;
    const K ka = a.shape->GetType(), kb = b.shape->GetType();
    auto circle = [](const PieceShape& s) { return &s.circle; };
    auto poly = [](const PieceShape& s) { return &s.polygon; };
    auto edge = [](const PieceShape& s) { return &s.edge; };
    bool flip = false;
    if (ka == K::e_circle && kb == K::e_circle)
        b2CollideCircles(&m, circle(a), noTurn, circle(b), noTurn);
    else if (ka == K::e_polygon && kb == K::e_circle)
        b2CollidePolygonAndCircle(&m, poly(a), noTurn, circle(b), noTurn);
    else if (ka == K::e_circle && kb == K::e_polygon)
        b2CollidePolygonAndCircle(&m, poly(b), noTurn, circle(a), noTurn), flip = true;
    else if (ka == K::e_polygon && kb == K::e_polygon)
        b2CollidePolygons(&m, poly(a), noTurn, poly(b), noTurn);
    else if (ka == K::e_edge && kb == K::e_circle)
        b2CollideEdgeAndCircle(&m, edge(a), noTurn, circle(b), noTurn);
    else if (ka == K::e_circle && kb == K::e_edge)
        b2CollideEdgeAndCircle(&m, edge(b), noTurn, circle(a), noTurn), flip = true;
    else if (ka == K::e_edge && kb == K::e_polygon)
        b2CollideEdgeAndPolygon(&m, edge(a), noTurn, poly(b), noTurn);
    else if (ka == K::e_polygon && kb == K::e_edge)
        b2CollideEdgeAndPolygon(&m, edge(b), noTurn, poly(a), noTurn), flip = true;
    else
        return false;
    if (m.pointCount == 0)
        return false;
    const b2Shape* first = flip ? b.shape : a.shape;
    const b2Shape* second = flip ? a.shape : b.shape;
    wm.Initialize(&m, noTurn, first->m_radius, noTurn, second->m_radius);
    if (flip)
        wm.normal = -wm.normal;
    count = m.pointCount;
    return true;
}

} // namespace

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) {
    ColliderDistance2D result;
    if (!a.IsActiveAndEnabled() || !b.IsActiveAndEnabled())
        return result;
    PieceBuffer pa, pb;
    a.WorldPieces(*pa);
    b.WorldPieces(*pb);
    float best = INFINITY;
    for (const ShapePiece& x : *pa)
        for (const ShapePiece& y : *pb) {
            PieceShape sx, sy; // whole shapes: touching ones need their manifold
            sx.Set(x);
            sy.Set(y);
            b2DistanceProxy px, py;
            px.Set(sx.shape, 0);
            py.Set(sy.shape, 0);
            Vec2 wa, wb;
            float d = PieceDistance(px, noTurn, py, noTurn, &wa, &wb);
            Vec2 n = wb - wa;
            if (d > Touching) {
                n = n / d;
            } else {
                b2WorldManifold wm;
                int count = 0;
                if (Overlap(sx, sy, wm, count)) {
                    n = FromB2(wm.normal);
                    int deepest = 0;
                    for (int i = 1; i < count; ++i)
                        if (wm.separations[i] < wm.separations[deepest])
                            deepest = i;
                    d = std::min(0.f, wm.separations[deepest]);
                    const Vec2 mid = FromB2(wm.points[deepest]);
                    wa = mid - n * (0.5f * d);
                    wb = mid + n * (0.5f * d);
                } else {
                    d = 0;
                    n = {};
                }
            }
            if (d < best) {
                best = d;
                result.pointA = wa;
                result.pointB = wb;
                result.normal = n;
                result.distance = d;
                result.isOverlapped = d < Touching;
                result.isValid = true;
            }
        }
    return result;
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    return w && a.record_ && b.record_ && w->IsTouching(a.Id(), b.Id());
}

bool Physics2D::IsTouchingLayers(const Collider2D& c, LayerMask mask) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    return w && c.record_ && w->IsTouchingLayers(c.Id(), mask);
}

} // namespace Mirrowen::Engine
