#include "engine/physics/box2d/physics_world_2d.hpp"

#include "engine/physics/box2d/step_lists.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/effector_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Engine {

namespace {

std::weak_ptr<PhysicsWorld2D> instance;
const World* instanceWorld = nullptr;

// Takes a record out of a list whose records know their slot, in constant time: the last one moves into its place.
template <class Record>
std::unique_ptr<Record> TakeOut(std::vector<std::unique_ptr<Record>>& list, Record* rec) {
    const std::size_t slot = rec->slot;
    std::unique_ptr<Record> out = std::move(list[slot]);
    if (slot != list.size() - 1) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
    return out;
}

// Keeps a record that left for the next to come. A build with the address sanitizer gives it back to the heap, which
// then catches a record used after its collider or body left.
template <class Record>
void Keep([[maybe_unused]] std::vector<std::unique_ptr<Record>>& spare, std::unique_ptr<Record> rec) {
#if defined(__SANITIZE_ADDRESS__)
    rec.reset();
#else
    spare.push_back(std::move(rec));
#endif
}

// A record as new, made from a spare one when there is one: its lists are emptied and keep their memory.
std::unique_ptr<BodyRecord> Reuse(std::vector<std::unique_ptr<BodyRecord>>& spare) {
    if (spare.empty())
        return std::make_unique<BodyRecord>();
    std::unique_ptr<BodyRecord> rec = std::move(spare.back());
    spare.pop_back();
    std::vector<ColliderRecord*> members = std::move(rec->members);
    *rec = BodyRecord{};
    members.clear();
    rec->members = std::move(members);
    return rec;
}

std::unique_ptr<ColliderRecord> Reuse(std::vector<std::unique_ptr<ColliderRecord>>& spare) {
    if (spare.empty())
        return std::make_unique<ColliderRecord>();
    std::unique_ptr<ColliderRecord> rec = std::move(spare.back());
    spare.pop_back();
    ColliderRecord& c = *rec;
    std::vector<b2Fixture*> fixtures = std::move(c.fixtures);
    std::vector<ShapePiece> pieces = std::move(c.pieces);
    std::vector<std::vector<TouchPair>> touched = std::move(c.touched);
    std::vector<Receiver> receivers = std::move(c.receivers);
    c = ColliderRecord{};
    fixtures.clear();
    pieces.clear();
    for (std::vector<TouchPair>& t : touched)
        t.clear();
    receivers.clear();
    c.fixtures = std::move(fixtures);
    c.pieces = std::move(pieces);
    c.touched = std::move(touched);
    c.receivers = std::move(receivers);
    return rec;
}

// Asks for the lines of [from, from + size) ahead of their use.
[[gnu::always_inline]] inline void FetchLines(const void* from, std::size_t size) {
    const auto first = reinterpret_cast<std::uintptr_t>(from) & ~std::uintptr_t{63};
    for (std::uintptr_t line = first; line < reinterpret_cast<std::uintptr_t>(from) + size; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// A room taken down removes its bodies one after the other in the order they were added, so that the next one
// stands beside the slot just emptied: after it, or before it where the last records moved into a room's places in
// reverse. What a removal reads lies apart and, in a room of thousands, cold, each part found through the one before:
// the record, then its Box2D body and list of colliders, their records, their lists of fixtures, the fixtures, and
// their proxies. Each is fetched a few removals ahead of its turn, in stages that each read only what the stage
// before fetched, on both sides of the slot.
void FetchAheadOfRemoval(const std::vector<std::unique_ptr<BodyRecord>>& bodies, std::size_t slot) {
    const auto n = static_cast<std::ptrdiff_t>(bodies.size());
    for (const std::ptrdiff_t side : {std::ptrdiff_t{1}, std::ptrdiff_t{-1}}) {
        const auto at = [&](std::ptrdiff_t ahead) -> const BodyRecord* {
            const std::ptrdiff_t i = static_cast<std::ptrdiff_t>(slot) + side * ahead;
            return i >= 0 && i < n ? bodies[static_cast<std::size_t>(i)].get() : nullptr;
        };
        if (const BodyRecord* r = at(6))
            FetchLines(r, sizeof(BodyRecord));
        if (const BodyRecord* r = at(5)) {
            FetchLines(r->body, sizeof(b2Body));
            __builtin_prefetch(r->members.data());
        }
        if (const BodyRecord* r = at(4))
            for (const ColliderRecord* c : r->members)
                FetchLines(c, sizeof(ColliderRecord));
        if (const BodyRecord* r = at(3))
            for (const ColliderRecord* c : r->members)
                __builtin_prefetch(c->fixtures.data());
        if (const BodyRecord* r = at(2))
            for (const ColliderRecord* c : r->members)
                for (const b2Fixture* f : c->fixtures)
                    FetchLines(f, sizeof(b2Fixture));
        if (const BodyRecord* r = at(1))
            for (const ColliderRecord* c : r->members)
                if (const b2Body* frame = c->Frame(); frame && frame->IsEnabled()) // out of the tree: no proxies
                    for (const b2Fixture* f : c->fixtures)
                        __builtin_prefetch(&f->GetAABB(0));
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// Free places for records of one size, taken from blocks that are never given back.
class RecordPlaces {
public:
    void* Take(std::size_t size) {
        const std::lock_guard lock(mutex_);
        if (free_.empty()) {
            constexpr std::size_t Line = 64, PerBlock = 64;
            const std::size_t stride = (size + Line - 1) / Line * Line;
            auto* block = static_cast<std::byte*>(::operator new (stride* PerBlock, std::align_val_t{Line}));
            for (std::size_t i = PerBlock; i-- > 0;) // the first taken first in memory
                free_.push_back(block + i * stride);
        }
        void* place = free_.back();
        free_.pop_back();
        return place;
    }
    void Give(void* place) {
        const std::lock_guard lock(mutex_);
        free_.push_back(place);
    }

private:
    std::mutex mutex_;
    std::vector<void*> free_;
};

RecordPlaces& BodyPlaces() {
    static auto* places = new RecordPlaces; // outlives every world, whenever they end
    return *places;
}
RecordPlaces& ColliderPlaces() {
    static auto* places = new RecordPlaces;
    return *places;
}
#endif

} // namespace

#if !defined(__SANITIZE_ADDRESS__)
void* BodyRecord::operator new(std::size_t size) {
    return BodyPlaces().Take(size);
}
void BodyRecord::operator delete(void* place, std::size_t) {
    BodyPlaces().Give(place);
}
void* ColliderRecord::operator new(std::size_t size) {
    return ColliderPlaces().Take(size);
}
void ColliderRecord::operator delete(void* place, std::size_t) {
    ColliderPlaces().Give(place);
}
#endif

// By the transform's slot, which lies beside its version: a sync that goes from a moved transform to its records
// reads no more of the transform than the version it reads anyway.
std::uint32_t TransformTable::KeyOf(const Transform* t) {
    return t->Slot();
}

TransformRecords& TransformTable::Get(const Transform* t) {
    if (TransformRecords* r = Find(t))
        return *r;
    if ((count_ + 1) * 2 > entries_.size()) {
        std::vector<TransformRecords> old = std::move(entries_);
        entries_.assign(std::max<std::size_t>(64, old.size() * 2), TransformRecords{});
        for (const TransformRecords& r : old)
            if (r.transform) {
                std::size_t i = Home(r.key);
                while (entries_[i].transform)
                    i = (i + 1) & Mask();
                entries_[i] = r;
            }
    }
    const std::uint32_t key = KeyOf(t);
    std::size_t i = Home(key);
    while (entries_[i].transform)
        i = (i + 1) & Mask();
    entries_[i] = {t, key, 0, nullptr};
    ++count_;
    return entries_[i];
}

void TransformTable::DropIfEmpty(TransformRecords& r) {
    if (r.bodies || r.colliders)
        return;
    const std::size_t mask = Mask();
    std::size_t hole = static_cast<std::size_t>(&r - entries_.data());
    entries_[hole] = {};
    --count_;
    // Every entry after the hole up to the next free place that would not be found past the hole moves into it.
    for (std::size_t i = (hole + 1) & mask; entries_[i].transform; i = (i + 1) & mask) {
        const std::size_t home = Home(entries_[i].key);
        // Whether home lies cyclically in (hole, i]: then the entry is found without passing the hole.
        const bool reachable = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (reachable)
            continue;
        entries_[hole] = entries_[i];
        entries_[i] = {};
        hole = i;
    }
}

Vec2 FramePosition(const Transform& t) {
    return t.Position().XY();
}

float FrameAngle(const Transform& t) {
    return FrameAngle(t.Rotation());
}

float FrameAngle(Quat q) {
    return std::atan2(2 * (q.x * q.y + q.z * q.w), 1 - 2 * (q.y * q.y + q.z * q.z));
}

void PieceShape::Set(const ShapePiece& p) {
    switch (p.kind) {
    case ShapePiece::Kind::Circle:
        circle.m_p = ToB2(p.points[0]);
        circle.m_radius = p.radius;
        shape = &circle;
        break;
    case ShapePiece::Kind::Segment:
        edge.SetTwoSided(ToB2(p.points[0]), ToB2(p.points[1]));
        edge.m_radius = p.radius;
        shape = &edge;
        break;
    case ShapePiece::Kind::Polygon: {
        b2Vec2 v[8];
        for (int i = 0; i < p.count; ++i)
            v[i] = ToB2(p.points[static_cast<std::size_t>(i)]);
        polygon.Set(v, p.count);
        polygon.m_radius = p.radius;
        shape = &polygon;
        break;
    }
    }
}

namespace {
Affine2 InverseOf(const b2Transform& xf) {
    const Affine2 pose{{xf.q.c, xf.q.s}, {-xf.q.s, xf.q.c}, FromB2(xf.p)};
    return pose.Inverse();
}
} // namespace

PhysicsWorld2D::PhysicsWorld2D() : world(ToB2(Physics2D::Gravity())), lists_(std::make_unique<StepLists>()) {
    poseInverse_.pose.SetIdentity();
    poseInverse_.inverse = InverseOf(poseInverse_.pose);
    meetingVelocity.reserve(64);
    edgeSides.reserve(StepLists::MostContacts);
    // As the step's own lists, the contacts of the last step and the pairs set to ignore each other have room for a
    // room full of things before the first frame.
    solid.reserve(StepLists::MostContacts);
    triggers.reserve(StepLists::MostContacts);
    stepContacts.reserve(StepLists::MostContacts);
    ignored.reserve(StepLists::MostContacts);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    world.SetDestructionListener(nullptr);
    for (Joint2D* j : joints)
        if (j->record_) {
            delete j->record_;
            j->record_ = nullptr;
        }
}

PhysicsWorld2D* PhysicsWorld2D::Find() {
    if (!World::Exists())
        return nullptr;
    auto p = instance.lock();
    return p && instanceWorld == &World::Current() ? p.get() : nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    if (PhysicsWorld2D* p = Find())
        return *p;
    auto p = std::make_shared<PhysicsWorld2D>();
    instance = p;
    instanceWorld = &World::Current();
    // The handler owns the physics, so it goes with the world.
    World::Current().AddPhaseHandler(FramePhase::PhysicsStep, [p] { p->Step(); });
    return *p;
}

// Bodies.

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    if (rb.record_)
        return;
    std::unique_ptr<BodyRecord> rec = Reuse(spareBodies);
    rec->rb = &rb;
    rec->ref = Ref<Rigidbody2D>(&rb);
    rec->world = this;
    rec->transform = &rb.GetTransform();
    rec->transform->Watch();
    TransformRecords& on = onTransform.Get(rec->transform);
    rec->nextOnTransform = on.bodies;
    on.bodies = rec.get();
    const Transform& t = *rec->transform;
    b2BodyDef def;
    def.position = ToB2(FramePosition(t));
    def.angle = FrameAngle(t);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(rec.get());
    rec->body = world.CreateBody(&def);
    rec->seen = t.Version();
    rec->prevPos = rec->currPos = FramePosition(t);
    rec->prevAngle = rec->currAngle = def.angle;
    rb.record_ = rec.get();
    ++bodyChanges;
    ++queryChanges;
    massesDirty = true; // a new record's mass is to be set
    rec->slot = bodies.size();
    bodySearches.push_back({rec->body});
    bodyBoxes.emplace_back();
    bodySteps.push_back({rb.Constraints()});
    bodies.push_back(std::move(rec));
    rb.Apply();
    if (rb.SleepMode() == RigidbodySleepMode2D::StartAsleep)
        rb.record_->body->SetAwake(false);
    reattach = dirty = true;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    BodyRecord* rec = rb.record_;
    if (!rec)
        return;
    FetchAheadOfRemoval(bodies, rec->slot);
    while (!rec->members.empty()) {
        ColliderRecord& c = *rec->members.back();
        DestroyFixtures(c);
        Join(c, nullptr);
        c.dirty = collidersDirty = true;
    }
    for (b2JointEdge* e = rec->body->GetJointList(); e;) {
        b2Joint* joint = e->joint;
        e = e->next;
        if (auto* r = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer))
            DestroyJoint(*r->joint);
    }
    world.DestroyBody(rec->body);
    rec->transform->Unwatch();
    if (TransformRecords* on = onTransform.Find(rec->transform)) {
        BodyRecord** link = &on->bodies;
        while (*link != rec)
            link = &(*link)->nextOnTransform;
        *link = rec->nextOnTransform;
        onTransform.DropIfEmpty(*on);
    }
    rb.record_ = nullptr;
    ++bodyChanges;
    ++queryChanges;
    bodySearches[rec->slot] = bodySearches.back(); // as TakeOut moves the last record
    bodySearches.pop_back();
    bodyBoxes[rec->slot] = bodyBoxes.back();
    bodyBoxes.pop_back();
    bodySteps[rec->slot] = bodySteps.back();
    bodySteps.pop_back();
    Keep(spareBodies, TakeOut(bodies, rec));
    reattach = dirty = true;
}

// A body without colliders has no shape to turn by: it turns as a small disc of its mass, so that a body held only
// by joints (a link of a chain) swings on them instead of keeping its angle.
void PhysicsWorld2D::UpdateMass(BodyRecord& b) {
    b.massDirty = false;
    b2Body* body = b.body;
    if (body->GetType() != b2_dynamicBody)
        return;
    body->ResetMassData();
    const bool shapeless = body->GetFixtureList() == nullptr;
    if (b.rb->UseAutoMass() && !shapeless)
        return;
    b2MassData md;
    body->GetMassData(&md);
    float mass = b.rb->UseAutoMass() ? md.mass : b.rb->mass_;
    if (!(mass > 0) || !std::isfinite(mass))
        mass = 1;
    if (shapeless) {
        constexpr float radius = 0.25f;
        md.center.SetZero();
        md.I = 0.5f * mass * radius * radius;
    } else if (md.mass > 0) {
        const float c2 = b2Dot(md.center, md.center);
        md.I = (md.I - md.mass * c2) * (mass / md.mass) + mass * c2;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    body->SetMassData(&md);
}

// Colliders.

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    if (c.record_)
        return;
    std::unique_ptr<ColliderRecord> rec = Reuse(spareColliders);
    rec->collider = &c;
    rec->ref = Ref<Collider2D>(&c);
    rec->transform = &c.GetTransform();
    rec->transform->Watch();
    TransformRecords& on = onTransform.Get(rec->transform);
    rec->id = c.Id();
    // Room for every behaviour that may hear its contacts, on its object and its body's: the list is first gathered
    // when the collider first touches something, within a frame. Never less than a few, so that the record, kept
    // once its collider goes, serves a collider switched on in a frame as it is (a parachute's box).
    std::size_t hearers = c.Owner().Components().size();
    if (Ref<Rigidbody2D> rb = c.AttachedRigidbody(); rb && &rb->Owner() != &c.Owner())
        hearers += rb->Owner().Components().size();
    rec->receivers.reserve(std::max<std::size_t>(hearers, 8));
    c.record_ = rec.get();
    rec->slot = colliders.size();
    colliderWatches.push_back({rec->transform, 0, on.colliders});
    colliderPoses.emplace_back();
    on.colliders = static_cast<std::uint32_t>(rec->slot + 1);
    colliders.push_back(std::move(rec));
    Attach(*c.record_);
    MarkDirty();
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    ColliderRecord* rec = c.record_;
    if (!rec)
        return;
    DestroyFixtures(*rec);
    if (rec->body)
        rec->body->massDirty = massesDirty = true;
    Join(*rec, nullptr);
    rec->transform->Unwatch();
    const std::size_t slot = rec->slot, last = colliders.size() - 1;
    *LinkTo(slot) = colliderWatches[slot].next;
    onTransform.DropIfEmpty(*onTransform.Find(rec->transform));
    c.record_ = nullptr;
    // As TakeOut moves the last record into the place left, so go its watch and pose, and the link that named it.
    if (slot != last) {
        *LinkTo(last) = static_cast<std::uint32_t>(slot + 1);
        colliderWatches[slot] = colliderWatches[last];
        colliderPoses[slot] = colliderPoses[last];
    }
    colliderWatches.pop_back();
    colliderPoses.pop_back();
    Keep(spareColliders, TakeOut(colliders, rec));
    MarkDirty();
}

// Notes where the collider's fixtures stand, as they are destroyed or once they are built: the triggers there look
// again at the next step, a trigger's own fixtures are listed again and it looks, and its body's box is taken again.
void PhysicsWorld2D::NoteBuilt(ColliderRecord& c) {
    if (c.fixtures.empty())
        return;
    if (c.body)
        bodySearches[c.body->slot].built = true;
    const b2Body* frame = c.Frame();
    const bool inTree = frame && frame->IsEnabled(); // fixtures of a body out of the tree have no box
    std::vector<b2AABB>& built = lists_->built;
    for (const b2Fixture* f : c.fixtures) {
        if (f->IsSensor()) {
            c.lookAgain = true;
            lists_->triggerBuilt = true;
        }
        if (!inTree)
            continue;
        if (built.size() == StepLists::MostBuilt) {
            built.clear();
            ++shapeBuilds; // too many to note: everything looks again
        }
        built.push_back(f->GetAABB(0));
    }
}

void PhysicsWorld2D::DestroyFixtures(ColliderRecord& c) {
    NoteBuilt(c);
    if (b2Body* frame = c.Frame())
        for (b2Fixture* f : c.fixtures)
            frame->DestroyFixture(f);
    c.fixtures.clear();
    c.pieces.clear();
    c.piece = nullptr;
    c.shapes = ++pieceBuilds;
}

// Joins the collider to the nearest body above it, or to the one static ground body, its shape then given in world
// space. One body for all that stands still keeps the solver's walk over bodies short, whatever the room holds.
void PhysicsWorld2D::Attach(ColliderRecord& c) {
    Ref<Rigidbody2D> rb = c.collider->AttachedRigidbody();
    BodyRecord* want = rb ? rb->record_ : nullptr;
    if (want == c.body && (want || c.own))
        return;
    DestroyFixtures(c);
    if (c.body)
        c.body->massDirty = massesDirty = true;
    Join(c, want);
    c.own = want ? nullptr : ground;
    c.frame = want ? want->body : ground;
    c.dirty = collidersDirty = true;
}

// Moves the collider into the body's members, out of those of the body it had.
void PhysicsWorld2D::Join(ColliderRecord& c, BodyRecord* body) {
    if (c.body == body)
        return;
    if (BodyRecord* old = c.body) {
        std::vector<ColliderRecord*>& m = old->members;
        m[c.memberSlot] = m.back();
        m[c.memberSlot]->memberSlot = c.memberSlot;
        m.pop_back();
    }
    c.body = body;
    colliderPoses[c.slot].body = body ? body->body : nullptr;
    c.frame = body ? body->body : c.own;
    c.bodyRef = body ? body->ref : Ref<Rigidbody2D>{};
    c.receiversKept = false; // gathered from another body's object
    if (body) {
        c.memberSlot = body->members.size();
        body->members.push_back(&c);
    }
}

void PhysicsWorld2D::Rebuild(ColliderRecord& c, const Affine2& rel) {
    DestroyFixtures(c);
    colliderPoses[c.slot].built = rel;
    c.dirty = false;
    Collider2D& col = *c.collider;
    if (!col.BuildPieces(rel, c.pieces)) {
        c.pieces.clear();
        // A shape that is sound at its own size and only shrunk to nothing (a thing that pops up from scale 0) is
        // a passing state, not a mistake: it comes back into physics as the thing grows.
        const bool shrunk = col.BuildPieces(Affine2{{1, 0}, {0, 1}, rel.t}, c.pieces);
        c.pieces.clear();
        if (!shrunk && !col.warned_) {
            col.warned_ = true;
            Log(LogLevel::Warning,
                "This collider's shape is empty, degenerate or not finite; it is left out of physics", &col);
        }
        return;
    }
    Ref<PhysicsMaterial2D> mat = col.SharedMaterial();
    if (!mat && c.body)
        mat = c.body->rb->SharedMaterial();
    b2FixtureDef def;
    def.density = 1;
    def.friction = mat ? mat->friction : 0.4f;
    def.restitution = mat ? mat->bounciness : 0;
    def.isSensor = col.IsTrigger();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    b2Body* frame = c.Frame();
    for (const ShapePiece& p : c.pieces) {
        PieceShape s;
        s.Set(p);
        if (p.kind == ShapePiece::Kind::Polygon)
            s.polygon.m_radius = std::max(p.radius, b2_polygonRadius);
        def.shape = s.shape;
        c.fixtures.push_back(frame->CreateFixture(&def));
    }
    c.piece = c.fixtures.size() == 1 && c.pieces.size() == 1 ? &c.pieces.front() : nullptr;
    NoteBuilt(c);
    if (c.body)
        c.body->massDirty = massesDirty = true;
}

const ShapePiece* PhysicsWorld2D::PieceOf(const b2Fixture* f) const {
    const ColliderRecord* c = RecordOf(f);
    if (c->piece)
        return c->piece;
    for (std::size_t i = 0; i < c->fixtures.size(); ++i)
        if (c->fixtures[i] == f)
            return &c->pieces[i];
    return nullptr;
}

// The step.

std::uint32_t* PhysicsWorld2D::LinkTo(std::size_t slot) {
    std::uint32_t* link = &onTransform.Find(colliderWatches[slot].transform)->colliders;
    while (*link != slot + 1)
        link = &colliderWatches[*link - 1].next;
    return link;
}

void PhysicsWorld2D::SyncBody(BodyRecord& b) {
    const Transform& t = *b.transform;
    const std::uint32_t v = t.Version();
    if (v == b.seen)
        return;
    b.seen = v;
    const Vec2 p = FramePosition(t);
    const float a = FrameAngle(t);
    const b2Transform& now = b.body->GetTransform();
    if (now.p.x != p.x || now.p.y != p.y || std::fabs(now.q.GetAngle() - a) > 1e-6f) {
        b.body->SetTransform(ToB2(p), a);
        b.prevPos = b.currPos = p;
        b.prevAngle = b.currAngle = a;
    }
}

// A collider's record is read only when its pieces are to be built again, or when it may be dirty or have moved
// under another body: a collider is dirty only while the world is marked so (whatever marks one marks the world).
void PhysicsWorld2D::SyncCollider(std::size_t slot, bool anyDirty, bool hierarchyMoved) {
    ColliderWatch& w = colliderWatches[slot];
    const Transform& t = *w.transform;
    const std::uint32_t v = t.Version();
    bool dirty = anyDirty && colliders[slot]->dirty;
    if (v == w.seen && !dirty)
        return;
    const ColliderPose& at = colliderPoses[slot];
    // Moved under another body? Only a change of the hierarchy can do that, and not while it sits on its body's own
    // object.
    if (ColliderRecord& c = *colliders[slot]; v != w.seen && hierarchyMoved && !(c.body && c.body->transform == &t)) {
        Attach(c);
        dirty = c.dirty;
    }
    w.seen = v;
    const Affine2 world = Affine2::FromMatrix(t.LocalToWorld());
    if (at.body) {
        const b2Transform& xf = at.body->GetTransform();
        if (std::memcmp(&poseInverse_.pose, &xf, sizeof(b2Transform)) != 0)
            poseInverse_ = {xf, InverseOf(xf)};
        const Affine2 rel = poseInverse_.inverse * world;
        if (dirty || !rel.NearlyEquals(at.built, 1e-5f))
            Rebuild(*colliders[slot], rel);
    } else {
        if (dirty || !world.NearlyEquals(at.built, 1e-5f))
            Rebuild(*colliders[slot], world);
    }
}

void PhysicsWorld2D::Sync() {
    if (!dirty && Transform::ChangeCount() == lastChange)
        return;
    dirty = false;
    if (reattach) {
        reattach = false;
        for (auto& c : colliders)
            Attach(*c);
    }
    const std::uint64_t hierarchy = Transform::HierarchyChangeCount();
    const bool hierarchyMoved = hierarchy != lastHierarchy;
    lastHierarchy = hierarchy;
    // Only the watched transforms that moved since the last sync can have a body or collider to bring up: those
    // alone are looked at, unless a collider may be dirty or most things moved, when every record is.
    const std::vector<Transform*>& moved = Transform::MovedWatched();
    const bool anyDirty = collidersDirty;
    if (anyDirty || Transform::MovedWatchedCount() * 4 > colliders.size() + bodies.size()) {
        for (auto& b : bodies)
            SyncBody(*b);
        // A collider none of whose records may be dirty is passed over on its watch alone, as SyncCollider would
        // at once, without a look at its record.
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (const ColliderWatch& w = colliderWatches[i]; anyDirty || w.transform->Version() != w.seen)
                SyncCollider(i, anyDirty, hierarchyMoved);
    } else {
        // Bodies first, since a collider's shape is given in its body's frame; colliders in the world's order, as
        // the whole walk takes them, so that fixtures are built in the same order.
        std::vector<std::size_t>& order = lists_->movedColliders;
        order.clear();
        for (const Transform* t : moved)
            if (const TransformRecords* on = t ? onTransform.Find(t) : nullptr) { // null: it left the list
                for (BodyRecord* b = on->bodies; b; b = b->nextOnTransform)
                    SyncBody(*b);
                for (std::uint32_t c = on->colliders; c; c = colliderWatches[c - 1].next)
                    order.push_back(c - 1);
            }
        if (order.size() > 1)
            std::sort(order.begin(), order.end());
        for (std::size_t slot : order)
            SyncCollider(slot, false, hierarchyMoved);
    }
    Transform::ForgetMoved();
    collidersDirty = false; // every collider's pieces are built for what it is now
    if (std::exchange(massesDirty, false))
        for (auto& b : bodies)
            if (b->massDirty)
                UpdateMass(*b);
    for (Joint2D* j : joints)
        if (!j->record_)
            BuildJoint(*j);
    lastChange = Transform::ChangeCount();
}

float PhysicsWorld2D::Variation(float amount) {
    if (amount == 0)
        return 0;
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    return (static_cast<float>(random & 0xFFFFFF) / float(0xFFFFFF) * 2 - 1) * amount;
}

// Area effectors push what overlapped them in the last step; surface effectors carry what touched them.
void PhysicsWorld2D::ApplyEffectors() {
    if (!effectorsInUse)
        return;
    const float dt = Now().fixedDeltaTime;
    auto visit = [&](const std::vector<TouchPair>& pairs, bool area) {
        for (const TouchPair& pair : pairs)
            for (int side = 0; side < 2; ++side) {
                Collider2D* self = (side == 0 ? pair.a : pair.b).Get();
                Collider2D* other = (side == 0 ? pair.b : pair.a).Get();
                if (!self || !other || !self->UsedByEffector() || !other->BackendRecord() ||
                    !other->BackendRecord()->body)
                    continue;
                b2Body* body = other->BackendRecord()->body->body;
                if (body->GetType() != b2_dynamicBody || !body->IsEnabled())
                    continue;
                const int layer = other->Owner().Layer();
                if (area) {
                    Ref<AreaEffector2D> e = self->Get<AreaEffector2D>();
                    if (!e || !e->IsActiveAndEnabled() || !e->Affects(layer))
                        continue;
                    const float angle =
                        e->forceAngle * Deg2Rad + (e->useGlobalAngle ? 0 : FrameAngle(e->GetTransform()));
                    const float magnitude = e->forceMagnitude + Variation(e->forceVariation);
                    const b2Vec2 force{std::cos(angle) * magnitude, std::sin(angle) * magnitude};
                    if (e->forceTarget == EffectorForceTarget2D::Collider) {
                        const Bounds bounds = other->GetBounds();
                        body->ApplyForce(force, ToB2(bounds.center.XY()), true);
                    } else {
                        body->ApplyForceToCenter(force, true);
                    }
                    if (e->drag > 0)
                        body->SetLinearVelocity((1.f / (1 + dt * e->drag)) * body->GetLinearVelocity());
                    if (e->angularDrag > 0)
                        body->SetAngularVelocity(body->GetAngularVelocity() / (1 + dt * e->angularDrag));
                } else {
                    Ref<SurfaceEffector2D> e = self->Get<SurfaceEffector2D>();
                    if (!e || !e->IsActiveAndEnabled() || !e->Affects(layer))
                        continue;
                    const float a = FrameAngle(self->GetTransform());
                    const b2Vec2 tangent{std::cos(a), std::sin(a)};
                    const float want = e->speed + Variation(e->speedVariation);
                    const float have = b2Dot(body->GetLinearVelocity(), tangent);
                    body->ApplyLinearImpulseToCenter(body->GetMass() * (want - have) * tangent, true);
                }
            }
    };
    visit(triggers, true);
    visit(solid, false);
}

namespace {
// Quat::AngleAxis about the forward axis, to the bit: the axis is a unit already.
Quat TurnAboutForward(float degrees) {
    const float h = degrees * Deg2Rad * 0.5f, s = std::sin(h);
    return {0.f * s, 0.f * s, 1.f * s, std::cos(h)};
}
} // namespace

void PhysicsWorld2D::WriteBack() {
    // Parents first, so that a nested body ends where it was stepped to. The order holds while no body comes or goes
    // and the hierarchy stands still.
    auto& order = lists_->writeOrder;
    if (lists_->orderBodies != bodyChanges || lists_->orderHierarchy != Transform::HierarchyChangeCount()) {
        lists_->orderBodies = bodyChanges;
        lists_->orderHierarchy = Transform::HierarchyChangeCount();
        order.clear();
        bool nested = false;
        for (auto& b : bodies) {
            int depth = 0;
            for (const Transform* t = b->transform->Parent(); t; t = t->Parent())
                ++depth;
            if (!order.empty() && depth != order.front().depth)
                nested = true;
            order.push_back({depth, static_cast<std::uint32_t>(order.size())});
        }
        if (nested) // by depth, and bodies of one depth in the order they were added
            std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
                return x.depth != y.depth ? x.depth < y.depth : x.place < y.place;
            });
    }
    // A body that stood still is passed over on its Box2D body and its entry of the step, its record left unread once
    // its last pose is its pose now. The order's places are the bodies' own while it holds.
    for (const auto& placed : order) {
        BodyStep& step = bodySteps[placed.place];
        if (const b2Body* at = bodySearches[placed.place].body;
            !at->IsEnabled() || at->GetType() == b2_staticBody || !at->IsAwake()) {
            if (!step.settled) {
                BodyRecord& r = *bodies[placed.place];
                r.prevPos = r.currPos;
                r.prevAngle = r.currAngle;
                step.settled = true;
            }
            continue;
        }
        step.settled = false;
        BodyRecord* b = bodies[placed.place].get();
        b2Body* body = b->body;
        b->prevPos = b->currPos;
        b->prevAngle = b->currAngle;
        if (const std::uint8_t frozen = step.frozen; frozen & RigidbodyConstraints2D::FreezePosition) {
            b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            if (frozen & RigidbodyConstraints2D::FreezePositionX)
                p.x = b->heldPos.x, v.x = 0;
            if (frozen & RigidbodyConstraints2D::FreezePositionY)
                p.y = b->heldPos.y, v.y = 0;
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        Transform& t = *b->transform;
        const Vec2 p = FromB2(body->GetPosition());
        const float a = body->GetAngle();
        b->currPos = p;
        b->currAngle = a;
        const std::uint32_t before = t.Version();
        const Vec3 was = t.Position();
        const Quat q = t.Rotation();
        unsigned parts = was.x != p.x || was.y != p.y ? Transform::PosePosition : 0;
        const float turn = a - FrameAngle(q);
        Quat to = q;
        if (std::fabs(turn) > 1e-7f) {
            to = TurnAboutForward(turn * Rad2Deg) * q;
            parts |= Transform::PoseRotation;
        }
        b->seen = parts ? t.SetPose({p.x, p.y, was.z}, to, parts) : before;
        // A collider on the body's own object keeps its place on the body when the body moves it: the pieces
        // need no second look, unless something else had moved it since.
        for (ColliderRecord* c : b->members)
            if (ColliderWatch& w = colliderWatches[c->slot]; !c->dirty && w.seen == before && c->transform == &t)
                w.seen = b->seen;
    }
}

QueryState PhysicsWorld2D::QueryStateNow() const {
    return {Transform::ChangeCount(), pieceBuilds, SceneObject::LayerChangeCount(), queryChanges};
}

void PhysicsWorld2D::Step() {
    if (!Physics2D::AutoSimulation())
        return;
    ++queryChanges; // the solver moves the bodies
    Sync();
    if (const b2Vec2 g = ToB2(Physics2D::Gravity()); g != world.GetGravity()) {
        world.SetGravity(g); // and what rests under the old gravity feels the new one
        for (auto& b : bodies)
            if (b->body->GetType() == b2_dynamicBody)
                b->body->SetAwake(true);
    }
    for (std::size_t i = 0; i < bodySteps.size(); ++i) {
        const std::uint8_t frozen = bodySteps[i].frozen = bodySteps[i].constraints;
        if (frozen & RigidbodyConstraints2D::FreezePosition) {
            BodyRecord* b = bodies[i].get();
            b->heldPos = FromB2(b->body->GetPosition());
            b2Vec2 v = b->body->GetLinearVelocity();
            if (frozen & RigidbodyConstraints2D::FreezePositionX)
                v.x = 0;
            if (frozen & RigidbodyConstraints2D::FreezePositionY)
                v.y = 0;
            b->body->SetLinearVelocity(v);
        }
    }
    // Most worlds have no effector: a look at each collider is cheaper than one at both sides of every pair, and
    // the solver's contacts are then left to Box2D alone. A world where no effector exists needs no look at all.
    effectorsInUse = Effector2D::Existing() > 0 && std::any_of(colliders.begin(), colliders.end(), [](const auto& c) {
                         return c->collider->UsedByEffector();
                     });
    ApplyEffectors();
    world.Step(Now().fixedDeltaTime, Physics2D::VelocityIterations(), Physics2D::PositionIterations());
    WriteBack();
    BreakJoints();
    Sync();
    // The lists of this step swap with those of the last, which become the next step's to fill.
    FindContacts(lists_->nowSolid);
    const bool triggersChanged = FindTriggers(lists_->nowTriggers);
    Deliver(lists_->nowSolid, lists_->nowTriggers, triggersChanged);
}

bool PhysicsWorld2D::IsTouching(ObjectId a, ObjectId b) const {
    const TouchPair probe{PairKey(a, b), {}, {}};
    return std::binary_search(solid.begin(), solid.end(), probe) ||
           std::binary_search(triggers.begin(), triggers.end(), probe);
}

bool PhysicsWorld2D::IsTouchingLayers(ObjectId id, LayerMask mask) const {
    for (const auto* list : {&solid, &triggers})
        for (const TouchPair& p : *list) {
            const Collider2D* a = p.a.Get();
            const Collider2D* b = p.b.Get();
            if (!a || !b || !a->BackendRecord() || !b->BackendRecord())
                continue;
            if ((a->Id() == id && mask.Has(b->Owner().Layer())) || (b->Id() == id && mask.Has(a->Owner().Layer())))
                return true;
        }
    return false;
}

} // namespace Mirrowen::Engine
