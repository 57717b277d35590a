/*
 * Counts the jewels in the holder through its receive and remove events and turns the count into
 * shut or open eyes for the doll found below each bed. A doll received by a bed goes through Sleep
 * whatever the count is. The start routine does the same for dolls already lying there, but only
 * while jewels are lacking.
 */
#include "locations/museum/egyptian_room/pharaoh_beds.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCMuseumPharaohWakeUp::WhenStarted() {
    holder->OnReceivedObject.Add<&MWCMuseumPharaohWakeUp::JewelIn>(this);
    holder->OnRemovedObject.Add<&MWCMuseumPharaohWakeUp::JewelOut>(this);
    if (leftSocket)
        leftSocket->OnReceivedObject.Add<&MWCMuseumPharaohWakeUp::LeftBed>(this);
    if (rightSocket)
        rightSocket->OnReceivedObject.Add<&MWCMuseumPharaohWakeUp::RightBed>(this);
    if (jewelCounter < maxJewels)
        Engine::StartRoutine(*this, SleepOn());
}

// Once the sleepers themselves have started, so that their own blinking does not open their eyes again.
Routine MWCMuseumPharaohWakeUp::SleepOn() {
    co_await NextFrame();
    co_await NextFrame();
    // Tested again because a jewel may have completed the count during the two frames waited;
    // without this, eyes that JewelIn had just opened would be shut.
    if (jewelCounter >= maxJewels)
        co_return;
    Sleep(leftSocket);
    Sleep(rightSocket);
}

void MWCMuseumPharaohWakeUp::Sleep(const Ref<MWSocket>& bed) {
    if (bed)
        if (const Ref<Extensions::MWECharacterController> sleeper =
                bed->GetInChildren<Extensions::MWECharacterController>()) {
            sleeper->visualData.CloseEyes();
            sleeper->CloseCharacterEyes(true);
        }
}

void MWCMuseumPharaohWakeUp::Wake(const Ref<MWSocket>& bed) {
    if (!bed)
        return;
    if (const Ref<Extensions::MWECharacterController> sleeper =
            bed->GetInChildren<Extensions::MWECharacterController>()) {
        sleeper->visualData.OpenEyes();
        sleeper->OpenCharacterEyes(false);
    }
}

void MWCMuseumPharaohWakeUp::JewelIn() {
    // Only the jewel that reaches the count wakes the beds: with `maxJewels` 3, the third does and
    // a fourth does not. Taking one out and putting it back passes 3 again and wakes them again.
    if (++jewelCounter != maxJewels)
        return;
    Wake(leftSocket);
    Wake(rightSocket);
}

MW_COMPONENT(MWCMuseumPharaohWakeUp, MWBehaviour, leftSocket, rightSocket, maxJewels, jewelCounter);

} // namespace Mirrowen::Locations
