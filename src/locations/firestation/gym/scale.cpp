/*
 * Turns the needle to a random angle when the socket receives someone and back to zero when she
 * leaves.
 */
#include "locations/firestation/gym/scale.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFireStationWeightMachine::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCFireStationWeightMachine::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCFireStationWeightMachine::Socket_OnRemovedObject>(this);
}

void MWCFireStationWeightMachine::Socket_OnReceivedObject() {
    // Drawn anew at each arrival, so the same visitor can get another angle next time.
    randomAngle = Engine::GameRandom().Range(13.3f, 217.f);
    arrow.Restart(this, ArrowAnimation(randomAngle));
}

Routine MWCFireStationWeightMachine::ArrowAnimation(float angle) {
    co_await Over(1, [this, angle](float t) {
        if (!machineArrow)
            return false;
        // The sweep starts from zero: for an angle of 90 the needle is at -45 when t is 0.5.
        machineArrow->SetLocalEulerAngles({0, 0, -angle * t});
        return true;
    });
    if (machineArrow)
        machineArrow->SetLocalEulerAngles({0, 0, -angle});
}

void MWCFireStationWeightMachine::Socket_OnRemovedObject() {
    // The sweep has to end first, or its next step would turn the needle away from zero again.
    arrow.Stop();
    if (machineArrow)
        machineArrow->SetLocalEulerAngles({0, 0, 0});
}

MW_COMPONENT(MWCFireStationWeightMachine, MWBehaviour, machineArrow, randomAngle);

} // namespace Mirrowen::Locations
