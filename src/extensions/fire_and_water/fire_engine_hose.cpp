#include "extensions/fire_and_water/fire_engine_hose.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEFullHose::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (ps)
        ps->Play();
}

void MWEFullHose::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (!maxPoints || !minPoints)
        return;
    const Vec3 hi = maxPoints->Position(), lo = minPoints->Position();
    const Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), p.z});
}

void MWEFullHose::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // The water stops with the hand that held it: a hose on its hook does not run.
    if (ps)
        ps->Stop();
    const Ref<MWDraggableObject> draggable = Get<MWDraggableObject>();
    const Engine::Component* target = hoseSocket;
    if (!draggable || !target)
        return;
    // At once and without a glide, and with the fall that the release began called off: a save that comes with
    // the release finds the gun hanging on its hook, ready for the next hand.
    if (const Ref<MWSocket> hook = target->Owner().Get<MWSocket>())
        if (hook->Receive(*draggable, &hoseSocketTag, true, nullptr, true))
            draggable->StopFalling();
}

MW_COMPONENT(MWEFullHose, MWInteractive, maxPoints, minPoints, hoseSocketTag, ps, hoseSocket);

} // namespace Mirrowen::Extensions
