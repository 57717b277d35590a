/*
 * Looks up and caches an object's body and its two colliders, then uses them to answer what lies
 * beneath it. Cast gathers overlaps, ForEachInput narrows them to foreign input objects, and the
 * IsOverIInput functions pick the front one or sort them. PlacementHit moves unwanted colliders to
 * another layer, casts its rays and hands the surface to IgnoreRecursive, which may call
 * PlacementHit again further down. WhenCreated has to run before IgnoreColliders, because it fills
 * the layer table read there.
 */
#include "core/physics/mw_physics.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/draggable.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/pools/components_iterator.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/raycast_pools.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

namespace {

// Moves objects onto the layer that rays do not hit, each once, and puts every one back on its own layer.
class OutOfTheRaysWay {
public:
    // The move lasts as long as this guard lives. A null list moves nothing and empty references
    // are skipped. The layer belongs to the object, so all colliders on it leave the rays' way,
    // listed or not.
    explicit OutOfTheRaysWay(const std::vector<Ref<Engine::Collider2D>>* colliders) {
        if (colliders)
            for (const Ref<Engine::Collider2D>& c : *colliders)
                if (c)
                    Add(c->Owner());
    }
    void Add(Engine::SceneObject& o) {
        // Two listed colliders can sit on one object; one entry is enough, and it holds the layer
        // from before the move.
        for (const auto& [held, layer] : moved_)
            if (held.Get() == &o)
                return;
        moved_.emplace_back(&o, o.Layer());
        o.SetLayer(Engine::Layers::Unhittable);
    }
    ~OutOfTheRaysWay() {
        // Objects gone by now are skipped. In a nested search an inner guard can record Unhittable
        // for a surface that an outer guard has already moved; inner guards end first, so the
        // outer one still puts the real layer back.
        for (auto it = moved_.rbegin(); it != moved_.rend(); ++it)
            if (Engine::SceneObject* o = it->first.Get())
                o->SetLayer(it->second);
    }
    // A copy would restore the layers at its own end, while the first guard still needs them
    // moved.
    OutOfTheRaysWay(const OutOfTheRaysWay&) = delete;
    OutOfTheRaysWay& operator=(const OutOfTheRaysWay&) = delete;

private:
    std::vector<std::pair<Ref<Engine::SceneObject>, int>> moved_;
};

} // namespace

Ref<Engine::Rigidbody2D> MWPhysics::Rigidbody2D() {
    if (!rigidbody2D)
        Fill(rigidbody2D);
    return rigidbody2D;
}

bool MWPhysics::Kinematic() {
    const Ref<Engine::Rigidbody2D> body = Rigidbody2D();
    return body && body->IsKinematic();
}

void MWPhysics::SetKinematic(bool kinematic) {
    const Ref<Engine::Rigidbody2D> body = Rigidbody2D();
    if (!body)
        return;
    // Velocity is cleared in both directions: a kinematic body would otherwise drift on at its old
    // speed, and one made dynamic again starts its fall from rest.
    body->SetVelocity({0, 0});
    body->SetBodyType(kinematic ? Engine::RigidbodyType2D::Kinematic : Engine::RigidbodyType2D::Dynamic);
}

bool MWPhysics::Simulated() {
    const Ref<Engine::Rigidbody2D> body = Rigidbody2D();
    return body && body->Simulated();
}

void MWPhysics::SetSimulated(bool simulated) {
    if (const Ref<Engine::Rigidbody2D> body = Rigidbody2D())
        body->SetSimulated(simulated);
}

Vec2 MWPhysics::Velocity() {
    const Ref<Engine::Rigidbody2D> body = Rigidbody2D();
    return body ? body->Velocity() : Vec2{};
}

void MWPhysics::SetVelocity(Vec2 v) {
    if (const Ref<Engine::Rigidbody2D> body = Rigidbody2D())
        body->SetVelocity(v);
}

namespace {
// The object's first collider that is a trigger, or the first that is none: looked for in place, so that a thing
// first given or dropped in a frame gathers no list for it.
Ref<Engine::Collider2D> FirstCollider(const Engine::SceneObject& o, bool trigger) {
    Engine::Collider2D* first = nullptr;
    o.EachComponent<Engine::Collider2D>([&](Engine::Collider2D& c) {
        // The callback cannot stop the walk, so the test on first keeps later matches from
        // replacing the earliest one.
        if (!first && c.IsTrigger() == trigger)
            first = &c;
    });
    return Ref<Engine::Collider2D>(first);
}
} // namespace

