/*
 * Tests rays and moving bodies against boxes, both working from one shared list of colliders. A
 * box joins the list when enabled and leaves it when disabled or destroyed, and each ray cast or
 * move walks that list again. A ray is tested against the turned box itself, in the box's own
 * space, while a moving body compares the world-aligned bounds around the boxes. In a physics step
 * a body first moves by its velocity, losing speed on the axes that were stopped, and drag then
 * slows what is left.
 */
#include "engine/physics/physics_3d.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

namespace {
LiveList<BoxCollider>& LiveBoxes() {
    static LiveList<BoxCollider> list;
    return list;
}
} // namespace

void BoxCollider::WhenEnabled() {
    LiveBoxes().Join(*this);
}

void BoxCollider::WhenDisabled() {
    LiveBoxes().Leave(*this);
}

BoxCollider::~BoxCollider() {
    // Raycast and MoveBy follow the list's plain pointers, so an entry must not outlast its box.
    LiveBoxes().Leave(*this);
}

Bounds BoxCollider::GetBounds() const {
    const Transform& t = GetTransform();
    if (!IsActiveAndEnabled())
        return {t.Position(), {}};
    const Mat4& m = t.LocalToWorld();
    const Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    Bounds b{m.MultiplyPoint(lo), {}};
    // Bits 0, 1 and 2 of i pick the high side on x, y and z: 5 is high x, low y, high z. Corner 0
    // has already started the bounds.
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(m.MultiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return b;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Transform& t = GetTransform();
    // The ray in the box's own space, where the box is a plain interval on each axis. The parameter along the
    // carried direction is the world distance, since the direction is carried without being normalised.
    const Vec3 o = t.InverseTransformPoint(ray.origin);
    // Carrying two points and subtracting keeps the scale in d. With the object scaled by 2 on x,
    // a unit ray from world x = -5 has o.x = -2.5 and d.x = 0.5, so a unit box is entered at (-0.5
    // + 2.5) / 0.5 = 4, the world distance.
    const Vec3 far = t.InverseTransformPoint(ray.origin + ray.direction);
    const Vec3 d = far - o;
    const Vec3 lo = center - Vec3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    const Vec3 hi = center + Vec3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    // Starting at 0 cuts off what lies behind the origin, so a ray that begins inside the box
    // meets it at 0.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return std::nullopt;
            continue;
        }
        float a = (lo[axis] - o[axis]) / d[axis], b = (hi[axis] - o[axis]) / d[axis];
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave)
            return std::nullopt;
    }
    // With an infinite maxDistance, an entry that overflowed to infinity gets past the test above
    // and is turned away here.
    if (!std::isfinite(enter))
        return std::nullopt;
    return enter;
}

RaycastHit Physics3D::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    RaycastHit best;
    if (!World::Exists() || !ray.origin.IsFinite() || !ray.direction.IsFinite() ||
        ray.direction.SqrMagnitude() < 1e-12f)
        return best;
    const Ray unit{ray.origin, ray.direction.Normalized()};
    float nearest = std::numeric_limits<float>::infinity();
    for (BoxCollider* box : LiveBoxes().Items()) {
        // isTrigger plays no part here, so rays hit triggers too.
        if (box->IsDestroyed() || !box->IsActiveAndEnabled() || !mask.Has(box->Owner().Layer()))
            continue;
        // The comparison is strict, so on a tie the box earlier in the list stays.
        if (const std::optional<float> d = box->Intersect(unit, maxDistance); d && *d < nearest) {
            nearest = *d;
            best.collider = box;
        }
    }
    if (best.collider) {
        best.distance = nearest;
        best.point = unit.GetPoint(nearest);
    }
    return best;
}

