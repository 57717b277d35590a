// The physics world's contacts: which pairs Box2D may solve, the effectors' say over each contact, and the touching
// pairs found after a step, delivered as enter, stay and exit to the behaviours of both sides.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <span>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/object/component_changes.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/box2d/step_lists.hpp"
#include "engine/physics/effector_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Engine {

// A kept list lent to one call: moved out, emptied unless it is lent with what it holds, and moved back at the end,
// so that a call made inside it finds none to share.
template <class T>
struct Lent {
    std::vector<T>& home;
    std::vector<T> list;
    explicit Lent(std::vector<T>& kept, bool holding = false) : home(kept), list(std::move(kept)) {
        if (!holding)
            list.clear();
    }
    ~Lent() { home = std::move(list); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
};

namespace {

// The component as a behaviour that may hear contacts, or null. The physics' own classes (the body, the colliders
// and the effectors, all final) keep the empty contact hooks and are left out. Known per class.
Behaviour* Listener(Component* comp) {
    Behaviour* b = ComponentAs<Behaviour>(comp);
    if (!b)
        return nullptr;
    enum : std::uint8_t { Unknown, Hears, Deaf };
    thread_local std::vector<std::uint8_t> known;
    const std::size_t index = comp->Type().Index();
    if (index >= known.size())
        known.resize(index + 64, Unknown);
    if (known[index] == Unknown) {
        const bool deaf = dynamic_cast<Rigidbody2D*>(comp) || dynamic_cast<BoxCollider2D*>(comp) ||
                          dynamic_cast<CircleCollider2D*>(comp) || dynamic_cast<CapsuleCollider2D*>(comp) ||
                          dynamic_cast<EdgeCollider2D*>(comp) || dynamic_cast<PolygonCollider2D*>(comp) ||
                          dynamic_cast<AreaEffector2D*>(comp) || dynamic_cast<PlatformEffector2D*>(comp) ||
                          dynamic_cast<SurfaceEffector2D*>(comp);
        known[index] = deaf ? Deaf : Hears;
    }
    return known[index] == Hears ? b : nullptr;
}

// Whether an object's behaviours hear contacts: it is active and stays.
bool Heard(const SceneObject& o) {
    return !o.IsDestroyPending() && o.ActiveInHierarchy();
}

// Receivers of a collider's contacts: its object, and its body's object when that is another. The body comes from
// the collider's record when it has joined one.

void Receivers(Collider2D& c, const ColliderRecord* record, std::vector<Receiver>& out) {
    out.clear();
    auto add = [&](SceneObject& o) {
        if (!Heard(o))
            return;
        for (Component* comp : o.Components())
            if (Behaviour* b = Listener(comp)) // asked of every collider each step
                out.push_back({Ref<Behaviour>(b), b});
    };
    add(c.Owner());
    if (record && record->body) {
        if (&record->body->rb->Owner() != &c.Owner())
            add(record->body->rb->Owner());
    } else if (Ref<Rigidbody2D> rb = c.AttachedRigidbody(); rb && &rb->Owner() != &c.Owner()) {
        add(rb->Owner());
    }
}

// The fixture's own shape as a proxy for distance tests, with the piece's exact radius: a polygon fixture carries
// the solver's skin, which the edge of a trigger leaves out. Nothing is built; the proxy points into the fixture.
void ExactProxy(const b2Fixture* f, const ShapePiece& piece, b2DistanceProxy& proxy) {
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_polygon) {
        const auto* polygon = static_cast<const b2PolygonShape*>(shape);
        proxy.Set(polygon->m_vertices, polygon->m_count, piece.radius);
    } else {
        proxy.Set(shape, 0);
    }
}

// Whether two fixtures overlap, each with its exact radius, where they stand now.
bool Overlapping(const b2Fixture* f, const ShapePiece& pf, const b2Fixture* g, const ShapePiece& pg) {
    // The tree hands out neighbours by their widened boxes; the fixtures' own boxes, which hold at least the exact
    // radius, settle most misses before any distance is measured.
    if (!b2TestOverlap(f->GetAABB(0), g->GetAABB(0)))
        return false;
    b2DistanceInput in;
    ExactProxy(f, pf, in.proxyA);
    ExactProxy(g, pg, in.proxyB);
    in.transformA = f->GetBody()->GetTransform();
    in.transformB = g->GetBody()->GetTransform();
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon; // as Box2D's own overlap test
}

// A touching contact's points as the side of fixture A sees them when aSees, else as B's side does, at most `most`:
// Box2D's normal runs from fixture A to B; ours from the other collider towards the one that sees it.
int TakePoints(const b2Contact* k, bool aSees, std::vector<ContactPoint2D>& out, int most = b2_maxManifoldPoints) {
    b2WorldManifold wm;
    k->GetWorldManifold(&wm);
    const Vec2 n = aSees ? -FromB2(wm.normal) : FromB2(wm.normal);
    const b2Manifold& m = *k->GetManifold();
    const int count = std::min<int>(m.pointCount, most); // read once: the list's growth may write anywhere
    for (int i = 0; i < count; ++i)
        out.push_back({FromB2(wm.points[i]), n, wm.separations[i], m.points[i].normalImpulse});
    return count;
}

bool SamePair(const TouchPair& x, const TouchPair& y) {
    return x.key == y.key && x.a == y.a && x.b == y.b && x.frameA == y.frameA && x.frameB == y.frameB;
}

bool SamePlace(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// Overlapping(), remembered for the pair while neither side moves nor changes its shape. The boxes are known to
// overlap. The pieces are looked up only when the test is measured again: a pair remembered reads neither record's
// lists.
bool OverlappingNow(std::vector<OverlapMemo>& memo, const PhysicsWorld2D& w, const b2Fixture* f,
                    const ColliderRecord& cf, const b2Fixture* g, const ColliderRecord& cg) {
    const auto hash = (reinterpret_cast<std::uintptr_t>(f) * 0x9E3779B97F4A7C15ull) ^
                      (reinterpret_cast<std::uintptr_t>(g) * 0xC2B2AE3D27D4EB4Full);
    OverlapMemo& m = memo[(hash >> 40) & (memo.size() - 1)];
    const b2Transform& at = f->GetBody()->GetTransform();
    const b2Transform& otherAt = g->GetBody()->GetTransform();
    if (m.f == f && m.g == g && m.shapesF == cf.shapes && m.shapesG == cg.shapes && SamePlace(m.at, at) &&
        SamePlace(m.otherAt, otherAt))
        return m.overlap;
    m = {f, g, cf.shapes, cg.shapes, at, otherAt, Overlapping(f, *w.PieceOf(f), g, *w.PieceOf(g))};
    return m.overlap;
}

} // namespace

// Sorts by pair, keeping Box2D's order within a pair. A stable radix sort a byte at a time, over the bytes in which
// the keys differ: what the step's own sort falls back on.
void SortByKeyBytes(std::vector<FoundContact>& list, std::vector<FoundContact>& scratch) {
    std::uint64_t differ = 0;
    for (const FoundContact& f : list)
        differ |= f.key ^ list.front().key;
    int shifts[8], passes = 0;
    for (int shift = 0; shift < 64; shift += 8)
        if ((differ >> shift) & 0xFF)
            shifts[passes++] = shift;
    std::uint32_t count[8][256] = {};
    for (const FoundContact& f : list)
        for (int k = 0; k < passes; ++k)
            ++count[k][(f.key >> shifts[k]) & 0xFF];
    scratch.resize(list.size());
    for (int k = 0; k < passes; ++k) {
        std::uint32_t at = 0;
        for (std::uint32_t& c : count[k])
            at += std::exchange(c, at);
        for (const FoundContact& f : list)
            scratch[count[k][(f.key >> shifts[k]) & 0xFF]++] = f;
        list.swap(scratch);
    }
}

// Sorts by pair, keeping Box2D's order within a pair. Each key is made small first, keeping the keys' order: the
// lower identifier less the least of them, beside the higher one less the least of those, each in as few bits as
// its spread needs (a room's identifiers lie close together). Each contact is then one number, that small key above
// its place in the list, and a radix sort of up to 11 bits a pass over the key's bits moves those 8 bytes alone,
// in two or three passes where a byte at a time over the whole keys takes six. The list itself stays as it is:
// what the sort leaves is `order`, the contacts' places in the pairs' order, each in the bits of the mask it
// returns. A few thousand contacts a step sort in a fraction of what a comparison sort takes.
std::uint64_t SortByKey(std::vector<FoundContact>& list, std::vector<FoundContact>& scratch,
                        std::vector<std::uint64_t>& order, std::vector<std::uint64_t>& orderScratch) {
    const std::size_t n = list.size();
    order.resize(n);
    if (n < 64) { // by insertion, which is stable and needs no room
        for (std::size_t i = 0; i < n; ++i)
            order[i] = i;
        for (std::size_t i = 1; i < n; ++i)
            for (std::size_t j = i; j > 0 && list[order[j]].key < list[order[j - 1]].key; --j)
                std::swap(order[j], order[j - 1]);
        return ~std::uint64_t{0};
    }
    std::uint32_t loLeast = ~0u, loMost = 0, hiLeast = ~0u, hiMost = 0;
    for (const FoundContact& f : list) {
        const auto lo = static_cast<std::uint32_t>(f.key >> 32), hi = static_cast<std::uint32_t>(f.key);
        loLeast = std::min(loLeast, lo);
        loMost = std::max(loMost, lo);
        hiLeast = std::min(hiLeast, hi);
        hiMost = std::max(hiMost, hi);
    }
    const auto hiBits = static_cast<unsigned>(std::bit_width(hiMost - hiLeast));
    const auto keyBits = static_cast<unsigned>(std::bit_width(loMost - loLeast)) + hiBits;
    const auto placeBits = static_cast<unsigned>(std::bit_width(n - 1));
    if (keyBits + placeBits > 64) {
        SortByKeyBytes(list, scratch);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = i;
        return ~std::uint64_t{0};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = list[i].key;
        const std::uint64_t small = ((static_cast<std::uint32_t>(key >> 32) - std::uint64_t{loLeast}) << hiBits) |
                                    (static_cast<std::uint32_t>(key) - hiLeast);
        order[i] = (small << placeBits) | i;
    }
    if (keyBits > 0) {
        constexpr unsigned MostBits = 11;
        const unsigned passes = (keyBits + MostBits - 1) / MostBits, bits = (keyBits + passes - 1) / passes;
        const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
        std::uint32_t count[std::size_t{1} << MostBits];
        orderScratch.resize(n);
        for (unsigned k = 0, shift = placeBits; k < passes; ++k, shift += bits) {
            std::fill_n(count, mask + 1, 0u);
            for (const std::uint64_t x : order)
                ++count[(x >> shift) & mask];
            std::uint32_t at = 0;
            for (std::size_t d = 0; d <= mask; ++d)
                at += std::exchange(count[d], at);
            for (const std::uint64_t x : order)
                orderScratch[count[(x >> shift) & mask]++] = x;
            order.swap(orderScratch);
        }
    }
    return (std::uint64_t{1} << placeBits) - 1;
}

bool PhysicsWorld2D::Ignored(ObjectId a, ObjectId b) const {
    return !ignored.empty() && std::binary_search(ignored.begin(), ignored.end(), PairKey(a, b));
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Triggers are found beside Box2D, so that they fire between any two objects, moved by a body or not.
    if (fa->IsSensor() || fb->IsSensor())
        return false;
    return !Ignored(RecordOf(fa)->id, RecordOf(fb)->id);
}

namespace {

// An edge is a line with no inside. Box2D pushes what overlaps it towards whichever side is nearer at the time, so a
// thing that other contacts push down across the line in one step (a doll let go low over a floor's front edge, inside
// a prop resting there) is then pushed on through it, and falls. An edge instead holds a thing on the side it met it
// from, however far across the line it was pushed since.

b2Vec2 CentreOf(const b2Shape& s) {
    return s.GetType() == b2Shape::e_circle ? static_cast<const b2CircleShape&>(s).m_p
                                            : static_cast<const b2PolygonShape&>(s).m_centroid;
}

// The other's centre, in the edge's frame.
b2Vec2 OtherCentre(const b2Contact& contact, b2Transform& otherToEdge) {
    otherToEdge =
        b2MulT(contact.GetFixtureA()->GetBody()->GetTransform(), contact.GetFixtureB()->GetBody()->GetTransform());
    return b2Mul(otherToEdge, CentreOf(*contact.GetFixtureB()->GetShape()));
}

bool OnTheLeft(const b2EdgeShape& edge, b2Vec2 p) {
    return b2Cross(edge.m_vertex2 - edge.m_vertex1, p - edge.m_vertex1) >= 0;
}

// Box2D lists an edge's contacts with the edge first.
bool WithAnEdge(const b2Contact& contact) {
    return contact.GetFixtureA()->GetType() == b2Shape::e_edge;
}

// The contact's points seen from the given side of the edge: the other's face turned most against the edge's normal
// on that side, cut to the edge's length, its corners within reach. False where none is.
bool ContactFromSide(b2Contact& contact, bool left) {
    const b2EdgeShape& edge = *static_cast<const b2EdgeShape*>(contact.GetFixtureA()->GetShape());
    const b2Shape& other = *contact.GetFixtureB()->GetShape();
    b2Vec2 along = edge.m_vertex2 - edge.m_vertex1;
    along.Normalize();
    const b2Vec2 normal = left ? b2Vec2{-along.y, along.x} : b2Vec2{along.y, -along.x};
    const float reach = edge.m_radius + other.m_radius;
    b2Transform toEdge;
    OtherCentre(contact, toEdge);
    b2Manifold& m = *contact.GetManifold();
    m.type = b2Manifold::e_faceA;
    m.localNormal = normal;
    m.localPoint = edge.m_vertex1;
    m.pointCount = 0;
    const auto add = [&](b2Vec2 inEdgeFrame, b2ContactID id) {
        if (b2Dot(normal, inEdgeFrame - edge.m_vertex1) > reach)
            return;
        b2ManifoldPoint& p = m.points[m.pointCount++];
        p.localPoint = b2MulT(toEdge, inEdgeFrame);
        p.id = id;
        p.normalImpulse = p.tangentImpulse = 0;
    };
    if (other.GetType() == b2Shape::e_circle) {
        const b2Vec2 c = b2Mul(toEdge, static_cast<const b2CircleShape&>(other).m_p);
        const float t = b2Dot(c - edge.m_vertex1, along);
        if (t >= 0 && t <= b2Dot(edge.m_vertex2 - edge.m_vertex1, along))
            add(c, b2ContactID{});
        return m.pointCount > 0;
    }
    const b2PolygonShape& poly = static_cast<const b2PolygonShape&>(other);
    int face = 0;
    float most = FLT_MAX;
    for (int i = 0; i < poly.m_count; ++i)
        if (const float d = b2Dot(b2Mul(toEdge.q, poly.m_normals[i]), normal); d < most)
            most = d, face = i;
    b2ClipVertex incident[2], cut[2], kept[2];
    for (int k = 0; k < 2; ++k) {
        const int i = (face + k) % poly.m_count;
        incident[k].v = b2Mul(toEdge, poly.m_vertices[i]);
        incident[k].id.cf = {0, static_cast<uint8>(i), b2ContactFeature::e_face, b2ContactFeature::e_vertex};
    }
    if (b2ClipSegmentToLine(cut, incident, -along, -b2Dot(along, edge.m_vertex1), 0) < 2 ||
        b2ClipSegmentToLine(kept, cut, along, b2Dot(along, edge.m_vertex2), 1) < 2)
        return false;
    for (const b2ClipVertex& v : kept)
        add(v.v, v.id);
    return m.pointCount > 0;
}

} // namespace

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    if (WithAnEdge(*contact)) {
        b2Transform toEdge;
        const b2Vec2 centre = OtherCentre(*contact, toEdge);
        edgeSides.push_back(
            {contact, OnTheLeft(*static_cast<const b2EdgeShape*>(contact->GetFixtureA()->GetShape()), centre)});
    }
    const b2Body* a = contact->GetFixtureA()->GetBody();
    const b2Body* b = contact->GetFixtureB()->GetBody();
    const std::uint64_t key = PairKey(RecordOf(contact->GetFixtureA())->id, RecordOf(contact->GetFixtureB())->id);
    // Kept from the lower id's side: the other's velocity minus its own.
    const bool aLower = RecordOf(contact->GetFixtureA())->id < RecordOf(contact->GetFixtureB())->id;
    const Vec2 rel = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
    // A pair met by several fixtures is listed more than once, with the same velocity: the bodies are the same.
    meetingVelocity.emplace_back(key, aLower ? rel : -rel);
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    passingThrough.erase(contact);
    if (WithAnEdge(*contact))
        for (EdgeSide& e : edgeSides)
            if (e.contact == contact) {
                e = edgeSides.back();
                edgeSides.pop_back();
                break;
            }
}

