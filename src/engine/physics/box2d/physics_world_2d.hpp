// The backend's world: one b2World per engine world, the records that mirror live components, and the work of a
// step. Only the backend's own sources include this.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <bit>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/shape_geometry.hpp"

namespace Mirrowen::Engine {

class Transform;

struct ColliderRecord;
struct PhysicsWorld2D;

// A behaviour that hears a collider's contacts, and where it lies: while no component has been destroyed since it was
// found, the behaviour stands, and is called without a look at the reference.
struct Receiver {
    Ref<Behaviour> ref;
    Behaviour* behaviour = nullptr;
};

// The records of bodies and colliders are made in blocks of many, each on cache lines of its own, and a record that
// goes leaves its place for the next: the records a step reads lie together, in the order they were made, rather
// than among the components made between them. (A build with the address sanitizer takes each from the heap.)
#if defined(__SANITIZE_ADDRESS__)
#define MW_RECORD_PLACES
#else
#define MW_RECORD_PLACES                                                                                               \
    static void* operator new(std::size_t size);                                                                       \
    static void operator delete(void* place, std::size_t size);
#endif

struct BodyRecord {
    MW_RECORD_PLACES
    // What every step reads and writes of every body, on the record's first line: before the solver, after it, and
    // as its contacts are told.
    b2Body* body = nullptr;
    Rigidbody2D* rb = nullptr;      // registered by its enable hook and dropped by its disable hook
    Ref<Rigidbody2D> ref;           // to it, made once: a step hands it to every contact of the body
    Transform* transform = nullptr; // its object's, which stays the object's for good
    Vec2 prevPos, currPos;
    float prevAngle = 0, currAngle = 0; // radians
    std::uint32_t seen = 0;             // the transform version the body last matched
    bool massDirty = true;
    Vec2 heldPos; // before the step, of a body with a frozen axis
    // The side of an edge it touches, as the world's normal out of the line, and the step that last saw it there.
    b2Vec2 edgeSide{0, 0};
    std::uint64_t edgeStep = 0;
    std::vector<ColliderRecord*> members;  // the colliders joined to it
    std::size_t slot = 0;                  // its place among the world's bodies, so it leaves at once
    BodyRecord* nextOnTransform = nullptr; // another body on the same transform
    PhysicsWorld2D* world = nullptr;       // whose record it is
};

// What every step reads of every body before and after the solver, kept apart from its record, one a body in the
// same places, so that a step reads the records of the bodies that move or hold an axis and a short list for the
// rest.
struct BodyStep {
    // Its body's constraints as they stand, told by the body whenever they are set or written.
    std::uint8_t constraints = 0;
    // They as the step began: nothing that runs between then and the write-back after the solver may change them,
    // so the write-back reads them here rather than from the body.
    std::uint8_t frozen = 0;
    bool settled = false; // whether the record's last pose is its pose now, as a body that stood still leaves it
};

// Tells the world the constraints of the body whose record it is, as they stand once set or written through the
// registry.
void KeepConstraints(BodyRecord& record, std::uint8_t constraints);

// Where a body stood when triggers last looked for neighbours, kept apart from its record, one a body in the same
// places, so that a step that asks which bodies moved reads a short list and each body's pose alone: two bodies to a
// line, the box around its fixtures kept in a list of its own (BodyBox), read only for a body that moved.
struct BodySearch {
    const b2Body* body = nullptr;
    b2Transform at{};   // where it stood then
    bool on = false;    // whether it was enabled then
    bool boxed = false; // whether it had a fixture in the tree then
    bool built = false; // a fixture of it was built or destroyed since: its box is to be taken again
};
static_assert(sizeof(BodySearch) <= 32, "two bodies' searches to a cache line");

// The box around a body's fixtures when triggers last looked, while its search says it was boxed.
using BodyBox = b2AABB;

// A touching pair of colliders, the lower id first.
struct TouchPair {
    std::uint64_t key = 0;
    Ref<Collider2D> a, b;
    int first = 0, count = 0; // its Box2D contacts in the step's list, while that lasts
    // A trigger pair's bodies that the sides' fixtures are on, while the pair is of the last step: whether either is
    // awake settles whether the pair says anything, without a look at the colliders.
    const b2Body* frameA = nullptr;
    const b2Body* frameB = nullptr;
    bool operator<(const TouchPair& o) const { return key < o.key; }
};

struct ColliderRecord {
    MW_RECORD_PLACES
    // What a step reads of every touching pair, on the record's first two lines: the first as the pairs are found
    // and told, the second once a step as they are told; and on the second, what the write-back after the solver
    // looks at. A query reads the first alone of each collider it meets, and the piece it names.
    ObjectId id = 0;
    // Its object's layer as queries last read it, and the count of layer changes it was read at: while no layer
    // has been set anywhere since, a query reads it here rather than from the object.
    int layer = 0;
    BodyRecord* body = nullptr; // the body it joined; null for a standalone collider
    b2Body* frame = nullptr;    // the Box2D body its fixtures are on: its body's, or its own
    Ref<Collider2D> ref;        // to it, made once: a step names it in every pair of the collider
    Ref<Rigidbody2D> bodyRef;   // to the body it joined, or empty
    Collider2D* collider = nullptr;
    std::uint64_t layerAt = ~0ull;
    // Its only piece while it is built of one fixture (as most are), so that a query goes from the fixture to its
    // piece without a look at the lists below; null otherwise.
    const ShapePiece* piece = nullptr;
    std::uint64_t receiversStep = 0; // the step its receivers were last asked for at
    // What the receivers of a collider joined to a body were gathered from: the sum of the counts of components
    // coming and going and of objects starting or stopping to stand, which grows with either. They are kept from
    // step to step while it stands (its body's object is the same while it stays joined to the body), and gathered
    // again once it does not (or while the list is lent out to the handlers).
    std::uint64_t receiversFrom = 0;
    bool receiversKept = false;
    bool dirty = true;               // its fixtures are to be built again at the next sync
    std::uint32_t shapes = 0;        // which build of its fixtures these are, unique in the world
    std::size_t slot = 0;            // its place among the world's colliders, and among their watches and poses
    Transform* transform = nullptr;  // its object's, which stays the object's for good
    std::vector<Receiver> receivers; // of its contacts, looked at once a step
    b2Body* own = nullptr;           // a standalone collider's static body
    std::size_t memberSlot = 0;      // its place among its body's members
    int Layer() {
        if (const std::uint64_t now = SceneObject::LayerChangeCount(); now != layerAt) {
            layer = collider->Owner().Layer();
            layerAt = now;
        }
        return layer;
    }
    std::vector<b2Fixture*> fixtures;
    std::vector<ShapePiece> pieces; // in the frame of the body the fixtures are on, exact radii
    // What each of a trigger's fixtures touched when it last looked, one list a fixture. It holds while nothing
    // near it moves and no fixture of the world is built or destroyed.
    std::vector<std::vector<TouchPair>> touched;
    std::uint32_t nearBuilds = ~0u;
    bool lookAgain = false; // a trigger whose fixtures were built since it last looked
    b2Body* Frame() const { return frame; }
};
static_assert(offsetof(BodyRecord, seen) + sizeof(BodyRecord::seen) <= 64 &&
                  offsetof(ColliderRecord, piece) + sizeof(ColliderRecord::piece) <= 64 &&
                  offsetof(ColliderRecord, receiversStep) == 64 &&
                  offsetof(ColliderRecord, receivers) + sizeof(ColliderRecord::receivers) <= 128,
              "the fields a step and a query read lie on the records' first lines");

// What a sync looks at of each collider, kept apart from its record so that a sync in which little moved reads a
// short list: its transform and the version of it the pieces were built for, and, by its place plus one (0: none),
// another collider on the same transform, so that a moved transform leads to its colliders' places.
struct ColliderWatch {
    const Transform* transform;
    std::uint32_t seen;
    std::uint32_t next = 0;
};

// What a sync compares of a collider whose transform moved, in the same places as the watches: the Box2D body it is
// joined to (null: it stands alone, its shape given in world space) and the collider-to-frame map its pieces came
// from. A sync that finds the map as it was reads nothing of the record: the colliders of a carried figure, which
// move with their body, are looked at in a few lines of these.
struct ColliderPose {
    const b2Body* body = nullptr;
    Affine2 built;
};

// The bodies and colliders that stand on one watched transform, found by the transform: a sync after a few things
// moved goes from each moved transform straight to its records, without a look at its object's components.
struct TransformRecords {
    const Transform* transform = nullptr; // null: a free place of the table
    std::uint32_t key = 0;                // the transform's slot (Transform::Slot), which places it in the table
    std::uint32_t colliders = 0;          // the first collider's place plus one, each watch naming the next
    BodyRecord* bodies = nullptr;         // the first, each naming the next
};

// Open addressing by the transform's slot in the table of versions, linear probing, a power of two in size and at most
// half full; a place freed moves the entries after it back, so that no search ever passes a hole. It only grows.
// Slots are handed out one after another (a freed one to the next transform made), and the things a load makes
// together are added and removed together: a run of slots lies in one stretch of the table, so that a load or an
// unload walks it in order. The stretches themselves are spread by a multiplicative hash, so that old long-lived
// transforms and new ones do not pile up on the same entries.
class TransformTable {
public:
    TransformRecords* Find(const Transform* t) {
        if (entries_.empty())
            return nullptr;
        for (std::size_t i = Home(KeyOf(t));; i = (i + 1) & Mask()) {
            if (entries_[i].transform == t)
                return &entries_[i];
            if (!entries_[i].transform)
                return nullptr;
        }
    }
    TransformRecords& Get(const Transform* t);
    // Frees the transform's place once nothing stands on it.
    void DropIfEmpty(TransformRecords& r);
    std::size_t Size() const { return count_; }

private:
    static std::uint32_t KeyOf(const Transform* t);
    std::size_t Mask() const { return entries_.size() - 1; }
    static constexpr unsigned BlockBits = 6;
    std::size_t Home(std::uint32_t key) const {
        const std::uint32_t block = key >> BlockBits;
        const unsigned bits = static_cast<unsigned>(std::countr_zero(entries_.size()));
        const std::size_t run = bits > BlockBits ? (block * 0x9E3779B1u) >> (32 - (bits - BlockBits)) : 0;
        return ((run << BlockBits) | (static_cast<std::size_t>(key) & ((std::size_t{1} << BlockBits) - 1))) & Mask();
    }
    std::vector<TransformRecords> entries_;
    std::size_t count_ = 0;
};

// What a query may see differently from one time to the next, each part a count that grows with its changes: the
// transforms, the objects' layers, and the world's own (colliders and bodies coming and going, shapes to build
// again, bodies switched in or out of the tree, steps).
struct QueryState {
    std::uint32_t transforms = 0;
    std::uint32_t pieces = 0;
    std::uint64_t layers = 0;
    std::uint64_t changes = 0;
    bool operator==(const QueryState&) const = default;
};

// The last overlap of a collider asked, and its answer in full, kept while the world stands as it was then: a
// carried thing asks what lies under it more than once in a frame, with handlers between that may change anything.
struct KeptOverlap {
    const Collider2D* collider = nullptr; // null: nothing is kept
    ObjectId id = 0;
    std::uint32_t mask = 0;
    bool triggers = false; // whether queries hit triggers then
    QueryState state;
    std::vector<Ref<Collider2D>> hits; // sorted by id, as many as a query gives at most
    int count = 0;
};

// The last walk an overlap query made of the tree, kept while the world stands as it was then: what the tree holds in
// the box, each fixture with its box in the tree. A query whose box lies within it (a point under a finger, inside
// the carried thing just asked about) takes the fixtures whose boxes meet its own from here, the same a walk finds.
struct KeptWalk {
    struct Found {
        b2Fixture* fixture;
        b2AABB box; // in the tree, as the walk met it
    };
    bool kept = false;
    QueryState state;
    b2AABB box{};
    std::vector<Found> found;
};

struct JointRecord {
    Joint2D* joint = nullptr;
    b2Joint* b2 = nullptr;
};

inline std::uint64_t PairKey(ObjectId a, ObjectId b) {
    const auto x = static_cast<std::uint32_t>(a < b ? a : b), y = static_cast<std::uint32_t>(a < b ? b : a);
    return (std::uint64_t{x} << 32) | y;
}

// The 2D pose physics gives a transform: its world position and the turn of its x axis about z.
Vec2 FramePosition(const Transform& t);
float FrameAngle(const Transform& t); // radians
float FrameAngle(Quat q);             // of a rotation
inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// A piece as a Box2D shape, with its exact radius.
struct PieceShape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    const b2Shape* shape = nullptr;
    void Set(const ShapePiece& piece);
};