namespace {
// Overlap with some depth: boxes that only touch do not overlap.
bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
    // A body stopped at a wall may be off by rounding; without this margin it could count as
    // inside and stick when sliding along.
    constexpr float skin = 1e-4f;
    for (int axis = 0; axis < 3; ++axis)
        if (amin[axis] >= bmax[axis] - skin || amax[axis] <= bmin[axis] + skin)
            return false;
    return true;
}
bool Solid(const BoxCollider& box) {
    return !box.IsDestroyed() && box.IsActiveAndEnabled() && !box.isTrigger;
}
} // namespace

namespace {
// How far two boxes overlap along an axis; 0 or less when they do not.
float Depth(const Bounds& a, const Bounds& b, int axis) {
    return std::min(a.Max()[axis], b.Max()[axis]) - std::max(a.Min()[axis], b.Min()[axis]);
}
} // namespace

void Rigidbody::MoveBy(Vec3 delta) {
    Transform& t = GetTransform();
    std::vector<Bounds> own;
    for (const Ref<BoxCollider>& box : Owner().GetAllInChildren<BoxCollider>(false))
        if (box && Solid(*box))
            own.push_back(box->GetBounds());
    if (own.empty()) {
        t.SetPosition(t.Position() + delta);
        return;
    }
    std::vector<Bounds> walls;
    // Boxes under the body's transform travel with it, so they are left out of the standing walls.
    for (BoxCollider* box : LiveBoxes().Items())
        if (Solid(*box) && !box->GetTransform().IsChildOf(&t))
            walls.push_back(box->GetBounds());
    Vec3 moved;
    for (int axis = 0; axis < 3; ++axis) {
        if (delta[axis] == 0)
            continue;
        // Each axis starts from where the earlier ones ended: x is settled before y, and y before
        // z.
        Vec3 step = moved;
        step[axis] += delta[axis];
        // A wall stops the step when the step enters it, or goes deeper into one it is in already; out of a wall,
        // the body goes up to touching it.
        float allowed = delta[axis];
        bool blocked = false;
        for (const Bounds& mine : own) {
            const Bounds from{mine.center + moved, mine.extents}, to{mine.center + step, mine.extents};
            for (const Bounds& wall : walls) {
                if (!Overlap(to, wall))
                    continue;
                // For a body sunk 0.1 into wide ground, a move along x leaves the depth on x as it
                // was and passes; going 0.05 further down turns 0.1 into 0.15 and is stopped.
                if (Overlap(from, wall)) {
                    if (Depth(to, wall, axis) > Depth(from, wall, axis) + 1e-6f) {
                        blocked = true;
                        allowed = 0;
                    }
                    continue;
                }
                blocked = true;
                // With the body's front at 0.5, the wall at 1.2 and a step of 1, the room is 0.7
                // and replaces the 1.
                const float room =
                    delta[axis] > 0 ? wall.Min()[axis] - from.Max()[axis] : wall.Max()[axis] - from.Min()[axis];
                // Room pointing against the travel means the wall's face is already passed by less
                // than the skin. Moving by it would push the body back, so the axis stays put
                // instead.
                const bool ahead = (room > 0) == (delta[axis] > 0);
                if (!ahead)
                    allowed = 0;
                else if (std::fabs(room) < std::fabs(allowed))
                    allowed = room;
            }
        }
        moved[axis] += allowed;
        if (blocked)
            velocity[axis] = 0;
    }
    t.SetPosition(t.Position() + moved);
}

void Rigidbody::EachPhysicsStep() {
    if (isKinematic)
        return;
    const float dt = DeltaTime();
    if (velocity.SqrMagnitude() > 0)
        MoveBy(velocity * dt);
    // Dividing keeps the sign of the velocity however large the drag is: drag 2 over a step of 0.5
    // halves it. Negative drag counts as 0.
    velocity *= 1 / (1 + std::max(drag, 0.f) * dt);
}

MW_COMPONENT(BoxCollider, Behaviour, center, size, isTrigger);
MW_COMPONENT(Rigidbody, Behaviour, velocity, drag, isKinematic);

} // namespace Mirrowen::Engine