void PhysicsWorld2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (effectorsInUse)
        EffectorsOn(contact);
    if (!contact->IsEnabled())
        return;
    if (WithAnEdge(*contact))
        HoldOnItsSide(*contact);
    else if (PushesThroughAnEdge(*contact))
        contact->SetEnabled(false);
}

// Whether the contact would push a body that touches an edge across the edge's line, against something that stands
// still or is carried and so cannot give way: the two pass each other instead. Between the two the thing had no way
// out, and the solver split the overlap between them, leaving it sunk in the floor (a doll let go inside a prop
// resting on a floor's front edge).
bool PhysicsWorld2D::PushesThroughAnEdge(b2Contact& contact) const {
    b2WorldManifold wm;
    bool known = false;
    for (int side = 0; side < 2; ++side) {
        b2Body& self = *(side == 0 ? contact.GetFixtureA() : contact.GetFixtureB())->GetBody();
        const b2Body& other = *(side == 0 ? contact.GetFixtureB() : contact.GetFixtureA())->GetBody();
        const auto* record = reinterpret_cast<const BodyRecord*>(self.GetUserData().pointer);
        if (!record || self.GetType() != b2_dynamicBody || other.GetType() == b2_dynamicBody ||
            record->edgeStep + 1 < steps)
            continue;
        if (!known) {
            contact.GetWorldManifold(&wm);
            known = true;
        }
        const b2Vec2 push = side == 0 ? -wm.normal : wm.normal; // the world normal runs from A towards B
        if (b2Dot(push, record->edgeSide) < -0.5f)
            return true;
    }
    return false;
}