Ref<Engine::Collider2D> MWPhysics::DraggableCollider() {
    // The trigger flag matters only for this first lookup. A collider that is already cached, or
    // was set by hand, is kept even if its flag changes later.
    if (!draggableCollider2D)
        draggableCollider2D = FirstCollider(Owner(), true);
    return draggableCollider2D;
}

Ref<Engine::Collider2D> MWPhysics::SupportCollider() {
    if (!supportCollider2D)
        supportCollider2D = FirstCollider(Owner(), false);
    return supportCollider2D;
}

bool MWPhysics::IsOnGround() {
    const Ref<Engine::Collider2D> support = SupportCollider();
    return support && support->IsTouchingLayers(placementLayers);
}

void MWPhysics::ResetDefaultValues() {
    if (const Ref<Engine::Rigidbody2D> body = Rigidbody2D()) {
        body->SetDrag(0.1f);
        body->SetGravityScale(3.5f);
    }
}

void MWPhysics::AddForce(Vec2 force, Engine::ForceMode2D mode) {
    if (const Ref<Engine::Rigidbody2D> body = Rigidbody2D())
        body->AddForce(force, mode);
}

void MWPhysics::WhenCreated() {
    // Inverts the mask into a table: with placementLayers at binary 101, entries 0 and 2 become 0
    // and the other thirty become 1. It is built once, so a later change of placementLayers does
    // not reach it.
    for (int i = 0; i < 32; ++i)
        ignoredLayersArray[static_cast<std::size_t>(i)] = (placementLayers.value & (1u << i)) ? 0 : 1;
    if (const Ref<Engine::Rigidbody2D> body = Rigidbody2D()) {
        body->SetFreezeRotation(true);
        // Continuous detection keeps a fast fall from passing through a thin surface between two
        // physics steps.
        body->SetCollisionDetection(Engine::CollisionDetectionMode2D::Continuous);
    }
    ResetDefaultValues();
}

void MWPhysics::WhenStarted() {
    const Ref<Engine::Rigidbody2D> body = Rigidbody2D();
    if (!body)
        return;
    if (!body->Simulated())
        body->SetSimulated(true);
    // A body that starts kinematic is left out here; PlacementHit calls IgnoreColliders again
    // before it casts, which also covers surfaces registered after this start.
    if (body->BodyType() == Engine::RigidbodyType2D::Dynamic)
        IgnoreColliders();
}

void MWPhysics::IgnoreColliders() {
    const Ref<Engine::Collider2D> support = SupportCollider();
    for (const Ref<MWPlacementCollider>& surface : MWPlacementCollider::placements) {
        // Without an enabled support collider there is no pair to ignore, so the whole walk ends,
        // not just this step.
        if (!support || !support->Enabled())
            return;
        // The surface's layer is looked up in the table from WhenCreated: a 0 marks a layer this
        // object lands on, and that surface keeps colliding.
        if (!surface || !ignoredLayersArray[static_cast<std::size_t>(surface->Owner().Layer())])
            continue;
        if (const Ref<Engine::Collider2D> c = surface->Collider())
            Engine::Physics2D::IgnoreCollision(*support, *c);
    }
}

int MWPhysics::Cast(std::span<Ref<Engine::Collider2D>> hits, Vec2 position) {
    const Engine::LayerMask mask = MWCameraManager::InteractiveLayer();
    const Vec2 at = WorldPosition();
    switch (sweepType) {
    case SweepType::PhysicsCast: {
        const Ref<Engine::Collider2D> drag = DraggableCollider();
        if (!drag)
            return 0;
        // The setting is global to the physics engine, so it is switched on for this one overlap
        // and put back at once. ForEachInput accepts only triggers, and with the setting off it
        // would get none from this sweep.
        const bool triggers = Engine::Physics2D::QueriesHitTriggers();
        Engine::Physics2D::SetQueriesHitTriggers(true);
        const int n = Engine::Physics2D::OverlapCollider(*drag, hits, mask);
        Engine::Physics2D::SetQueriesHitTriggers(triggers);
        return n;
    }
    case SweepType::RaycastFromPivot:
        // A circle of radius 0.02 serves as a point test at the pivot. The position argument is
        // used only by the mouse sweep below.
        return Engine::Physics2D::OverlapCircle(at, 0.02f, hits, mask);
    case SweepType::RaycastFromMouse:
        return Engine::Physics2D::OverlapCircle(position, 0.02f, hits, mask);
    case SweepType::UseCustom:
        // The angle is fixed at 0, so the box does not turn with the object.
        return Engine::Physics2D::OverlapBox(at + boxOffset, boxSize, 0, hits, mask);
    }
    // Each enumerator returns above; only a value outside the enum gets here.
    Engine::Log(Engine::LogLevel::Error, "Sweep type unhandled " + std::to_string(static_cast<int>(sweepType)),
                &Owner());
    return 0;
}

