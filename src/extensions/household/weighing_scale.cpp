/*
 * Turns the pointer whenever the socket beside it receives or loses an object; without a socket it
 * hooks nothing, and without a pointer Point does nothing.
 */
#include "extensions/household/weighing_scale.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"

namespace Mirrowen::Extensions {

void MWEWeight::WhenStarted() {
    const Ref<MWSocket> sock = Get<MWSocket>();
    if (!sock)
        return;
    sock->OnReceivedObject.Add<&MWEWeight::Received>(this);
    sock->OnRemovedObject.Add<&MWEWeight::Removed>(this);
}

void MWEWeight::Point(float degrees) {
    if (const Ref<Engine::Transform> pointer = rotateThis.GetTarget<Engine::Transform>())
        pointer->SetLocalEulerAngles({0, 0, degrees});
}

void MWEWeight::Received() {
    // The upper bound is left out, so 51 makes 50 the largest angle.
    Point(static_cast<float>(Engine::GameRandom().Range(-30, 51)));
}

MW_COMPONENT(MWEWeight, MWBehaviour, rotateThis);

} // namespace Mirrowen::Extensions