void PhysicsWorld2D::HoldOnItsSide(b2Contact& contact) {
    const auto e =
        std::find_if(edgeSides.begin(), edgeSides.end(), [&](const EdgeSide& s) { return s.contact == &contact; });
    if (e == edgeSides.end())
        return;
    const b2EdgeShape& edge = *static_cast<const b2EdgeShape*>(contact.GetFixtureA()->GetShape());
    const b2Rot& turn = contact.GetFixtureA()->GetBody()->GetTransform().q;
    b2Vec2 along = edge.m_vertex2 - edge.m_vertex1;
    along.Normalize();
    const b2Vec2 left = b2Mul(turn, b2Vec2{-along.y, along.x});
    const b2Vec2 side = e->left ? left : -left;
    // Only an edge met from above is a floor under the thing: one met from below or beside is left to Box2D.
    b2Vec2 up = -world.GetGravity();
    if (up.Normalize() < b2_epsilon)
        up = {0, 1};
    if (b2Dot(side, up) < 0.5f)
        return;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    // Pushed mostly across the line; a push along it, round an end, is left as it is.
    if (b2Dot(wm.normal, side) < -0.5f && !ContactFromSide(contact, e->left)) {
        contact.SetEnabled(false); // on its own side, the edge does not reach it
        return;
    }
    b2Body& thing = *contact.GetFixtureB()->GetBody();
    if (auto* record = reinterpret_cast<BodyRecord*>(thing.GetUserData().pointer);
        record && thing.GetType() == b2_dynamicBody) {
        record->edgeSide = side;
        record->edgeStep = steps;
    }
}