void MWPhysics::ListOwnColliders(std::vector<const Engine::Collider2D*>& out) const {
    ComponentsIterator<Engine::Collider2D> own(Owner(), true, false, false);
    for (int i = 0; i < own.GetCount(); ++i)
        out.push_back(own[i]);
}

template <class F>
void MWPhysics::ForEachInput(Vec2 position, F&& f) {
    RaycastPools::ColliderArray* hits = nullptr;
    auto borrowed = RaycastPools::Collider2DPool().Get(hits);
    // Its own colliders, as ListOwnColliders finds them: live ones on active objects at or below its own.
    const auto own = [this](const Engine::Collider2D& hit) {
        return !hit.IsDestroyed() && hit.Owner().ActiveInHierarchy() && hit.GetTransform().IsChildOf(&GetTransform());
    };
    const int n = Cast(*hits, position);
    // Empties the slots that were filled, so the pooled array holds no references to colliders
    // when it goes back. It is declared after borrowed and therefore destroyed first, while the
    // array is still on loan, and it also runs if f throws.
    struct Clear {
        RaycastPools::ColliderArray& hits;
        int n;
        ~Clear() {
            for (int i = 0; i < n; ++i)
                hits[static_cast<std::size_t>(i)] = nullptr;
        }
    } clear{*hits, n};
    for (int i = 0; i < n; ++i) {
        Engine::Collider2D* hit = (*hits)[static_cast<std::size_t>(i)].Get();
        if (!hit || !hit->IsTrigger())
            continue;
        // The collider may sit on a child of the input object, so the search goes upward from the
        // hit. The own test also drops inputs mounted on this object's children, whose owner
        // differs from this one.
        const Ref<IRequireOrderAndLayerUpdate> c = hit->GetInParent<IRequireOrderAndLayerUpdate>();
        if (!c || !Engine::ComponentAs<IInput>(c.Get()) || &c->Owner() == &Owner() || own(*hit))
            continue;
        f(c);
    }
}

IInput* MWPhysics::IsOverIInput(Vec2 position) {
    Ref<IRequireOrderAndLayerUpdate> best;
    ForEachInput(position, [&](const Ref<IRequireOrderAndLayerUpdate>& c) {
        // The first hit is taken as it comes; a later one replaces it only when it is in front, so
        // the earlier hit stays when neither is.
        if (!best || RenderUtilities::IsAInFront(*c->SortingGroup(), *best->SortingGroup()))
            best = c;
    });
    return best ? Engine::ComponentAs<IInput>(best.Get()) : nullptr;
}

IInput* MWPhysics::IsOverIInput(Vec2 position, SweepType sweep) {
    const SweepType kept = sweepType;
    sweepType = sweep;
    // The return value is worked out before this destructor runs, so the query sees the temporary
    // sweep type and the member has its old value again afterwards, even after an exception.
    struct Restore {
        MWPhysics& p;
        SweepType s;
        ~Restore() { p.sweepType = s; }
    } restore{*this, kept};
    return IsOverIInput(position);
}

std::vector<Ref<IRequireOrderAndLayerUpdate>> MWPhysics::IsOverIInputs(Vec2 position) {
    std::vector<Ref<IRequireOrderAndLayerUpdate>> list;
    IsOverIInputs(position, list);
    return list;
}

void MWPhysics::IsOverIInputs(Vec2 position, std::vector<Ref<IRequireOrderAndLayerUpdate>>& list) {
    list.clear();
    ForEachInput(position, [&](const Ref<IRequireOrderAndLayerUpdate>& c) { list.push_back(c); });
    // A stable insertion sort: an object moves ahead only of those it is strictly in front of, so duplicates and
    // objects at equal depth keep the order of the hits.
    for (std::size_t i = 1; i < list.size(); ++i) {
        Ref<IRequireOrderAndLayerUpdate> x = list[i];
        std::size_t j = i;
        // With hits A, B, C, where C is in front of both others and A and B are level, B stays
        // put, then C passes B and A, giving C, A, B.
        for (; j > 0 && RenderUtilities::IsAInFront(*x->SortingGroup(), *list[j - 1]->SortingGroup()); --j)
            list[j] = list[j - 1];
        list[j] = x;
    }
}

