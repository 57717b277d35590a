#include "engine/physics/box2d/physics_world_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/effector_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Engine {

// Calls the contact hooks, which only the engine may call.
struct ContactDelivery {
    enum Kind { Enter, Stay, Exit };
    static void Collision(Behaviour& b, Kind k, const Collision2D& c) {
        Guarded(&b, "collision hook", [&] {
            k == Enter ? b.WhenCollisionEnter(c) : k == Stay ? b.WhenCollisionStay(c) : b.WhenCollisionExit(c);
        });
    }
    static void Trigger(Behaviour& b, Kind k, Collider2D& other) {
        Guarded(&b, "trigger hook", [&] {
            k == Enter ? b.WhenTriggerEnter(other) : k == Stay ? b.WhenTriggerStay(other) : b.WhenTriggerExit(other);
        });
    }
};

// A contact event of a step, waiting to be delivered once the step is over.
struct PendingContact {
    ContactDelivery::Kind kind;
    bool trigger;
    bool mirrored; // the higher id's side: the pair's view turned round
    Ref<Collider2D> self, other;
    int view; // into the step's collision views
};

// A kept list lent to one call: moved out, emptied, and moved back at the end, so that a call made inside it finds
// none to share.
template <class T>
struct Lent {
    std::vector<T>& home;
    std::vector<T> list;
    explicit Lent(std::vector<T>& kept) : home(kept), list(std::move(kept)) { list.clear(); }
    ~Lent() { home = std::move(list); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
};

// A touching Box2D contact of the step, with its place in Box2D's list to keep that order within a pair.
struct FoundContact {
    std::uint64_t key;
    std::size_t place;
    b2Contact* contact;
};

namespace {

std::weak_ptr<PhysicsWorld2D> instance;
const World* instanceWorld = nullptr;

ColliderRecord* RecordOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Takes a record out of a list whose records know their slot, in constant time: the last one moves into its place.
template <class Record>
void TakeOut(std::vector<std::unique_ptr<Record>>& list, Record* rec) {
    const std::size_t slot = rec->slot;
    if (slot != list.size() - 1) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

// Receivers of a collider's contacts: its object, and its body's object when that is another.
void Receivers(Collider2D& c, std::vector<Ref<Behaviour>>& out) {
    out.clear();
    auto add = [&](SceneObject& o) {
        if (o.IsDestroyPending() || !o.ActiveInHierarchy())
            return;
        for (Component* comp : o.Components())
            if (auto* b = dynamic_cast<Behaviour*>(comp))
                out.emplace_back(b);
    };
    add(c.Owner());
    if (Ref<Rigidbody2D> rb = c.AttachedRigidbody(); rb && &rb->Owner() != &c.Owner())
        add(rb->Owner());
}

} // namespace

Vec2 FramePosition(const Transform& t) {
    return t.Position().XY();
}

float FrameAngle(const Transform& t) {
    const Quat q = t.Rotation();
    return std::atan2(2 * (q.x * q.y + q.z * q.w), 1 - 2 * (q.y * q.y + q.z * q.z));
}

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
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

struct PhysicsWorld2D::StepLists {
    struct Placed {
        int depth;
        std::size_t place; // among the bodies
        BodyRecord* body;
    };
    std::vector<Placed> writeOrder;
    std::vector<FoundContact> found;
    std::vector<b2Fixture*> overlapping;
    std::vector<TouchPair> nowSolid, nowTriggers;
    std::vector<PendingContact> pending;
    std::vector<Collision2D> views;
    std::vector<Ref<Behaviour>> receivers;
};

PhysicsWorld2D::PhysicsWorld2D() : world(ToB2(Physics2D::Gravity())), lists_(std::make_unique<StepLists>()) {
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
    auto rec = std::make_unique<BodyRecord>();
    rec->rb = &rb;
    const Transform& t = rb.GetTransform();
    b2BodyDef def;
    def.position = ToB2(FramePosition(t));
    def.angle = FrameAngle(t);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(rec.get());
    rec->body = world.CreateBody(&def);
    rec->seen = t.Version();
    rec->prevPos = rec->currPos = FramePosition(t);
    rec->prevAngle = rec->currAngle = def.angle;
    rb.record_ = rec.get();
    rec->slot = bodies.size();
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
    while (!rec->members.empty()) {
        ColliderRecord& c = *rec->members.back();
        DestroyFixtures(c);
        Join(c, nullptr);
        c.dirty = true;
    }
    for (b2JointEdge* e = rec->body->GetJointList(); e;) {
        b2Joint* joint = e->joint;
        e = e->next;
        if (auto* r = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer))
            DestroyJoint(*r->joint);
    }
    world.DestroyBody(rec->body);
    rb.record_ = nullptr;
    TakeOut(bodies, rec);
    reattach = dirty = true;
}

void PhysicsWorld2D::UpdateMass(BodyRecord& b) {
    b.massDirty = false;
    b2Body* body = b.body;
    if (body->GetType() != b2_dynamicBody)
        return;
    body->ResetMassData();
    if (b.rb->UseAutoMass())
        return;
    float mass = b.rb->mass_;
    if (!(mass > 0) || !std::isfinite(mass))
        mass = 1;
    b2MassData md;
    body->GetMassData(&md);
    if (md.mass > 0) {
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
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->id = c.Id();
    c.record_ = rec.get();
    rec->slot = colliders.size();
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
        rec->body->massDirty = true;
    Join(*rec, nullptr);
    c.record_ = nullptr;
    TakeOut(colliders, rec);
    MarkDirty();
}

void PhysicsWorld2D::DestroyFixtures(ColliderRecord& c) {
    if (b2Body* frame = c.Frame())
        for (b2Fixture* f : c.fixtures)
            frame->DestroyFixture(f);
    c.fixtures.clear();
    c.pieces.clear();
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
        c.body->massDirty = true;
    Join(c, want);
    c.own = want ? nullptr : ground;
    c.dirty = true;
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
    if (body) {
        c.memberSlot = body->members.size();
        body->members.push_back(&c);
    }
}

void PhysicsWorld2D::Rebuild(ColliderRecord& c, const Affine2& rel) {
    DestroyFixtures(c);
    c.built = rel;
    c.dirty = false;
    Collider2D& col = *c.collider;
    if (!col.BuildPieces(rel, c.pieces)) {
        c.pieces.clear();
        if (!col.warned_) {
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
    if (c.body)
        c.body->massDirty = true;
}

const ShapePiece* PhysicsWorld2D::PieceOf(const b2Fixture* f) const {
    const ColliderRecord* c = RecordOf(f);
    for (std::size_t i = 0; i < c->fixtures.size(); ++i)
        if (c->fixtures[i] == f)
            return &c->pieces[i];
    return nullptr;
}

// Joints.

void PhysicsWorld2D::AddJoint(Joint2D& j) {
    if (std::find(joints.begin(), joints.end(), &j) == joints.end())
        joints.push_back(&j);
    dirty = true;
}

void PhysicsWorld2D::RemoveJoint(Joint2D& j) {
    DestroyJoint(j);
    std::erase(joints, &j);
}

void PhysicsWorld2D::DestroyJoint(Joint2D& j) {
    if (!j.record_)
        return;
    JointRecord* r = j.record_;
    j.record_ = nullptr;
    world.SetDestructionListener(nullptr);
    world.DestroyJoint(r->b2);
    world.SetDestructionListener(this);
    delete r;
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    auto* r = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer);
    if (!r)
        return;
    r->joint->record_ = nullptr;
    delete r;
    dirty = true;
}

void PhysicsWorld2D::BuildJoint(Joint2D& j) {
    Ref<Rigidbody2D> own = j.Get<Rigidbody2D>();
    if (!own || !own->record_)
        return;
    b2Body* a = ground;
    const Transform* other = nullptr;
    if (Ref<Rigidbody2D> cb = j.ConnectedBody()) {
        if (!cb->record_ || cb.Get() == own.Get())
            return;
        a = cb->record_->body;
        other = &cb->GetTransform();
    }
    b2Body* b = own->record_->body;
    const Transform& t = j.GetTransform();
    b2Joint* made = nullptr;
    auto connectedWorld = [&](AnchoredJoint2D& aj, Vec2 anchorWorld) {
        if (aj.autoConfigureConnectedAnchor_)
            aj.connectedAnchor_ = other ? other->InverseTransformPoint(Vec3(anchorWorld)).XY() : anchorWorld;
        return other ? other->TransformPoint(Vec3(aj.connectedAnchor_)).XY() : aj.connectedAnchor_;
    };
    if (auto* h = dynamic_cast<HingeJoint2D*>(&j)) {
        const Vec2 wa = t.TransformPoint(Vec3(h->Anchor())).XY();
        const Vec2 wc = connectedWorld(*h, wa);
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = a->GetLocalPoint(ToB2(wc));
        def.localAnchorB = b->GetLocalPoint(ToB2(wa));
        def.referenceAngle = b->GetAngle() - a->GetAngle();
        def.enableMotor = h->useMotor_;
        def.motorSpeed = h->motor_.motorSpeed * Deg2Rad;
        def.maxMotorTorque = h->motor_.maxMotorTorque;
        def.enableLimit = h->useLimits_;
        def.lowerAngle = std::min(h->limits_.min, h->limits_.max) * Deg2Rad;
        def.upperAngle = std::max(h->limits_.min, h->limits_.max) * Deg2Rad;
        def.collideConnected = j.EnableCollision();
        made = world.CreateJoint(&def);
    } else if (auto* d = dynamic_cast<DistanceJoint2D*>(&j)) {
        const Vec2 wa = t.TransformPoint(Vec3(d->Anchor())).XY();
        const Vec2 wc = connectedWorld(*d, wa);
        if (d->AutoConfigureDistance())
            d->SetDistance(Engine::Distance(wa, wc));
        const float length = std::max(d->Distance(), 0.f);
        b2DistanceJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = a->GetLocalPoint(ToB2(wc));
        def.localAnchorB = b->GetLocalPoint(ToB2(wa));
        def.length = length;
        def.minLength = d->MaxDistanceOnly() ? 0 : length;
        def.maxLength = length;
        def.collideConnected = j.EnableCollision();
        made = world.CreateJoint(&def);
    } else if (auto* tj = dynamic_cast<TargetJoint2D*>(&j)) {
        const Vec2 wa = t.TransformPoint(Vec3(tj->Anchor())).XY();
        if (tj->autoConfigureTarget_)
            tj->target_ = wa;
        b2MouseJointDef def;
        def.bodyA = ground;
        def.bodyB = b;
        def.target = ToB2(wa); // fixes the anchor on the body
        def.maxForce = tj->MaxForce();
        b2LinearStiffness(def.stiffness, def.damping, std::max(tj->Frequency(), 0.f), tj->DampingRatio(), ground, b);
        auto* mouse = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
        mouse->SetTarget(ToB2(tj->target_));
        made = mouse;
    }
    if (!made)
        return;
    auto* r = new JointRecord{&j, made};
    made->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(r);
    j.record_ = r;
}

void PhysicsWorld2D::BreakJoints() {
    const float invDt = 1 / Now().fixedDeltaTime;
    std::vector<Ref<Joint2D>> broken;
    for (Joint2D* j : joints) {
        if (!j->record_)
            continue;
        const float f = j->record_->b2->GetReactionForce(invDt).Length();
        const float t = std::fabs(j->record_->b2->GetReactionTorque(invDt));
        if (f > j->BreakForce() || t > j->BreakTorque())
            broken.emplace_back(j);
    }
    for (Ref<Joint2D>& r : broken) {
        Joint2D* j = r.Get();
        if (!j)
            continue;
        j->OnJointBreak.Raise(*j);
        if (Joint2D* still = r.Get()) {
            DestroyJoint(*still);
            std::erase(joints, still);
            World::Current().Destroy(*still);
        }
    }
}

// Ignored pairs and Box2D's callbacks.

bool PhysicsWorld2D::Ignored(ObjectId a, ObjectId b) const {
    return !ignored.empty() && std::binary_search(ignored.begin(), ignored.end(), PairKey(a, b));
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Triggers are found beside Box2D, so that they fire between any two objects, moved by a body or not.
    if (fa->IsSensor() || fb->IsSensor())
        return false;
    return !Ignored(RecordOf(fa)->id, RecordOf(fb)->id);
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    const b2Body* a = contact->GetFixtureA()->GetBody();
    const b2Body* b = contact->GetFixtureB()->GetBody();
    const std::uint64_t key = PairKey(RecordOf(contact->GetFixtureA())->id, RecordOf(contact->GetFixtureB())->id);
    // Kept from the lower id's side: the other's velocity minus its own.
    const bool aLower = RecordOf(contact->GetFixtureA())->id < RecordOf(contact->GetFixtureB())->id;
    const Vec2 rel = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
    meetingVelocity.try_emplace(key, aLower ? rel : -rel);
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    passingThrough.erase(contact);
}

void PhysicsWorld2D::PreSolve(b2Contact* contact, const b2Manifold*) {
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

// The step.

void PhysicsWorld2D::Sync() {
    if (!dirty && Transform::ChangeCount() == lastChange)
        return;
    dirty = false;
    if (reattach) {
        reattach = false;
        for (auto& c : colliders)
            Attach(*c);
    }
    for (auto& b : bodies) {
        const Transform& t = b->rb->GetTransform();
        const std::uint32_t v = t.Version();
        if (v == b->seen)
            continue;
        b->seen = v;
        const Vec2 p = FramePosition(t);
        const float a = FrameAngle(t);
        const b2Transform& now = b->body->GetTransform();
        if (now.p.x != p.x || now.p.y != p.y || std::fabs(now.q.GetAngle() - a) > 1e-6f) {
            b->body->SetTransform(ToB2(p), a);
            b->prevPos = b->currPos = p;
            b->prevAngle = b->currAngle = a;
        }
    }
    for (auto& cp : colliders) {
        ColliderRecord& c = *cp;
        const Transform& t = c.collider->GetTransform();
        const std::uint32_t v = t.Version();
        if (!c.dirty && v == c.seen)
            continue;
        // Moved under another body? Not while it sits on its body's own object.
        if (v != c.seen && !(c.body && &c.body->rb->GetTransform() == &t))
            Attach(c);
        c.seen = v;
        const Affine2 world = Affine2::FromMatrix(t.LocalToWorld());
        if (c.body) {
            const b2Transform& xf = c.body->body->GetTransform();
            const Affine2 pose{{xf.q.c, xf.q.s}, {-xf.q.s, xf.q.c}, FromB2(xf.p)};
            const Affine2 rel = pose.Inverse() * world;
            if (c.dirty || !rel.NearlyEquals(c.built, 1e-5f))
                Rebuild(c, rel);
        } else {
            if (c.dirty || !world.NearlyEquals(c.built, 1e-5f))
                Rebuild(c, world);
        }
    }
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

void PhysicsWorld2D::WriteBack() {
    // Parents first, so that a nested body ends where it was stepped to.
    auto& order = lists_->writeOrder;
    order.clear();
    bool nested = false;
    for (auto& b : bodies) {
        int depth = 0;
        for (const Transform* t = b->rb->GetTransform().Parent(); t; t = t->Parent())
            ++depth;
        if (!order.empty() && depth != order.front().depth)
            nested = true;
        order.push_back({depth, order.size(), b.get()});
    }
    if (nested) // by depth, and bodies of one depth in the order they were added
        std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
            return x.depth != y.depth ? x.depth < y.depth : x.place < y.place;
        });
    for (const auto& placed : order) {
        BodyRecord* b = placed.body;
        b2Body* body = b->body;
        b->prevPos = b->currPos;
        b->prevAngle = b->currAngle;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody || !body->IsAwake())
            continue;
        const std::uint8_t frozen = b->rb->Constraints();
        if (frozen & RigidbodyConstraints2D::FreezePosition) {
            b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            if (frozen & RigidbodyConstraints2D::FreezePositionX)
                p.x = b->heldPos.x, v.x = 0;
            if (frozen & RigidbodyConstraints2D::FreezePositionY)
                p.y = b->heldPos.y, v.y = 0;
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        Transform& t = b->rb->GetTransform();
        const Vec2 p = FromB2(body->GetPosition());
        const float a = body->GetAngle();
        b->currPos = p;
        b->currAngle = a;
        const Vec3 was = t.Position();
        if (was.x != p.x || was.y != p.y)
            t.SetPosition({p.x, p.y, was.z});
        const float turn = a - FrameAngle(t);
        if (std::fabs(turn) > 1e-7f)
            t.SetRotation(Quat::AngleAxis(turn * Rad2Deg, Vec3::Forward()) * t.Rotation());
        b->seen = t.Version();
    }
}

void PhysicsWorld2D::FindContacts(std::vector<TouchPair>& out) {
    out.clear();
    std::vector<FoundContact>& found = lists_->found;
    found.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching() && c->IsEnabled())
            found.push_back({PairKey(RecordOf(c->GetFixtureA())->id, RecordOf(c->GetFixtureB())->id), found.size(), c});
    std::sort(found.begin(), found.end(), [](const FoundContact& x, const FoundContact& y) {
        return x.key != y.key ? x.key < y.key : x.place < y.place;
    });
    stepContacts.clear();
    for (const FoundContact& f : found) {
        if (out.empty() || out.back().key != f.key) {
            const ColliderRecord* a = RecordOf(f.contact->GetFixtureA());
            const ColliderRecord* b = RecordOf(f.contact->GetFixtureB());
            if (a->id > b->id)
                std::swap(a, b);
            out.push_back({f.key, Ref<Collider2D>(a->collider), Ref<Collider2D>(b->collider),
                           static_cast<int>(stepContacts.size()), 0});
        }
        stepContacts.push_back(f.contact);
        ++out.back().count;
    }
}

void PhysicsWorld2D::FindTriggers(std::vector<TouchPair>& out) {
    out.clear();
    struct Query final : b2QueryCallback {
        std::vector<b2Fixture*>& found;
        explicit Query(std::vector<b2Fixture*>& into) : found(into) {}
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } q(lists_->overlapping);
    if (triggerListDirty) {
        triggerListDirty = false;
        triggerColliders.clear();
        for (auto& cp : colliders)
            if (cp->collider->IsTrigger())
                triggerColliders.push_back(cp.get());
    }
    for (ColliderRecord* cp : triggerColliders) {
        ColliderRecord& c = *cp;
        if (!c.collider->IsTrigger() || c.fixtures.empty() || !c.Frame()->IsEnabled())
            continue;
        for (b2Fixture* f : c.fixtures) {
            q.found.clear();
            world.QueryAABB(&q, f->GetAABB(0));
            for (b2Fixture* g : q.found) {
                ColliderRecord& o = *RecordOf(g);
                if (&o == &c || (!c.body && !o.body) || (c.body && c.body == o.body) || Ignored(c.id, o.id))
                    continue;
                // Two triggers meet from both sides: the one with the lower identifier reports the pair.
                if (o.collider->IsTrigger() && o.id < c.id && !o.fixtures.empty() && o.Frame()->IsEnabled())
                    continue;
                const std::uint64_t key = PairKey(c.id, o.id);
                const ShapePiece* pa = PieceOf(f);
                const ShapePiece* pb = PieceOf(g);
                PieceShape sa, sb;
                sa.Set(*pa);
                sb.Set(*pb);
                if (!b2TestOverlap(sa.shape, 0, sb.shape, 0, f->GetBody()->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                ColliderRecord* lo = c.id < o.id ? &c : &o;
                ColliderRecord* hi = c.id < o.id ? &o : &c;
                out.push_back({key, Ref<Collider2D>(lo->collider), Ref<Collider2D>(hi->collider)});
            }
        }
    }
    // A collider of several pieces may meet another more than once: one pair each.
    std::sort(out.begin(), out.end());
    out.erase(
        std::unique(out.begin(), out.end(), [](const TouchPair& a, const TouchPair& b) { return a.key == b.key; }),
        out.end());
}

namespace {

Ref<Rigidbody2D> BodyOf(const Ref<Collider2D>& c) {
    Collider2D* live = c.Get();
    if (!live)
        return {};
    if (const ColliderRecord* r = live->BackendRecord())
        return r->body ? Ref<Rigidbody2D>(r->body->rb) : Ref<Rigidbody2D>{};
    return live->AttachedRigidbody();
}

bool Awake(const Ref<Collider2D>& c) {
    const Collider2D* live = c.Get();
    const ColliderRecord* r = live ? live->BackendRecord() : nullptr;
    return r && r->Frame()->IsAwake();
}

// The lower-id side's view of a pair; the other side's is its mirror.
Collision2D View(const TouchPair& p, Vec2 relative, std::span<b2Contact* const> contacts) {
    Collision2D c;
    c.collider = p.b;
    c.otherCollider = p.a;
    c.rigidbody = BodyOf(p.b);
    c.otherRigidbody = BodyOf(p.a);
    c.relativeVelocity = relative;
    for (b2Contact* k : contacts) {
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        // Box2D's normal runs from fixture A to B; ours from the other collider towards this one.
        const bool selfIsA = RecordOf(k->GetFixtureA())->collider == p.a.Get();
        const Vec2 n = selfIsA ? -FromB2(wm.normal) : FromB2(wm.normal);
        for (int i = 0; i < k->GetManifold()->pointCount && c.contactCount < 8; ++i) {
            ContactPoint2D& cp = c.points[static_cast<std::size_t>(c.contactCount++)];
            cp.point = FromB2(wm.points[i]);
            cp.normal = n;
            cp.separation = wm.separations[i];
            cp.normalImpulse = k->GetManifold()->points[i].normalImpulse;
        }
    }
    return c;
}

Collision2D Mirror(const Collision2D& v) {
    Collision2D c = v;
    std::swap(c.collider, c.otherCollider);
    std::swap(c.rigidbody, c.otherRigidbody);
    c.relativeVelocity = -v.relativeVelocity;
    for (int i = 0; i < c.contactCount; ++i)
        c.points[static_cast<std::size_t>(i)].normal = -c.points[static_cast<std::size_t>(i)].normal;
    return c;
}

} // namespace

const std::vector<Ref<Behaviour>>& PhysicsWorld2D::ReceiversOf(Collider2D& c, std::vector<Ref<Behaviour>>& scratch) {
    ColliderRecord* r = c.BackendRecord();
    if (!r) {
        Receivers(c, scratch);
        return scratch;
    }
    if (r->receiversStep != steps) {
        r->receiversStep = steps;
        Receivers(c, r->receivers);
    }
    return r->receivers;
}

void PhysicsWorld2D::Deliver(std::vector<TouchPair>& nowSolid, std::vector<TouchPair>& nowTriggers) {
    // Lent out of the kept lists while handlers run, so that a step made by a handler gets lists of its own.
    Lent<PendingContact> lentPending(lists_->pending);
    Lent<Collision2D> lentViews(lists_->views);
    Lent<Ref<Behaviour>> lentReceivers(lists_->receivers);
    std::vector<PendingContact>& pending = lentPending.list;
    std::vector<Collision2D>& views = lentViews.list;
    std::vector<Ref<Behaviour>>& scratch = lentReceivers.list;
    auto diff = [&](const std::vector<TouchPair>& before, const std::vector<TouchPair>& now, bool trigger) {
        auto add = [&](ContactDelivery::Kind kind, const TouchPair& p) {
            if (kind == ContactDelivery::Stay && !Awake(p.a) && !Awake(p.b))
                return; // nothing moves: a resting pile says nothing until it wakes
            if (trigger) {
                for (int side = 0; side < 2; ++side) // a trigger hook needs the other collider itself
                    if ((side == 0 ? p.a : p.b) && (side == 0 ? p.b : p.a).Resident())
                        pending.push_back({kind, true, false, side == 0 ? p.a : p.b, side == 0 ? p.b : p.a, -1});
                return;
            }
            Vec2 rel;
            if (auto it = kind == ContactDelivery::Enter ? meetingVelocity.find(p.key) : meetingVelocity.end();
                it != meetingVelocity.end()) {
                rel = it->second;
            } else if (Collider2D* a = p.a.Get(), *b = p.b.Get(); a && b && a->BackendRecord() && b->BackendRecord()) {
                rel = FromB2(b->BackendRecord()->Frame()->GetLinearVelocity() -
                             a->BackendRecord()->Frame()->GetLinearVelocity());
            }
            const std::span<b2Contact* const> contacts =
                kind == ContactDelivery::Exit
                    ? std::span<b2Contact* const>{}
                    : std::span<b2Contact* const>(stepContacts)
                          .subspan(static_cast<std::size_t>(p.first), static_cast<std::size_t>(p.count));
            const int view = static_cast<int>(views.size());
            views.push_back(View(p, rel, contacts));
            if (p.a)
                pending.push_back({kind, false, false, p.a, p.b, view});
            if (p.b)
                pending.push_back({kind, false, true, p.b, p.a, view});
        };
        std::size_t i = 0, j = 0;
        while (i < before.size() || j < now.size()) {
            if (j < now.size() && (i >= before.size() || now[j].key < before[i].key)) {
                add(ContactDelivery::Enter, now[j++]);
            } else if (i < before.size() && (j >= now.size() || before[i].key < now[j].key)) {
                add(ContactDelivery::Exit, before[i++]);
            } else {
                add(ContactDelivery::Stay, now[j]);
                ++i, ++j;
            }
        }
    };
    diff(solid, nowSolid, false);
    diff(triggers, nowTriggers, true);
    for (auto it = meetingVelocity.begin(); it != meetingVelocity.end();)
        it = std::binary_search(nowSolid.begin(), nowSolid.end(), TouchPair{it->first, {}, {}})
                 ? std::next(it)
                 : meetingVelocity.erase(it);
    solid.swap(nowSolid);
    triggers.swap(nowTriggers);
    if (pending.empty())
        return;

    // Handlers may change or destroy anything: each call checks what is still there.
    ++steps;
    Collision2D turned;
    for (PendingContact& e : pending) {
        Collider2D* self = e.self.Get();
        Collider2D* other = e.trigger ? static_cast<Collider2D*>(e.other.Resident()) : nullptr;
        if (!self || (e.trigger && !other))
            continue;
        const Collision2D* collision = nullptr;
        if (!e.trigger) {
            const Collision2D& v = views[static_cast<std::size_t>(e.view)];
            collision = e.mirrored ? &(turned = Mirror(v)) : &v;
        }
        // A handler may switch the collider off, and its record with the kept receivers goes: walk a copy.
        if (const std::vector<Ref<Behaviour>>& receivers = ReceiversOf(*self, scratch); &receivers != &scratch)
            scratch.assign(receivers.begin(), receivers.end());
        for (const Ref<Behaviour>& r : scratch) {
            Behaviour* b = r.Get();
            if (!b || !e.self)
                continue;
            if (e.trigger)
                ContactDelivery::Trigger(*b, e.kind, *other);
            else
                ContactDelivery::Collision(*b, e.kind, *collision);
        }
        if (!(self = e.self.Get()))
            continue;
        if (e.trigger)
            (e.kind == ContactDelivery::Enter  ? self->OnTriggerEnter
             : e.kind == ContactDelivery::Stay ? self->OnTriggerStay
                                               : self->OnTriggerExit)
                .Raise(*other);
        else
            (e.kind == ContactDelivery::Enter  ? self->OnCollisionEnter
             : e.kind == ContactDelivery::Stay ? self->OnCollisionStay
                                               : self->OnCollisionExit)
                .Raise(*collision);
    }
}

void PhysicsWorld2D::Step() {
    if (!Physics2D::AutoSimulation())
        return;
    Sync();
    if (const b2Vec2 g = ToB2(Physics2D::Gravity()); g != world.GetGravity()) {
        world.SetGravity(g); // and what rests under the old gravity feels the new one
        for (auto& b : bodies)
            if (b->body->GetType() == b2_dynamicBody)
                b->body->SetAwake(true);
    }
    for (auto& b : bodies) {
        b->heldPos = FromB2(b->body->GetPosition());
        const std::uint8_t frozen = b->rb->Constraints();
        if (frozen & RigidbodyConstraints2D::FreezePosition) {
            b2Vec2 v = b->body->GetLinearVelocity();
            if (frozen & RigidbodyConstraints2D::FreezePositionX)
                v.x = 0;
            if (frozen & RigidbodyConstraints2D::FreezePositionY)
                v.y = 0;
            b->body->SetLinearVelocity(v);
        }
    }
    ApplyEffectors();
    world.Step(Now().fixedDeltaTime, Physics2D::VelocityIterations(), Physics2D::PositionIterations());
    WriteBack();
    BreakJoints();
    Sync();
    // The lists of this step swap with those of the last, which become the next step's to fill.
    FindContacts(lists_->nowSolid);
    FindTriggers(lists_->nowTriggers);
    Deliver(lists_->nowSolid, lists_->nowTriggers);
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