// The platform and surface effectors' say over a contact of their colliders.
void PhysicsWorld2D::EffectorsOn(b2Contact* contact) {
    for (int side = 0; side < 2; ++side) {
        b2Fixture* self = side == 0 ? contact->GetFixtureA() : contact->GetFixtureB();
        b2Fixture* other = side == 0 ? contact->GetFixtureB() : contact->GetFixtureA();
        Collider2D& c = *RecordOf(self)->collider;
        if (!c.UsedByEffector())
            continue;
        const int otherLayer = RecordOf(other)->collider->Owner().Layer();
        if (Ref<PlatformEffector2D> p = c.Get<PlatformEffector2D>();
            p && p->IsActiveAndEnabled() && p->Affects(otherLayer)) {
            if (passingThrough.count(contact)) {
                contact->SetEnabled(false);
                continue;
            }
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            const Vec2 n = side == 0 ? FromB2(wm.normal) : -FromB2(wm.normal); // from the platform outwards
            const float up = FrameAngle(c.GetTransform()) + p->rotationalOffset * Deg2Rad;
            const Vec2 upDir{-std::sin(up), std::cos(up)};
            const bool onSurface = Dot(n, upDir) >= std::cos(p->surfaceArc * 0.5f * Deg2Rad) - 1e-4f;
            if (!onSurface) {
                if (p->useOneWay) {
                    passingThrough[contact] = true;
                    contact->SetEnabled(false);
                    continue;
                }
                if (!p->useSideFriction)
                    contact->SetFriction(0);
                if (!p->useSideBounce)
                    contact->SetRestitution(0);
            }
        }
        if (Ref<SurfaceEffector2D> s = c.Get<SurfaceEffector2D>();
            s && s->IsActiveAndEnabled() && s->Affects(otherLayer)) {
            if (!s->useFriction)
                contact->SetFriction(0);
            if (!s->useBounce)
                contact->SetRestitution(0);
        }
    }
}

void PhysicsWorld2D::FindContacts(std::vector<TouchPair>& out) {
    out.clear();
    std::vector<PairSides>& sides = lists_->nowSides;
    sides.clear();
    std::vector<FoundContact>& found = lists_->found;
    // Where most colliders touched something in the last step, as in a pile, their records are all asked for at
    // once, before the walk reads them: the solver's pass has pushed them out of the nearer caches, and the walk
    // meets each through a contact, too late to fetch it ahead. A world in which little touches leaves its colliders
    // unread.
    lists_->fetchAll = colliders.size() <= 2 * found.size();
    if (lists_->fetchAll)
        for (const auto& c : colliders) {
            __builtin_prefetch(c.get());
            __builtin_prefetch(&c->receiversStep);
        }
    found.clear();
    std::vector<ContactPoint2D>& taken = lists_->takenPoints;
    taken.clear();
    // A pair with a body awake is told with its points and the bodies' velocities: they are taken here, while the
    // contact and its bodies are at hand, rather than on a second visit in the pairs' order, and so are its sides'
    // records. Nothing moves before they are told.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching() && c->IsEnabled()) {
            const b2Fixture* fa = c->GetFixtureA();
            const b2Fixture* fb = c->GetFixtureB();
            ColliderRecord* ra = RecordOf(fa);
            ColliderRecord* rb = RecordOf(fb);
            const bool aLower = ra->id < rb->id;
            FoundContact& f = found.emplace_back(
                FoundContact{PairKey(ra->id, rb->id), c, {}, aLower ? ra : rb, aLower ? rb : ra, {}});
            const b2Body* ba = fa->GetBody();
            const b2Body* bb = fb->GetBody();
            if (ba->IsAwake() || bb->IsAwake()) {
                f.points.at = static_cast<std::uint32_t>(taken.size());
                f.points.count = static_cast<std::uint32_t>(TakePoints(c, aLower, taken));
                f.relative = aLower ? FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity())
                                    : FromB2(ba->GetLinearVelocity() - bb->GetLinearVelocity());
            }
        }
    const std::uint64_t place = SortByKey(found, lists_->foundScratch, lists_->foundOrder, lists_->foundOrderScratch);
    stepContacts.clear();
    lists_->stepTaken.clear();
    for (const std::uint64_t at : lists_->foundOrder) {
        const FoundContact& f = found[at & place];
        if (out.empty() || out.back().key != f.key) {
            out.push_back({f.key, f.a->ref, f.b->ref, static_cast<int>(stepContacts.size()), 0});
            sides.push_back({f.a, f.b, f.relative, f.points.at != TakenPoints::NotTaken});
        }
        stepContacts.push_back(f.contact);
        lists_->stepTaken.push_back(f.points);
        ++out.back().count;
    }
}