struct PhysicsWorld2D final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    // The running world's physics: null when there is none yet.
    static PhysicsWorld2D* Find();
    static PhysicsWorld2D& Get();

    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void AddJoint(Joint2D& j);
    void RemoveJoint(Joint2D& j);
    void UpdateMass(BodyRecord& b);
    void MarkDirty() {
        ++queryChanges;
        dirty = true;
        triggerListDirty = true;
        collidersDirty = true;
    }

    // Brings Box2D up to the transforms and settings as they stand now.
    void Sync();
    void Step();

    // As it stands after a sync.
    QueryState QueryStateNow() const;

    bool IsTouching(ObjectId a, ObjectId b) const;
    bool IsTouchingLayers(ObjectId id, LayerMask mask) const;
    bool Ignored(ObjectId a, ObjectId b) const;
    // The fixture's piece with its exact radius, for queries.
    const ShapePiece* PieceOf(const b2Fixture* f) const;

    // Box2D callbacks.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EffectorsOn(b2Contact* contact);
    void HoldOnItsSide(b2Contact& contact);
    bool PushesThroughAnEdge(b2Contact& contact) const;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    b2World world;
    b2Body* ground = nullptr; // what joints without a connected body hold on to
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<ColliderWatch> colliderWatches;    // one a collider, in the same places
    std::vector<ColliderPose> colliderPoses;       // one a collider, in the same places
    TransformTable onTransform;                    // the records on each watched transform
    std::vector<BodySearch> bodySearches;          // one a body, in the same places
    std::vector<BodyBox> bodyBoxes;                // one a body, in the same places
    std::vector<BodyStep> bodySteps;               // one a body, in the same places
    std::vector<ColliderRecord*> triggerColliders; // the colliders that are triggers, so a step passes over the rest
    // Records of colliders and bodies that left, kept with their lists' memory for the next to come: a collider
    // switched back on, or a thing taken out of a pool, allocates nothing.
    std::vector<std::unique_ptr<BodyRecord>> spareBodies;
    std::vector<std::unique_ptr<ColliderRecord>> spareColliders;
    bool triggerListDirty = true;
    std::vector<Joint2D*> joints;           // registered by their enable hooks
    std::vector<std::uint64_t> ignored;     // sorted pair keys
    std::vector<TouchPair> solid, triggers; // as of the last step, sorted
    // Relative velocity as a pair first touched, by pair key, sorted before the step's contacts are told: a list
    // kept from step to step, so that a pair meeting asks nothing of the heap.
    std::vector<std::pair<std::uint64_t, Vec2>> meetingVelocity;
    std::unordered_map<const b2Contact*, bool> passingThrough; // one-way platform contacts from the wrong side
    // Each contact with an edge, and the side of the edge the other's centre lay on when they met.
    struct EdgeSide {
        const b2Contact* contact;
        bool left; // of the edge's line, seen from its first end towards its second
    };
    std::vector<EdgeSide> edgeSides;
    std::vector<b2Contact*> stepContacts; // grouped by pair
    std::uint64_t steps = 0;
    std::uint32_t lastChange = ~0u;
    std::uint64_t lastHierarchy = ~0ull;
    std::uint64_t bodyChanges = 0; // bodies added and removed so far
    // Grows with every change a query may see that the transforms' and layers' counts do not tell.
    std::uint64_t queryChanges = 0;
    KeptOverlap keptOverlap;
    KeptWalk keptWalk;
    bool massesDirty = true;       // whether a body's mass may be dirty
    std::uint32_t pieceBuilds = 0; // fixture builds so far, which number each collider's shapes
    // Grows when every trigger is to look again: a body came into the tree or left it, a pair came to be ignored
    // or no longer, or too many fixtures were built at once to note where. A build elsewhere only notes where its
    // fixtures stood and stand, for the triggers there.
    std::uint32_t shapeBuilds = 0;
    std::uint32_t searchBuilds = ~0u; // the builds the bodies' boxes were last taken at
    std::uint32_t random = 0x2545F491u;
    bool dirty = true;
    bool collidersDirty = true;  // whether a collider's record may be marked dirty
    bool effectorsInUse = false; // whether a collider was used by an effector as the step began
    bool triggersIdle = false;   // whether the last step had no trigger to look for: the bodies' boxes were left
    bool reattach = true;

