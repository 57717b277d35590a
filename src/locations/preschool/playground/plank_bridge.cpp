/*
 * Moves a row of planks in answer to a socket: an arrival starts the sinking routine, a removal
 * the shaking one. Both share one slot, so the newer motion replaces the older. Plank positions
 * are computed from stored rest places and not from the last frame, so interrupted motions do not
 * add up to a drift.
 */
#include "locations/preschool/playground/plank_bridge.hpp"

#include <algorithm>
#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolBridge::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCPreschoolBridge::HandleRecievedSocket>(this);
    socket->OnRemovedObject.Add<&MWCPreschoolBridge::HandleRemovedSocket>(this);
    Bound();
}

// The planks and their rest places, taken once the first plank's reference is bound.
bool MWCPreschoolBridge::Bound() {
    if (!bridge.empty())
        return true;
    if (bridgeR.empty() || !bridgeR[0].IsAssigned() || !socket)
        return false;
    for (const Core::RGameObject& r : bridgeR) {
        bridge.push_back(r.Target());
        // A plank without a target still gets an entry, which keeps the indices of bridge and
        // origins matched; the loops skip it.
        origins.push_back(r.Target() ? r.Target()->GetTransform().Position() : Vec3{});
    }
    socketOrigin = socket->GetTransform().Position();
    return true;
}

void MWCPreschoolBridge::HandleRecievedSocket() {
    if (!Bound())
        return;
    moving = true;
    tempCoroutine.Restart(this, LowerBridge());
}

void MWCPreschoolBridge::HandleRemovedSocket() {
    if (!Bound())
        return;
    moving = true;
    tempCoroutine.Restart(this, ShakeBridge());
    // LowerBridge moves the socket by differences, so without this return to its rest place each
    // new child would start lower than the one before.
    socket->GetTransform().SetPosition(socketOrigin);
}

Routine MWCPreschoolBridge::LowerBridge() {
    const float end = Engine::Time() + lowerTime;
    while (Engine::Time() < end) {
        const float t = std::clamp(1 - (end - Engine::Time()), 0.f, 1.f);
        for (std::size_t i = 0; i < bridge.size(); ++i) {
            if (!bridge[i])
                continue;
            Engine::Transform& plank = bridge[i]->GetTransform();
            const Vec3 to = origins[i] - plank.Up() * (sag * t);
            // The socket sinks by the distance this plank is about to move, so it has to be
            // handled before the plank gets its new position.
            if (i == 1) {
                Vec3 s = socket->GetTransform().Position();
                s.y += to.y - plank.Position().y;
                socket->GetTransform().SetPosition(s);
            }
            plank.SetPosition(to);
        }
        co_await NextFrame();
    }
}

Routine MWCPreschoolBridge::ShakeBridge() {
    const float end = Engine::Time() + shakeTime;
    while (Engine::Time() < end) {
        const float now = Engine::Time();
        // A wobble begun at time 10 ends at 14, so k falls from 14 / 20 = 0.7 to 14 / 28 = 0.5.
        // The lower limit on now avoids a division by zero when the clock has just started.
        const float k = end / (2 * std::max(now, 1e-3f));
        const float s = std::sin(5 * now);
        for (std::size_t i = 0; i < bridge.size(); ++i) {
            if (!bridge[i])
                continue;
            Engine::Transform& plank = bridge[i]->GetTransform();
            // Neighbouring planks shift sideways in opposite directions, while the lift b is the
            // same for the whole row.
            const float a = (i % 2 == 0 ? 1.f : -1.f) * s * 0.006f * k;
            const float b = s * 0.02f * k;
            Vec3 offset = plank.Right() * a + plank.Up() * b;
            if (offset.Magnitude() > reach)
                offset = offset.Normalized() * reach;
            plank.SetPosition(origins[i] + offset);
        }
        co_await NextFrame();
    }
    co_await Seconds(0.1f);
    moving = false;
}

// A save never records a sag or a wobble half done.
void MWCPreschoolBridge::WhenSaving() {
    if (!moving)
        return;
    for (std::size_t i = 0; i < bridge.size(); ++i)
        if (bridge[i])
            bridge[i]->GetTransform().SetPosition(origins[i]);
}

MW_COMPONENT(MWCPreschoolBridge, MWBehaviour, socket, bridgeR);

} // namespace Mirrowen::Locations
