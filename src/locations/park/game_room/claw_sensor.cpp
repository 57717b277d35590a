/*
 * Turns the physics contacts of one collider into delayed reports and answers questions about what
 * it touches. Each collision starts its own routine, which raises onCollisionEnter2D later, while
 * IsTouching and OverlapCollidersCount look at the physics state when asked. Each of these two has
 * its own filter, and neither filter applies to the reports.
 */
#include "locations/park/game_room/claw_sensor.hpp"

#include <array>

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1Detector::WhenCreated() {
    collider2Dd = Get<Engine::Collider2D>();
    // The ignored pairs are set before the listener is added, so they are in force by the time the
    // sensor starts to listen.
    IgnoreCollisions2D();
    if (collider2Dd)
        collider2Dd->OnCollisionEnter.Add<&MWCBrisko1Detector::HandleCollision>(this);
}

void MWCBrisko1Detector::IgnoreCollisions2D() {
    for (const Ref<Engine::Collider2D>& other : ignoreColliders2D)
        if (other)
            IgnoreCollision2D(*other);
}

void MWCBrisko1Detector::IgnoreCollision2D(const Engine::Collider2D& other) {
    if (collider2Dd)
        Engine::Physics2D::IgnoreCollision(*collider2Dd, other);
}

void MWCBrisko1Detector::HandleCollision(const Engine::Collision2D& collision) {
    Engine::StartRoutine(*this, Report(collision));
}

// Reported from a routine, so never inside the physics step that found it.
Routine MWCBrisko1Detector::Report(Engine::Collision2D collision) {
    if (eventsDelay > 0)
        co_await Seconds(eventsDelay);
    else
        co_await NextFrame();
    onCollisionEnter2D.Raise(Ref<MWBehaviour>(this), collision);
}

bool ContactFilter2D::Passes(const Engine::Collider2D& other) const {
    // Both conditions must hold: a trigger on a layer of the mask is still refused while
    // useTriggers is off.
    return (useTriggers || !other.IsTrigger()) && (!useLayerMask || layerMask.Has(other.Owner().Layer()));
}

// Any collider that the last physics step found touching the sensor's and that the touch filter counts.
bool MWCBrisko1Detector::IsTouching() const {
    if (!collider2Dd || !collider2Dd->IsActiveAndEnabled())
        return false;
    const Engine::Bounds bounds = collider2Dd->GetBounds();
    std::array<Ref<Engine::Collider2D>, Engine::Physics2D::MaxHits> near;
    // The box only gathers candidates; the exact test is IsTouching below. Extents are half sizes,
    // so they are doubled, and 0.1 is added to reach just past the edges: extents of 0.5 by 0.25
    // give a box of 1.1 by 0.6.
    const int found = Engine::Physics2D::OverlapBox(Vec2(bounds.center.x, bounds.center.y),
                                                    Vec2(bounds.extents.x, bounds.extents.y) * 2 + Vec2(0.1f, 0.1f), 0,
                                                    near, Engine::LayerMask::Everything());
    for (int i = 0; i < found; ++i) {
        const Ref<Engine::Collider2D>& other = near[static_cast<std::size_t>(i)];
        // The box covers the sensor's own collider too, so that one is skipped.
        if (other && other != collider2Dd && touchContactFilter.Passes(*other) && collider2Dd->IsTouching(*other))
            return true;
    }
    return false;
}

int MWCBrisko1Detector::OverlapCollidersCount() const {
    if (!collider2Dd)
        return 0;
    std::array<Ref<Engine::Collider2D>, Engine::Physics2D::MaxHits> hits;
    const int found = Engine::Physics2D::OverlapCollider(*collider2Dd, hits);
    int count = 0;
    for (int i = 0; i < found; ++i)
        if (hits[static_cast<std::size_t>(i)] && overlapContactFilter.Passes(*hits[static_cast<std::size_t>(i)]))
            ++count;
    return count;
}

MW_STRUCT(ContactFilter2D, useTriggers, useLayerMask, layerMask);

MW_REGISTER(MWCBrisko1Detector, MWBehaviour) {
    using D = MWCBrisko1Detector;
    type.Mark(Engine::TypeMarks::Ignored);
    MW_FIELDS(D, eventsDelay, ignoreColliders2D, touchContactFilter, overlapContactFilter, collider2Dd);
}

} // namespace Mirrowen::Locations