private:
    // The lists a step fills afresh, kept from step to step so that steady steps reuse their memory.
    struct StepLists;
    std::unique_ptr<StepLists> lists_;
    // The last body pose a collider's sync inverted, and its inverse: the colliders of one body, synced one after
    // another, invert its pose once. The inverse depends on the pose's bits alone, so it never goes stale.
    struct PoseInverse {
        b2Transform pose;
        Affine2 inverse;
    };
    PoseInverse poseInverse_;

    void Attach(ColliderRecord& c);
    void Join(ColliderRecord& c, BodyRecord* body);
    void Rebuild(ColliderRecord& c, const Affine2& rel);
    void SyncBody(BodyRecord& b);
    void SyncCollider(std::size_t slot, bool anyDirty, bool hierarchyMoved);
    // The link that names the collider at a place: its transform's first, or the watch of the one before it there.
    std::uint32_t* LinkTo(std::size_t slot);
    void DestroyFixtures(ColliderRecord& c);
    void NoteBuilt(ColliderRecord& c);
    void BuildJoint(Joint2D& j);
    void DestroyJoint(Joint2D& j);
    void WriteBack();
    void ApplyEffectors();
    void BreakJoints();
    // False, leaving out empty, when the trigger pairs are those of the last step.
    bool FindTriggers(std::vector<TouchPair>& out);
    void FindContacts(std::vector<TouchPair>& out);
    void Deliver(std::vector<TouchPair>& nowSolid, std::vector<TouchPair>& nowTriggers, bool triggersChanged);
    float Variation(float amount);
    // Of a collider and its record (c.BackendRecord()).
    const std::vector<Receiver>& ReceiversOf(Collider2D& c, ColliderRecord* r, std::vector<Receiver>& scratch);
    // Grows with every change that may leave a collider or a behaviour destroyed, a record gone or another's, or a
    // receiver list to be gathered again: components and bodies coming and going, objects starting or stopping to
    // stand, and the world's own changes (a step among them).
    std::uint64_t Standing() const;
};

} // namespace Mirrowen::Engine