bool PhysicsWorld2D::FindTriggers(std::vector<TouchPair>& out) {
    out.clear();
    struct Query final : b2QueryCallback {
        std::vector<b2Fixture*>* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            found->push_back(f);
            return true;
        }
    } q;
    // Whether the pairs may differ from the last step's: not while every trigger stands as it was, each one that
    // looked again finding what it had.
    bool changed = triggerListDirty;
    if (triggerListDirty) {
        triggerListDirty = false;
        triggerColliders.clear();
        for (auto& cp : colliders)
            if (cp->collider->IsTrigger())
                triggerColliders.push_back(cp.get());
    }
    // Without a trigger nothing asks where the bodies stood: their boxes are left, and the first trigger to come
    // finds every trigger looking afresh, as after a build.
    if (triggerColliders.empty()) {
        triggersIdle = true;
        lists_->built.clear();
        lists_->triggerBuilt = false;
        lists_->gatheredTriggers.clear();
        lists_->sortedTriggers.clear();
        return true;
    }
    if (std::exchange(triggersIdle, false))
        ++shapeBuilds;
    // A trigger looks again only when something may have come near it or left: a body that moved stood or now
    // stands over it, fixtures were built or destroyed over it, or its own were built. Most triggers are sockets and
    // shelves at rest among things at rest, so most steps look at nothing and hand on what each touched before; a
    // carried figure whose parts are built again as it turns has the triggers near it look, not every one.
    std::vector<b2AABB>& moved = lists_->moved;
    moved.clear();
    std::vector<const b2Body*>& awake = lists_->awake;
    awake.clear();
    for (std::size_t i = 0; i < bodySearches.size(); ++i) {
        BodySearch& b = bodySearches[i];
        if (b.body->IsAwake()) // read with its pose
            awake.push_back(b.body);
        const bool on = b.body->IsEnabled();
        if (on != b.on)
            ++shapeBuilds; // into the tree or out of it: everything looks again
        else if (!b.built && SamePlace(b.body->GetTransform(), b.at))
            continue;
        b.built = false;
        if (b.boxed)
            moved.push_back(bodyBoxes[i]);
        b.on = on;
        b.at = b.body->GetTransform();
        b.boxed = false; // taken below, once the fixtures are known to be in the tree
        bodyBoxes[i] = {};
    }
    const bool rebuilt = searchBuilds != shapeBuilds;
    searchBuilds = shapeBuilds;
    for (std::size_t i = 0; i < bodySearches.size(); ++i) {
        BodySearch& b = bodySearches[i];
        if (!rebuilt && (b.boxed || !b.on))
            continue;
        const bool wasBoxed = b.boxed;
        b.boxed = false;
        BodyBox& box = bodyBoxes[i];
        if (b.on)
            for (const ColliderRecord* m : bodies[i]->members)
                for (const b2Fixture* f : m->fixtures) {
                    if (b.boxed)
                        box.Combine(f->GetAABB(0));
                    else
                        box = f->GetAABB(0);
                    b.boxed = true;
                }
        if (b.boxed && !wasBoxed && !rebuilt)
            moved.push_back(box);
    }
    // and where fixtures were built or destroyed.
    moved.insert(moved.end(), lists_->built.begin(), lists_->built.end());
    lists_->built.clear();
    // Whether a pair may say anything while nothing changed: every trigger pair stands on bodies of the world or on
    // the ground, which never wakes.
    lists_->anyAwake = !awake.empty();
    const bool manyMoved = moved.size() > 64;
    // The fixtures of the triggers that take part, in order, listed again whenever a trigger's fixtures were built or
    // destroyed, or everything looks again (which is also what changes which triggers take part): a step in which
    // little moved reads this list alone, and no record or collider of a trigger that nothing came near.
    std::vector<TriggerFixture>& standing = lists_->triggerFixtures;
    if (lists_->gatheredBuilds != shapeBuilds || std::exchange(lists_->triggerBuilt, false))
        changed = true;
    const bool listed = changed; // every run's box is taken below, as every fixture is read
    if (changed) {
        lists_->gatheredBuilds = shapeBuilds;
        standing.clear();
        for (ColliderRecord* cp : triggerColliders) {
            ColliderRecord& c = *cp;
            if (!c.collider->IsTrigger() || c.fixtures.empty() || !c.Frame()->IsEnabled())
                continue;
            const bool fresh = c.nearBuilds != shapeBuilds || c.lookAgain;
            if (fresh) {
                c.nearBuilds = shapeBuilds;
                c.lookAgain = false;
                c.touched.resize(c.fixtures.size());
                for (std::vector<TouchPair>& t : c.touched)
                    t.reserve(
                        16); // so that things coming into a trigger in a steady frame (a tray filling up) find room
            }
            for (std::size_t i = 0; i < c.fixtures.size(); ++i)
                standing.push_back(
                    {c.fixtures[i], cp, static_cast<std::uint32_t>(i), fresh, c.fixtures[i]->GetAABB(0)});
        }
    }
    // What moved, as one box first: most triggers lie far from everything that moved and are passed over with one test.
    b2AABB anyMoved;
    anyMoved.lowerBound.Set(0, 0);
    anyMoved.upperBound.Set(0, 0);
    for (std::size_t k = 0; k < moved.size(); ++k)
        if (k == 0)
            anyMoved = moved[0];
        else
            anyMoved.Combine(moved[k]);
    const auto movedOver = [&](const b2AABB& box) {
        if (moved.empty() || !b2TestOverlap(anyMoved, box))
            return false;
        for (const b2AABB& m : moved)
            if (b2TestOverlap(m, box))
                return true;
        return false;
    };
    constexpr std::size_t Run = StepLists::RunSize;
    std::vector<b2AABB>& runs = lists_->triggerRuns;
    if (listed)
        runs.resize((standing.size() + Run - 1) / Run);
    std::vector<TouchPair>& found = lists_->foundTriggers;
    for (std::size_t start = 0; start < standing.size(); start += Run) {
        // A run that nothing moved over hands on what its fixtures touched: while the pairs hold, its fixtures are
        // not read. (A fresh fixture is one just listed, and every fixture is read in that step.)
        if (!changed && !manyMoved && !movedOver(runs[start / Run]))
            continue;
        const std::size_t end = std::min(start + Run, standing.size());
        bool boxesMoved = listed;
        for (std::size_t e = start; e < end; ++e) {
            TriggerFixture& entry = standing[e];
            const bool look = std::exchange(entry.fresh, false) || manyMoved || movedOver(entry.box);
            if (!look) {
                if (changed) {
                    const std::vector<TouchPair>& touched = entry.record->touched[entry.index];
                    out.insert(out.end(), touched.begin(), touched.end());
                }
                continue;
            }
            b2Fixture* f = entry.fixture;
            const b2AABB box = entry.box = f->GetAABB(0);
            boxesMoved = true;
            ColliderRecord& c = *entry.record;
            std::vector<TouchPair>& touched = c.touched[entry.index];
            std::vector<b2Fixture*>& near = lists_->nearTrigger;
            if (const auto fixtures = static_cast<std::size_t>(world.GetProxyCount()); near.capacity() < fixtures)
                near.reserve(2 * fixtures);
            near.clear();
            q.found = &near;
            world.QueryAABB(&q, box);
            found.clear();
            for (b2Fixture* g : near) {
                // The tree hands out neighbours by their widened boxes; the fixtures' own boxes settle most misses
                // before anything else is looked at.
                if (!g->GetBody()->IsEnabled() || !b2TestOverlap(box, g->GetAABB(0)))
                    continue;
                ColliderRecord& o = *RecordOf(g);
                if (&o == &c || (!c.body && !o.body) || (c.body && c.body == o.body) || Ignored(c.id, o.id))
                    continue;
                // Two triggers meet from both sides: the one with the lower identifier reports the pair. The
                // neighbour's fixture tells whether it is a trigger (its fixtures are built for what it is now) and
                // that its body is in the tree, without a look at the collider.
                if (g->IsSensor() && o.id < c.id)
                    continue;
                if (!OverlappingNow(lists_->overlaps, *this, f, c, g, o))
                    continue;
                ColliderRecord* lo = c.id < o.id ? &c : &o;
                ColliderRecord* hi = c.id < o.id ? &o : &c;
                found.push_back({PairKey(c.id, o.id), lo->ref, hi->ref, 0, 0, lo->Frame(), hi->Frame()});
            }
            if (!std::equal(found.begin(), found.end(), touched.begin(), touched.end(), SamePair)) {
                // The pairs differ from the last step's here: what the fixtures before this one handed on comes first.
                if (!std::exchange(changed, true))
                    for (std::size_t k = 0; k < e; ++k) {
                        const std::vector<TouchPair>& t = standing[k].record->touched[standing[k].index];
                        out.insert(out.end(), t.begin(), t.end());
                    }
                if (touched.capacity() < found.size())
                    touched.reserve(2 * found.size()); // as a list grows, not to the pair, as assign would
                touched.assign(found.begin(), found.end());
            }
            if (changed)
                out.insert(out.end(), touched.begin(), touched.end());
        }
        if (boxesMoved) {
            b2AABB& run = runs[start / Run];
            run = standing[start].box;
            for (std::size_t e = start + 1; e < end; ++e)
                run.Combine(standing[e].box);
        }
    }
    if (!changed)
        return false; // every trigger handed on what it touched: the pairs are the last step's
    // Most steps gather what the last one did, in the same order: triggers at rest hand on what they touched, and a
    // trigger that looked again mostly finds the same neighbours. Then the last sorted list holds, and a few thousand
    // pairs are compared instead of sorted.
    std::vector<TouchPair>& gathered = lists_->gatheredTriggers;
    std::vector<TouchPair>& sorted = lists_->sortedTriggers;
    // Twice the room the pairs gathered take, made as they grow in play's first steps (and again only once they have
    // grown by half): a trigger switched on later (a parachute opening) has every trigger hand on what it touched, a
    // pair from each side and each piece, and then finds the room already there. The last step's pairs are among
    // them: the delivery swaps them with these, so that the list filled next step is the one these pairs leave.
    const std::size_t pairs = out.size();
    for (std::vector<TouchPair>* list : {&out, &triggers, &gathered, &sorted})
        if (list->capacity() < pairs + pairs / 2)
            list->reserve(2 * pairs);
    if (std::equal(out.begin(), out.end(), gathered.begin(), gathered.end(), SamePair)) {
        out.assign(sorted.begin(), sorted.end());
        return true;
    }
    gathered.assign(out.begin(), out.end());
    // A collider of several pieces may meet another more than once: one pair each.
    std::sort(out.begin(), out.end());
    out.erase(
        std::unique(out.begin(), out.end(), [](const TouchPair& a, const TouchPair& b) { return a.key == b.key; }),
        out.end());
    sorted.assign(out.begin(), out.end());
    return true;
}

