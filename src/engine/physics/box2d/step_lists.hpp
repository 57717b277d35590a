// What the parts of the physics world share beside its public face: the lists a step fills and the record a Box2D
// fixture stands for. Only the physics world's own files include it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/physics/box2d/physics_world_2d.hpp"

namespace Mirrowen::Engine {

// Calls the contact hooks, which only the engine may call, leaving out those the behaviour's class turned out not to
// override. Each says whether it called one: one left out changes nothing.
struct ContactDelivery {
    enum Kind { Enter, Stay, Exit };
    static bool Collision(Behaviour& b, Kind k, const Collision2D& c) {
        if (b.Type().idleContactHooks & (1u << k))
            return false;
        Guarded(&b, "collision hook", [&] {
            k == Enter ? b.WhenCollisionEnter(c) : k == Stay ? b.WhenCollisionStay(c) : b.WhenCollisionExit(c);
        });
        return true;
    }
    static bool Trigger(Behaviour& b, Kind k, Collider2D& other) {
        if (b.Type().idleContactHooks & (8u << k))
            return false;
        Guarded(&b, "trigger hook", [&] {
            k == Enter ? b.WhenTriggerEnter(other) : k == Stay ? b.WhenTriggerStay(other) : b.WhenTriggerExit(other);
        });
        return true;
    }
};

// A contact event of a step, waiting to be delivered to both sides of its pair once the step is over: the lower
// id's side first.
struct PendingContact {
    ContactDelivery::Kind kind;
    bool trigger;
    bool toA, toB; // which sides hear it
    Ref<Collider2D> a, b;
    int view; // into the step's pair views
};

// What the lower id's side of a touching pair is told, taken before any handler runs (a handler may destroy the
// contacts). The other side is told its mirror, made as it is delivered.
struct PairView {
    Ref<Rigidbody2D> bodyA, bodyB; // of the lower id's side and of the other
    Vec2 relative;                 // the other's velocity minus the lower id's
    int first = 0, count = 0;      // its points among the step's, normals towards the lower id's side
    // The sides' records as the pair was found in this step, of a pair that touches; null for one that stopped.
    ColliderRecord* recordA = nullptr;
    ColliderRecord* recordB = nullptr;
};

// The records of a pair found in this step, beside it in the step's list: they hold until a handler runs. And
// whether a body of it is awake, with the other's velocity minus the lower id's, as the step left them.
struct PairSides {
    ColliderRecord* a;
    ColliderRecord* b;
    Vec2 relative;
    bool awake;
};

// Where a contact's points lie among those taken as the contacts were found, or NotTaken.
struct TakenPoints {
    static constexpr std::uint32_t NotTaken = ~0u;
    std::uint32_t at = NotTaken;
    std::uint32_t count = 0;
};

// A touching Box2D contact of the step; sorting keeps Box2D's order within a pair. Its sides' records, the lower
// id's first, and, where its points were taken, the other's velocity minus the lower id's.
struct FoundContact {
    std::uint64_t key;
    b2Contact* contact;
    TakenPoints points;
    ColliderRecord* a;
    ColliderRecord* b;
    Vec2 relative;
};

// Sort the touching contacts by pair, keeping Box2D's order within a pair. SortByKey leaves the list as it is and
// gives the contacts' places in the pairs' order in `order`, each in the bits of the mask it returns; it falls back
// on SortByKeyBytes, which sorts the list itself, when the identifiers spread too far for its small keys.
std::uint64_t SortByKey(std::vector<FoundContact>& list, std::vector<FoundContact>& scratch,
                        std::vector<std::uint64_t>& order, std::vector<std::uint64_t>& orderScratch);
void SortByKeyBytes(std::vector<FoundContact>& list, std::vector<FoundContact>& scratch);

// The last overlap test of a trigger's fixture and a neighbour, which holds as long as both stand where they stood
// with the same shapes. Most pairs a trigger meets are things at rest, so most steps measure no distance at all.
struct OverlapMemo {
    const b2Fixture* f = nullptr;
    const b2Fixture* g = nullptr;
    std::uint32_t shapesF = 0, shapesG = 0;
    b2Transform at{}, otherAt{};
    bool overlap = false;
};

// A fixture of a trigger that takes part in finding trigger pairs.
struct TriggerFixture {
    b2Fixture* fixture;
    ColliderRecord* record;
    std::uint32_t index; // among the record's fixtures
    bool fresh;          // its neighbours are to be looked for, whatever moved
    // The fixture's box as it last looked (or as the list was made), which holds all of its box now: the box only
    // changes as its body moves, and a body that moves makes every trigger on it look, as its box when last taken
    // (which was taken as this one was) overlaps it. A step in which little moved reads this list alone.
    b2AABB box;
};

struct PhysicsWorld2D::StepLists {
    // Eight to a line, so that a step's walk over the order reads a few lines of it; the record is the place's.
    struct Placed {
        int depth;
        std::uint32_t place; // among the bodies
    };
    std::vector<Placed> writeOrder;
    std::uint64_t orderBodies = ~0ull, orderHierarchy = ~0ull; // what the write order was worked out for
    std::vector<FoundContact> found, foundScratch;
    bool fetchAll = false; // whether most colliders touched something in the last step: their records are fetched
    std::vector<std::uint64_t> foundOrder, foundOrderScratch; // the sort's small keys and places
    // The points of the touching contacts with a body awake, taken on the one walk through Box2D's contacts that
    // finds them, as the lower id's side sees them; and where each contact's lie, in the places of stepContacts. A
    // contact whose points were not taken (both bodies asleep) has them worked out if its pair is told, after them,
    // as have those of a pair of several contacts.
    std::vector<ContactPoint2D> takenPoints;
    std::vector<TakenPoints> stepTaken;
    std::vector<b2AABB> moved; // where the bodies that moved since triggers last looked stood, and stand
    // Where the fixtures built or destroyed since triggers last looked stand or stood, up to a number: past it,
    // every trigger looks again. Sized once, so steps never allocate.
    static constexpr std::size_t MostBuilt = 64;
    std::vector<b2AABB> built = [] {
        std::vector<b2AABB> v;
        v.reserve(MostBuilt);
        return v;
    }();
    bool anyAwake = false;            // whether a body was awake as triggers were last looked for
    std::vector<const b2Body*> awake; // and which, in the bodies' order
    // The trigger pairs by the bodies they stand on, the ground left out (it never wakes), while the pairs hold: a
    // step in which few bodies are awake finds the pairs that say anything through those alone, instead of reading
    // both bodies of every pair.
    struct PairOnFrame {
        const b2Body* frame;
        std::uint32_t pair; // its place among the trigger pairs
        bool operator<(const PairOnFrame& o) const { return frame != o.frame ? frame < o.frame : pair < o.pair; }
    };
    std::vector<PairOnFrame> triggersByFrame;
    bool triggersByFrameKept = false;
    std::vector<std::uint32_t> awakePairs; // the places of the pairs on a body awake
    bool triggerBuilt = false; // a trigger's fixtures were among them: the triggers' fixtures are listed again
    std::vector<TouchPair> nowSolid, nowTriggers;
    std::vector<PairSides> nowSides; // of nowSolid
    // The last step's trigger pairs as the triggers gave them, and sorted, and the fixture builds they were found at.
    std::vector<TouchPair> gatheredTriggers, sortedTriggers;
    std::uint32_t gatheredBuilds = ~0u;
    std::vector<TouchPair> foundTriggers; // what a trigger that looks again finds
    // What the tree holds near a trigger that looks again, one list for all, with room for every fixture of the
    // world: no look finds more, so a thing carried among the triggers never makes it grow.
    std::vector<b2Fixture*> nearTrigger;
    std::vector<TriggerFixture> triggerFixtures;
    // The trigger fixtures' boxes a run at a time, in the list's order: the box around each run of RunSize
    // fixtures' boxes. A step in which little moved reads these, and the fixtures of a run only where something
    // moved over the run's box.
    static constexpr std::size_t RunSize = 8;
    std::vector<b2AABB> triggerRuns;
    std::vector<PendingContact> pending;
    std::vector<PairView> views;
    std::vector<Receiver> receivers;
    std::vector<std::size_t> movedColliders; // the places of the colliders a sync looks at
    // Direct-mapped by the pair: a clash only costs a test measured again. Sized once, so steps never allocate.
    std::vector<OverlapMemo> overlaps = std::vector<OverlapMemo>(4096);

    // Room, made with the world, for as many contacts as a room full of things makes: a thing that comes into play
    // and touches more than were ever touching before (a tray filling up) grows none of the lists within a frame.
    static constexpr std::size_t MostContacts = 256;
    StepLists() {
        const auto reserve = [](auto&... lists) { (lists.reserve(MostContacts), ...); };
        reserve(found, foundScratch, foundOrder, foundOrderScratch, takenPoints, stepTaken, triggersByFrame, awakePairs,
                nowSolid, nowTriggers, nowSides, gatheredTriggers, sortedTriggers, foundTriggers, nearTrigger,
                triggerRuns, pending, views, receivers);
    }
};

inline ColliderRecord* RecordOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

} // namespace Mirrowen::Engine