Ref<MWPlacementCollider> MWPhysics::PlacementHit(float offset, bool /*testOverlap*/,
                                                 const std::vector<Ref<Engine::Collider2D>>* ignore) {
    // One list serves the whole descent: each refused surface is appended, and every deeper search
    // moves all of them aside.
    std::vector<Ref<MWPlacementCollider>> passed;
    return PlacementHit(offset, ignore, passed);
}

Ref<MWPlacementCollider> MWPhysics::PlacementHit(float offset, float& end,
                                                 const std::vector<Ref<Engine::Collider2D>>* ignore) {
    Ref<MWPlacementCollider> p = PlacementHit(offset, false, ignore);
    // Read only after the search, which is what writes lastBottomPoint.
    end = lastBottomPoint;
    return p;
}

Ref<MWPlacementCollider> MWPhysics::PlacementHit(float offset, const std::vector<Ref<Engine::Collider2D>>* ignore,
                                                 std::vector<Ref<MWPlacementCollider>>& passed) {
    OutOfTheRaysWay aside(ignore);
    // Surfaces already refused higher up stay out of the way, or a thick one would be found again and again.
    for (const Ref<MWPlacementCollider>& surface : passed)
        if (surface)
            aside.Add(surface->Owner());
    // Runs before the support check and the rays, so surfaces added since the last call are
    // covered as well.
    IgnoreColliders();
    const Ref<Engine::Collider2D> support = SupportCollider();
    if (!support) {
        lastBottomPoint = 0;
        return {};
    }
    const Engine::Bounds b = support->GetBounds();
    // The rays start at the bottom edge plus offset: with the centre at 5, a half height of 0.5
    // and an offset of 1, y0 is 5.5.
    const float y0 = b.center.y - b.extents.y + offset;
    const Vec2 leftOrigin{b.center.x - b.extents.x, y0}, rightOrigin{b.center.x + b.extents.x, y0};
    const Engine::RaycastHit2D left =
        Engine::Physics2D::Raycast(leftOrigin, {0, -1}, Engine::Physics2D::Infinity, placementLayers);
    const Engine::RaycastHit2D right =
        Engine::Physics2D::Raycast(rightOrigin, {0, -1}, Engine::Physics2D::Infinity, placementLayers);
    // One corner hanging out over nothing is enough to find no surface, even if the other corner
    // has one below it.
    if (!left || !right) {
        lastBottomPoint = 0;
        return {};
    }
    // Squared lengths order the same as lengths. If the left ray falls 3 and the right one 2, 9 is
    // compared with 4 and the right hit is taken, which is the higher surface when both rays start
    // level.
    const float dl = (left.point - leftOrigin).SqrMagnitude(), dr = (right.point - rightOrigin).SqrMagnitude();
    const bool takeLeft = dl < dr;
    const Engine::RaycastHit2D& hit = takeLeft ? left : right;
    const Vec2 origin = takeLeft ? leftOrigin : rightOrigin;
    lastBottomPoint = hit.point.y;
    const Ref<MWPlacementCollider> p = hit.collider->Owner().Get<MWPlacementCollider>();
    // Called for its effects on the surfaces below and on lastBottomPoint; its result is not used.
    // The ray data of p is written after the deeper search has finished.
    IgnoreRecursive(p, passed);
    if (!p)
        return {};
    p->SetRayOriginPoint(origin);
    p->SetRayHitPoint(hit.point);
    p->SetRayColliderHit(hit.collider);
    return p;
}

Ref<MWPlacementCollider> MWPhysics::IgnoreRecursive(Ref<MWPlacementCollider> p,
                                                    std::vector<Ref<MWPlacementCollider>>& passed) {
    if (!p)
        return p;
    // A surface without a socket refuses nothing, so the descent ends here, as it does at a socket
    // the object fits.
    ISocketReceiver* socket = p->OnCollisionSocket();
    if (!socket || socket->IsFitting(*this))
        return p;
    const Ref<Engine::Collider2D> support = SupportCollider();
    if (const Ref<Engine::Collider2D> surface = p->Collider(); support && surface)
        Engine::Physics2D::IgnoreCollision(*support, *surface);
    passed.push_back(p);
    // Chosen so that the centre cancels out in PlacementHit: with the surface at 2, the support's
    // centre at 5 and a half height of 0.5, below is -3 and the next rays start at 5 - 0.5 - 3 =
    // 1.5, half a collider under the surface's position.
    const float below = p->WorldPositionY() - (support ? support->GetBounds().center.y : WorldPositionY());
    // The search below settles the surfaces under this one itself.
    return PlacementHit(below, nullptr, passed);
}

