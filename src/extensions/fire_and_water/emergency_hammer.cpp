/*
 * Turns a hold near the fire box into timed blows. Each hold call looks for the box below the
 * hammer; the first one in reach starts StartBreaking, and alreadyCalled keeps later ones from
 * starting it again. Swing moves only the picture, while each blow calls ChangeWindowState on the
 * box, which decides itself when it opens. Leaving the box, letting go or saving stops the
 * routines and clears the flag, so the next hold begins with the first blow.
 */
#include "extensions/fire_and_water/emergency_hammer.hpp"

#include <array>
#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/fire_and_water/fire_box.hpp"

namespace Mirrowen::Extensions {

namespace {
// The blend of two angle triples taken as vectors, by direction and by length.
Vec3 BlendAngles(Vec3 a, Vec3 b, float t) {
    // A triple of almost no length has no direction, so it is blended straight: (0,0,0) to
    // (0,0,40) at t 0.5 gives (0,0,20). Otherwise direction and length are blended apart: (0,0,10)
    // to (0,0,40) keeps its direction and has length 25 halfway.
    const float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f)
        return a + (b - a) * t;
    const Vec3 na = a * (1 / la), nb = b * (1 / lb);
    float dot = na.x * nb.x + na.y * nb.y + na.z * nb.z;
    // Rounding can push the dot product just past 1, where acos has no result.
    dot = dot > 1 ? 1 : dot < -1 ? -1 : dot;
    const float theta = std::acos(dot) * t;
    Vec3 rel = nb - na * dot;
    const float lr = rel.Magnitude();
    const Vec3 dir = lr < 1e-6f ? na : na * std::cos(theta) + rel * (std::sin(theta) / lr);
    return dir * (la + (lb - la) * t);
}
} // namespace

Ref<Engine::SpriteRenderer> MWEEmergencyHammer::Picture() const {
    return GetInChildren<Engine::SpriteRenderer>();
}

void MWEEmergencyHammer::SetAngles(Vec3 angles) {
    if (Ref<Engine::SpriteRenderer> p = Picture())
        p->GetTransform().SetLocalEulerAngles(angles);
}

void MWEEmergencyHammer::WhenStarted() {
    if (Ref<Engine::SpriteRenderer> p = Picture())
        currentRot = p->GetTransform().LocalEulerAngles();
}

void MWEEmergencyHammer::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    const Vec3 local = LocalPosition3();
    const int layer = Core::PhysicsLayer::L_INTERACTIVE();
    std::array<Engine::RaycastHit2D, 8> hits;
    // A negative layer cannot be used as a shift; the empty mask stands in for it.
    const int n = Engine::Physics2D::Raycast({local.x, local.y}, {0, -1}, hits, 1,
                                             Engine::LayerMask{layer < 0 ? 0u : 1u << layer});
    // The box's own parts (the tool's place) may lie in the ray first: the box is looked for among all hits.
    for (int i = 0; i < n; ++i) {
        Ref<MWCMuseumFirebox> box = hits[static_cast<std::size_t>(i)].collider
                                        ? hits[static_cast<std::size_t>(i)].collider->Owner().Get<MWCMuseumFirebox>()
                                        : nullptr;
        if (!box)
            continue;
        // dx is negative with the hammer right of the box: box at 3 and hammer at 4.5 give -1.5,
        // which strikes; hammer at 5.5 gives -2.5, which does not.
        const float dx = box->WorldPositionX() - WorldPositionX();
        if (box->canBreak && dx > -2 && dx < 0) {
            if (!alreadyCalled) {
                Engine::StartRoutine(*this, StartBreaking(box), "StartBreaking");
                alreadyCalled = true;
            }
            return;
        }
        break;
    }
    // Reached as well once the box is open, since canBreak is then false: a swing still under way
    // is cut and the picture put back.
    alreadyCalled = false;
    Engine::StopAllRoutines(*this);
    SetAngles(currentRot);
}

Routine MWEEmergencyHammer::Swing(Vec3 from, Vec3 to, float seconds) {
    const float start = Engine::Time();
    for (float t = 0; t < 1; t = (Engine::Time() - start) / seconds) {
        SetAngles(BlendAngles(from, to, t));
        co_await NextFrame();
    }
    // The loop ends at the first t of 1 or more without drawing it, so the end angle is set here.
    SetAngles(to);
}

Routine MWEEmergencyHammer::StartBreaking(Ref<MWCMuseumFirebox> box) {
    co_await Seconds(0.5f);
    for (int i = 0; i < 3; ++i) {
        Ref<Engine::SpriteRenderer> p = Picture();
        if (!p || !box)
            co_return;
        const Vec3 rest = p->GetTransform().LocalEulerAngles();
        co_await Swing(rest, rest + Vec3{0, 0, rotateZ}, 0.3f);
        // The box is checked again after the swing, as it may have gone in the meantime.
        if (!box)
            co_return;
        box->ChangeWindowState();
        PlayOnce(*this, i < 2 ? hitGlass : breakGlass);
        const Vec3 now = p->GetTransform().LocalEulerAngles();
        co_await Swing(now, now - Vec3{0, 0, rotateZ}, 0.5f);
    }
    SetAngles(currentRot);
    // The fourth call in all: starting at the first of four window pictures, the blows show the
    // other three and this call opens the box. On a box already open it returns at once.
    if (box)
        box->ChangeWindowState();
}

void MWEEmergencyHammer::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    alreadyCalled = false;
    Engine::StopAllRoutines(*this);
    // A hammer inside a socket keeps the angle it has.
    if (!GetInParent<MWSocket>())
        SetAngles(currentRot);
}

void MWEEmergencyHammer::HandleBeforeSave() {
    if (!alreadyCalled)
        return;
    // alreadyCalled is a registered field: kept as true, it would make the next hold over the box
    // return without a blow.
    SetAngles(currentRot);
    alreadyCalled = false;
    Engine::StopAllRoutines(*this);
}

MW_COMPONENT(MWEEmergencyHammer, MWInteractive, hitGlass, breakGlass, rotateZ, currentRot, alreadyCalled,
             defaultRotation);

} // namespace Mirrowen::Extensions