namespace {

// Each takes the live collider of a side of a pair, or null when it has gone.
Ref<Rigidbody2D> BodyOf(Collider2D* live) {
    if (!live)
        return {};
    if (const ColliderRecord* r = live->BackendRecord())
        return r->body ? Ref<Rigidbody2D>(r->body->rb) : Ref<Rigidbody2D>{};
    return live->AttachedRigidbody();
}

// The Box2D contacts of a pair as the lower id's side sees them, put together at the end of the step's points:
// points, normals from the other side towards it. At most eight points in all, as a collision holds. Those taken as
// the contacts were found, earlier in the same list, are copied.
int AddPoints(std::span<b2Contact* const> contacts, std::span<const TakenPoints> taken, const ColliderRecord* a,
              std::vector<ContactPoint2D>& out) {
    int count = 0;
    for (std::size_t k = 0; k < contacts.size() && count < 8; ++k) {
        if (const TakenPoints t = taken[k]; t.at != TakenPoints::NotTaken) {
            const std::size_t n = std::min<std::size_t>(t.count, static_cast<std::size_t>(8 - count));
            for (std::size_t i = 0; i < n; ++i) {
                const ContactPoint2D point = out[t.at + i]; // out may move as it grows
                out.push_back(point);
            }
            count += static_cast<int>(n);
        } else {
            count += TakePoints(contacts[k], RecordOf(contacts[k]->GetFixtureA()) == a, out, 8 - count);
        }
    }
    return count;
}

// Fetches what telling the touching pairs a few places ahead of `next` reads, far enough ahead to cover a miss to
// main memory: the sides' records and the pair's points as they were taken. A pair with no body awake says nothing
// unless it has just met, as seldom happens, and is left to be read when it is told. No handler runs while the pairs
// are told, so every record stands.
void FetchPairsAhead(const std::vector<TouchPair>& now, const std::vector<PairSides>& sides,
                     const std::vector<TakenPoints>& taken, const std::vector<ContactPoint2D>& takenPoints,
                     std::size_t next) {
    constexpr std::size_t records = 8;
    if (next + records >= now.size() || !sides[next + records].awake)
        return;
    const TouchPair& p = now[next + records];
    __builtin_prefetch(sides[next + records].a);
    __builtin_prefetch(sides[next + records].b);
    for (int k = p.first; k < p.first + p.count; ++k)
        if (const TakenPoints t = taken[static_cast<std::size_t>(k)]; t.at != TakenPoints::NotTaken)
            __builtin_prefetch(takenPoints.data() + t.at);
}

// Fetches what telling the contact events a few places ahead of `next` reads, in stages as above: the touching
// sides' records, then their colliders' events and receiver lists, then the receivers. The records are read ahead
// only while everything stands as the pairs were found (a handler may have let one go); a receiver fetched may have
// gone since its list was gathered, which a fetch does not mind.
void FetchEventsAhead(const std::vector<PendingContact>& pending, const std::vector<PairView>& views, std::size_t next,
                      bool asFound) {
    constexpr std::size_t records = 12, lists = 6, receivers = 3;
    const auto sides = [&](std::size_t at, auto&& fetch) {
        if (at >= pending.size() || pending[at].trigger)
            return;
        const PendingContact& e = pending[at];
        const PairView& v = views[static_cast<std::size_t>(e.view)];
        for (ColliderRecord* r : {e.toA ? v.recordA : nullptr, e.toB ? v.recordB : nullptr})
            if (r)
                fetch(*r, e.kind);
    };
    sides(next + records, [](const ColliderRecord& r, ContactDelivery::Kind) {
        __builtin_prefetch(&r);
        __builtin_prefetch(&r.receiversStep);
    });
    if (!asFound)
        return;
    sides(next + lists, [](const ColliderRecord& r, ContactDelivery::Kind k) {
        const Collider2D& c = *r.collider;
        __builtin_prefetch(k == ContactDelivery::Enter  ? &c.OnCollisionEnter
                           : k == ContactDelivery::Stay ? &c.OnCollisionStay
                                                        : &c.OnCollisionExit);
        __builtin_prefetch(r.receivers.data());
    });
    sides(next + receivers, [](const ColliderRecord& r, ContactDelivery::Kind) {
        for (const Receiver& x : r.receivers) {
            __builtin_prefetch(x.behaviour);
            __builtin_prefetch(reinterpret_cast<const char*>(x.behaviour) + 64);
        }
    });
}

// A side's collision, written over the one shown before it: only what differs from an empty collision is left.
void Show(const PendingContact& e, const PairView& v, const ContactPoint2D* points, bool mirrored, Collision2D& c) {
    c.collider = mirrored ? e.a : e.b;
    c.otherCollider = mirrored ? e.b : e.a;
    c.rigidbody = mirrored ? v.bodyA : v.bodyB;
    c.otherRigidbody = mirrored ? v.bodyB : v.bodyA;
    c.relativeVelocity = mirrored ? -v.relative : v.relative;
    for (int i = 0; i < v.count; ++i) {
        ContactPoint2D& p = c.points[static_cast<std::size_t>(i)];
        p = points[i];
        if (mirrored)
            p.normal = -p.normal;
    }
    for (int i = v.count; i < c.contactCount; ++i)
        c.points[static_cast<std::size_t>(i)] = {};
    c.contactCount = v.count;
}

// The collision shown to one side of a pair as the other side sees it.
void Mirror(Collision2D& c) {
    std::swap(c.collider, c.otherCollider);
    std::swap(c.rigidbody, c.otherRigidbody);
    c.relativeVelocity = -c.relativeVelocity;
    for (int i = 0; i < c.contactCount; ++i)
        c.points[static_cast<std::size_t>(i)].normal = -c.points[static_cast<std::size_t>(i)].normal;
}

} // namespace