void MWPhysics::UpdateDragCollider(bool updateWidth, bool updateHeight) {
    if (!updateWidth && !updateHeight)
        return;
    const float rotation = WorldRotation();
    // The rectangle is measured along the world axes, so a turned object would give a box too
    // large for its sprites. Both the early return and the normal path put the rotation back.
    SetWorldRotation(0);
    const Rectangle r = MWUtilities::CalculateBoundsFromRenderers(Owner(), customBounds.Get(), nullptr);
    auto* box = dynamic_cast<Engine::BoxCollider2D*>(DraggableCollider().Get());
    if (!box) {
        SetWorldRotation(rotation);
        return;
    }
    const Vec2 offset = box->Offset(), size = box->Size(), at = WorldPosition();
    SetWorldRotation(rotation);
    const float width = updateWidth ? r.width : size.x;
    const float height = updateHeight ? r.height : size.y;
    // Bounds that are not finite leave the box as it was, rather than handing the physics engine
    // an unusable size.
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    box->SetSize({width, height});
    // An axis that is not updated keeps its old offset. On an updated one, a rectangle x of 2.5
    // with the object at 2 gives an offset of 0.5.
    box->SetOffset({updateWidth ? r.x - at.x : offset.x, updateHeight ? r.y - at.y : offset.y});
}

void MWPhysics::UpdateSupportCollider() {
    if (MWSharingHooks::isLoading)
        return;
    const Ref<Engine::Collider2D> support = SupportCollider();
    if (!support)
        return;
    const float rotation = WorldRotation();
    const Vec3 scale = GetTransform().LocalScale();
    // Offsets are in local units, so scale and rotation are neutral while measuring and restored
    // at the end, whether or not the offset was changed.
    GetTransform().SetLocalScale({1, 1, 1});
    SetWorldRotation(0);
    const Rectangle r = MWUtilities::CalculateBoundsFromRenderers(Owner(), nullptr, nullptr);
    if (std::isfinite(r.x) && std::isfinite(r.y) && r.x != 0) {
        const Vec2 at = WorldPosition();
        // Puts the collider's bottom on the lowest edge of the sprites: with yMin at 1, the object
        // at 3 and a half height of 0.25, the offset is -1.75, the centre lands at 1.25 and the
        // bottom at 1.
        support->SetOffset({r.x - at.x, r.yMin() - at.y + support->GetBounds().extents.y});
    }
    SetWorldRotation(rotation);
    GetTransform().SetLocalScale(scale);
}

Vec3 MWPhysics::getLowestPoint() {
    const Ref<Engine::Collider2D> support = SupportCollider();
    if (!support)
        return WorldPosition3() + Vec3{0, 0.05f, 0};
    const Vec3 at = support->GetTransform().Position();
    return {at.x + support->Offset().x, at.y + support->Offset().y + 0.05f, at.z};
}

MW_ENUM(SweepType, PhysicsCast, RaycastFromPivot, RaycastFromMouse, UseCustom);

MW_REGISTER(MWPhysics, MWBehaviour) {
    // Pointers and names are matched by position, so a field added to one list needs its name at
    // the same place in the other.
    type.Fields<&MWPhysics::placementLayers, &MWPhysics::dropToSuportCollider, &MWPhysics::sweepType,
                &MWPhysics::boxSize, &MWPhysics::boxOffset, &MWPhysics::customBounds, &MWPhysics::rigidbody2D,
                &MWPhysics::draggableCollider2D, &MWPhysics::supportCollider2D>(
        "placementLayers", "dropToSuportCollider", "sweepType", "boxSize", "boxOffset", "customBounds", "rigidbody2D",
        "draggableCollider2D", "supportCollider2D");
}

MW_REGISTER(MWOffset, Engine::Behaviour) {
    type.Field<&MWOffset::offset>("offset");
}

} // namespace Mirrowen::Core
