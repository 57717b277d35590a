/*
 * Two routines share open and isAnimating: Swing turns the lid over to its other state, and
 * CloseLater, started by an opening swing, calls for the next one. A tap is ignored until the
 * running swing is over.
 */
#include "locations/airport/waiting_room/bin.hpp"

#include <algorithm>
#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCAirportTrashLid::WhenStarted() {
    const Vec3 e = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({e.x, e.y, open ? openAngle : closedAngle});
}

void MWCAirportTrashLid::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isAnimating)
        return;
    // Otherwise the timer of a lid shut by hand would still run out and swing it open again.
    closing.Stop();
    swing.Restart(this, Swing());
}

Routine MWCAirportTrashLid::Swing() {
    const float target = open ? closedAngle : openAngle;
    PlayOnce(*this, open ? closeSound : openSound);
    isAnimating = true;
    open = !open;
    if (RTrashSocket)
        if (Ref<Engine::BoxCollider2D> box = RTrashSocket->Get<Engine::BoxCollider2D>())
            box->SetEnabled(open);
    if (open)
        closing.Restart(this, CloseLater());
    const double end = Engine::Now().time + 0.4;
    while (Engine::Now().time < end) {
        // The share of the remaining angle covered in a frame grows from 0.2 with 0.4 seconds left
        // to 0.8 with 0.1 left, reaching 1 at the end.
        const float t = std::clamp(1 - 2 * static_cast<float>(end - Engine::Now().time), 0.f, 1.f);
        Engine::Transform& tr = GetTransform();
        const Vec3 e = tr.LocalEulerAngles();
        // The short way round.
        float d = std::fmod(target - e.z, 360.f);
        // From 350 to 10, -340 becomes 20; from 10 to 350, 340 becomes -20.
        if (d < 0)
            d += 360;
        if (d > 180)
            d -= 360;
        tr.SetLocalEulerAngles({e.x, e.y, e.z + t * d});
        co_await NextFrame();
    }
    isAnimating = false;
    co_await NextFrame();
}

Routine MWCAirportTrashLid::CloseLater() {
    co_await Seconds(ClosesAfter);
    if (!isAnimating)
        swing.Restart(this, Swing());
}

MW_COMPONENT(MWCAirportTrashLid, MWInteractive, open, openAngle, closedAngle, openSound, closeSound, RTrashSocket);

} // namespace Mirrowen::Locations