std::uint64_t PhysicsWorld2D::Standing() const {
    return ComponentChangeCount() + StandingChangeCount() + queryChanges;
}

const std::vector<Receiver>& PhysicsWorld2D::ReceiversOf(Collider2D& c, ColliderRecord* r,
                                                         std::vector<Receiver>& scratch) {
    if (!r) {
        Receivers(c, nullptr, scratch);
        return scratch;
    }
    if (r->receiversStep != steps) {
        r->receiversStep = steps;
        // Those of a collider joined to a body come from the two objects' components alone, and from whether each
        // object hears: while no component has come or gone and no object has started or stopped standing since,
        // the list is what it would be gathered as. (A standalone collider's body is looked for up the hierarchy,
        // and gathered each step.)
        const std::uint64_t from = ComponentChangeCount() + StandingChangeCount();
        if (r->body && r->receiversKept && r->receiversFrom == from)
            return r->receivers;
        Receivers(c, r, r->receivers);
        r->receiversFrom = from;
        r->receiversKept = r->body != nullptr;
    }
    return r->receivers;
}

void PhysicsWorld2D::Deliver(std::vector<TouchPair>& nowSolid, std::vector<TouchPair>& nowTriggers,
                             bool triggersChanged) {
    // Where the pairs' walk fetched every record, what telling them reads of each collider comes next, in two
    // stages, while the pairs are compared: its events and its receivers' list here, the receivers themselves once
    // the events are listed.
    if (lists_->fetchAll)
        for (const auto& c : colliders) {
            __builtin_prefetch(&c->collider->OnCollisionStay);
            __builtin_prefetch(c->receivers.data());
        }
    // Lent out of the kept lists while handlers run, so that a step made by a handler gets lists of its own.
    Lent<PendingContact> lentPending(lists_->pending);
    Lent<PairView> lentViews(lists_->views);
    // The points of a pair are those taken as its contacts were found, where it has one contact (as most have),
    // else put together after them.
    Lent<ContactPoint2D> lentPoints(lists_->takenPoints, true);
    Lent<Receiver> lentReceivers(lists_->receivers);
    std::vector<PendingContact>& pending = lentPending.list;
    std::vector<PairView>& views = lentViews.list;
    std::vector<ContactPoint2D>& points = lentPoints.list;
    std::vector<Receiver>& scratch = lentReceivers.list;
    const std::vector<PairSides>& sides = lists_->nowSides;
    const auto byKey = [](const std::pair<std::uint64_t, Vec2>& m, std::uint64_t key) { return m.first < key; };
    std::sort(meetingVelocity.begin(), meetingVelocity.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    // A pair of this step's contacts: both colliders stand, with the records they had when it was found.
    auto touching = [&](ContactDelivery::Kind kind, const TouchPair& p, const PairSides& s) {
        if (kind == ContactDelivery::Stay && !s.awake)
            return; // nothing moves: a resting pile says nothing until it wakes
        pending.push_back({kind, false, true, true, p.a, p.b, static_cast<int>(views.size())});
        PairView& v = views.emplace_back(); // written in its place
        if (auto it = kind == ContactDelivery::Enter
                          ? std::lower_bound(meetingVelocity.begin(), meetingVelocity.end(), p.key, byKey)
                          : meetingVelocity.end();
            it != meetingVelocity.end() && it->first == p.key)
            v.relative = it->second;
        else if (s.awake)
            v.relative = s.relative;
        else
            v.relative = FromB2(s.b->Frame()->GetLinearVelocity() - s.a->Frame()->GetLinearVelocity());
        v.bodyA = s.a->bodyRef;
        v.bodyB = s.b->bodyRef;
        v.recordA = s.a;
        v.recordB = s.b;
        const auto first = static_cast<std::size_t>(p.first), count = static_cast<std::size_t>(p.count);
        if (const TakenPoints t = lists_->stepTaken[first]; count == 1 && t.at != TakenPoints::NotTaken) {
            v.first = static_cast<int>(t.at);
            v.count = static_cast<int>(std::min<std::uint32_t>(t.count, 8));
        } else {
            v.first = static_cast<int>(points.size());
            v.count = AddPoints(std::span<b2Contact* const>(stepContacts).subspan(first, count),
                                std::span<const TakenPoints>(lists_->stepTaken).subspan(first, count), s.a, points);
        }
    };
    auto addTrigger = [&](ContactDelivery::Kind kind, const TouchPair& p) {
        // A trigger pair of this step stands on the bodies it was found on: where neither is awake, it stays silent.
        if (kind == ContactDelivery::Stay && !p.frameA->IsAwake() && !p.frameB->IsAwake())
            return;
        // A trigger hook needs the other collider itself.
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        const bool toA = a && p.b.Resident(), toB = b && p.a.Resident();
        if (toA || toB)
            pending.push_back({kind, true, toA, toB, p.a, p.b, -1});
    };
    auto diff = [&](const std::vector<TouchPair>& before, const std::vector<TouchPair>& now, bool trigger) {
        auto add = [&](ContactDelivery::Kind kind, const TouchPair& p) {
            if (trigger)
                return addTrigger(kind, p);
            // No handler runs while the lists are compared: each side is looked up once.
            Collider2D* a = p.a.Get();
            Collider2D* b = p.b.Get();
            // A pair that stopped touching: its sides as they stand now, and no points.
            if (!a && !b)
                return;
            PairView v;
            if (a && b && a->BackendRecord() && b->BackendRecord())
                v.relative = FromB2(b->BackendRecord()->Frame()->GetLinearVelocity() -
                                    a->BackendRecord()->Frame()->GetLinearVelocity());
            v.bodyA = BodyOf(a);
            v.bodyB = BodyOf(b);
            v.first = static_cast<int>(points.size());
            pending.push_back({kind, false, a != nullptr, b != nullptr, p.a, p.b, static_cast<int>(views.size())});
            views.push_back(v);
        };
        std::size_t i = 0, j = 0;
        while (i < before.size() || j < now.size()) {
            if (i < before.size() && (j >= now.size() || before[i].key < now[j].key)) {
                add(ContactDelivery::Exit, before[i++]);
                continue;
            }
            // A pair of this step: new, or one of the last step's that stays.
            const bool enters = i >= before.size() || now[j].key < before[i].key;
            const ContactDelivery::Kind kind = enters ? ContactDelivery::Enter : ContactDelivery::Stay;
            if (trigger) {
                add(kind, now[j]);
            } else {
                FetchPairsAhead(now, sides, lists_->stepTaken, points, j);
                touching(kind, now[j], sides[j]);
            }
            i += enters ? 0 : 1;
            ++j;
        }
    };
    diff(solid, nowSolid, false);
    if (triggersChanged) {
        diff(triggers, nowTriggers, true);
    } else if (lists_->anyAwake) { // every pair stays: only those with a body awake say so
        const std::vector<const b2Body*>& awake = lists_->awake;
        if (awake.size() * 4 > bodySearches.size()) {
            for (const TouchPair& p : triggers)
                if (p.frameA->IsAwake() || p.frameB->IsAwake())
                    addTrigger(ContactDelivery::Stay, p);
        } else {
            // Few are awake: their pairs, in the pairs' order, without a look at the bodies of the others.
            auto& byFrame = lists_->triggersByFrame;
            if (!std::exchange(lists_->triggersByFrameKept, true)) {
                byFrame.clear();
                for (std::size_t i = 0; i < triggers.size(); ++i) {
                    const auto place = static_cast<std::uint32_t>(i);
                    if (triggers[i].frameA != ground)
                        byFrame.push_back({triggers[i].frameA, place});
                    if (triggers[i].frameB != ground && triggers[i].frameB != triggers[i].frameA)
                        byFrame.push_back({triggers[i].frameB, place});
                }
                std::sort(byFrame.begin(), byFrame.end());
            }
            std::vector<std::uint32_t>& places = lists_->awakePairs;
            places.clear();
            for (const b2Body* frame : awake) {
                auto it = std::lower_bound(byFrame.begin(), byFrame.end(), StepLists::PairOnFrame{frame, 0});
                for (; it != byFrame.end() && it->frame == frame; ++it)
                    places.push_back(it->pair);
            }
            std::sort(places.begin(), places.end());
            places.erase(std::unique(places.begin(), places.end()), places.end());
            for (const std::uint32_t place : places)
                addTrigger(ContactDelivery::Stay, triggers[place]);
        }
    }
    // A meeting's velocity serves only the enter of this step: a pair that touches again begins again.
    meetingVelocity.clear();
    solid.swap(nowSolid);
    if (triggersChanged) {
        triggers.swap(nowTriggers);
        lists_->triggersByFrameKept = false;
    }
    if (pending.empty())
        return;

    // Handlers may change or destroy anything: each call checks what is still there. While nothing has come, gone
    // or changed since the pairs were found, a touching side's collider and record are those it was found with, and
    // are taken from there without a look at the collider.
    ++steps;
    const std::uint64_t found = Standing();
    // Standing() as it is now: only a handler changes it, so it is taken again after each call out alone.
    std::uint64_t standing = found;
    if (lists_->fetchAll)
        for (const auto& c : colliders)
            for (const Receiver& x : c->receivers)
                __builtin_prefetch(x.behaviour);
    Collision2D shown;                      // each side's collision is written over the last one's
    std::size_t shownFor = ~std::size_t{0}; // the event whose lower id's side was shown last
    for (std::size_t at = 0; at < pending.size(); ++at) {
        const PendingContact& e = pending[at];
        FetchEventsAhead(pending, views, at, standing == found);
        for (int side = 0; side < 2; ++side) {
            if (!(side == 0 ? e.toA : e.toB))
                continue;
            const Ref<Collider2D>& selfRef = side == 0 ? e.a : e.b;
            const Ref<Collider2D>& otherRef = side == 0 ? e.b : e.a;
            const PairView* v = e.trigger ? nullptr : &views[static_cast<std::size_t>(e.view)];
            ColliderRecord* const foundRecord = v ? (side == 0 ? v->recordA : v->recordB) : nullptr;
            const auto standsAsFound = [&] { return foundRecord && standing == found; };
            const bool asFound = standsAsFound();
            Collider2D* self = asFound ? foundRecord->collider : selfRef.Get();
            Collider2D* other = e.trigger ? static_cast<Collider2D*>(otherRef.Resident()) : nullptr;
            if (!self || (e.trigger && !other))
                continue;
            if (v && side == 1 && shownFor == at) {
                Mirror(shown); // the lower id's side was shown it just before
            } else if (v) {
                Show(e, *v, points.data() + v->first, side == 1, shown);
                shownFor = at;
            }
            // A handler may switch the collider off, and its record with the kept receivers goes: the list is taken
            // out of the record while it is walked, and goes back only to the same record, unchanged since.
            constexpr std::uint64_t Out = ~std::uint64_t{0}; // taken: gathered again by whoever asks before it is back
            ColliderRecord* record = asFound ? foundRecord : self->BackendRecord();
            std::uint64_t gathered = 0;
            bool kept = false;
            // Asked for already in this step, as a collider in several pairs is: the list as it was gathered.
            if (const std::vector<Receiver>& receivers =
                    record && record->receiversStep == steps ? record->receivers : ReceiversOf(*self, record, scratch);
                &receivers != &scratch) {
                scratch.clear();
                scratch.swap(record->receivers);
                gathered = std::exchange(record->receiversStep, Out);
                kept = std::exchange(record->receiversKept, false);
            }
            bool ran = false; // a handler that ran may have destroyed the collider; until one has, it stands
            for (const Receiver& r : scratch) {
                if (ran && !standsAsFound() && !selfRef)
                    break;
                // The list was gathered, or found still good, since the last component was destroyed, or is to be
                // looked at.
                Behaviour* b = standing == found ? r.behaviour : r.ref.Get();
                if (!b)
                    continue;
                // A hook the class leaves alone runs nothing, and nothing can have changed.
                if (e.trigger ? ContactDelivery::Trigger(*b, e.kind, *other)
                              : ContactDelivery::Collision(*b, e.kind, shown)) {
                    standing = Standing();
                    ran = true;
                }
            }
            const bool stillAsFound = !ran || standsAsFound();
            if (ran && !stillAsFound && !(self = selfRef.Get()))
                continue;
            if (record && (stillAsFound || self->BackendRecord() == record) && record->receiversStep == Out) {
                scratch.swap(record->receivers);
                record->receiversStep = gathered;
                record->receiversKept = kept;
            }
            // An event nobody listens to, as most are, raises nothing.
            if (e.trigger) {
                auto& event = e.kind == ContactDelivery::Enter  ? self->OnTriggerEnter
                              : e.kind == ContactDelivery::Stay ? self->OnTriggerStay
                                                                : self->OnTriggerExit;
                if (event.Size() == 0)
                    continue;
                event.Raise(*other);
            } else {
                auto& event = e.kind == ContactDelivery::Enter  ? self->OnCollisionEnter
                              : e.kind == ContactDelivery::Stay ? self->OnCollisionStay
                                                                : self->OnCollisionExit;
                if (event.Size() == 0)
                    continue;
                event.Raise(shown);
            }
            standing = Standing();
        }
    }
}

} // namespace Mirrowen::Engine
