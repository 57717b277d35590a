// What the parts of the physics world share beside its public face: the lists a step fills and the record a Box2D
// fixture stands for. Only the physics world's own files include it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/physics/box2d/physics_world_2d.hpp"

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

// A touching Box2D contact of the step, with its place in Box2D's list to keep that order within a pair.
struct FoundContact {
    std::uint64_t key;
    std::size_t place;
    b2Contact* contact;
};

// The last overlap test of a trigger's fixture and a neighbour, which holds as long as both stand where they stood
// with the same shapes. Most pairs a trigger meets are things at rest, so most steps measure no distance at all.
struct OverlapMemo {
    const b2Fixture* f = nullptr;
    const b2Fixture* g = nullptr;
    std::uint32_t shapesF = 0, shapesG = 0;
    b2Transform at{}, otherAt{};
    bool overlap = false;
};

struct PhysicsWorld2D::StepLists {
    struct Placed {
        int depth;
        std::size_t place; // among the bodies
        BodyRecord* body;
    };
    std::vector<Placed> writeOrder;
    std::vector<FoundContact> found, foundScratch;
    std::vector<b2AABB> moved; // where the bodies that moved since triggers last looked stood, and stand
    std::vector<TouchPair> nowSolid, nowTriggers;
    // The last step's trigger pairs as the triggers gave them, and sorted.
    std::vector<TouchPair> gatheredTriggers, sortedTriggers;
    std::vector<PendingContact> pending;
    std::vector<Collision2D> views;
    std::vector<Ref<Behaviour>> receivers;
    // Direct-mapped by the pair: a clash only costs a test measured again. Sized once, so steps never allocate.
    std::vector<OverlapMemo> overlaps = std::vector<OverlapMemo>(4096);
};

inline ColliderRecord* RecordOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

} // namespace Mirrowen::Engine
