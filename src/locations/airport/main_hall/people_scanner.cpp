/*
 * Drives a scan from the socket's two events. Receiving a doll resets the scan's counters, shows
 * the bars and starts the Scan routine, which moves them and calls TestTheCharacter after each
 * sweep; that check picks the sound and runs the blink timer. A scan that runs its full course
 * tidies up in EndScan, while SocketRemove does so for one cut short and also puts the lamps out.
 * hasToRemove tells SocketRemove whether there is still a scan to tidy up.
 */
#include "locations/airport/main_hall/people_scanner.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/airport/main_hall/forbidden_names.hpp"

namespace Mirrowen::Locations {

void MWCAirportPeopleScanner::WhenStarted() {
    const Core::BorrowOptions own{.keep = true, .at = this};
    if (goodAudio)
        goodAud = BorrowSound(*this, goodAudio, own);
    if (badAudio)
        badAud = BorrowSound(*this, badAudio, own);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCAirportPeopleScanner::SocketReceive>(this);
        socket->OnRemovedObject.Add<&MWCAirportPeopleScanner::SocketRemove>(this);
    }
    Bars(hidden, moveToUp);
}

void MWCAirportPeopleScanner::Bars(Vec3 scale, Vec3 at) {
    for (const Ref<Engine::SceneObject>& bar : {xrayToMove, xrayBGToMove})
        if (bar) {
            bar->GetTransform().SetLocalScale(scale);
            bar->GetTransform().SetPosition(at);
        }
}

void MWCAirportPeopleScanner::SocketReceive(Ref<MWDraggableObject> doll) {
    indexForSound = 0;
    hasToRemove = true;
    moveIndex = 0;
    if (scanningSound)
        scanningSound->Play(0);
    Bars(shown, moveToUp);
    scanning.Restart(this, Scan(doll));
}

// Down, look, up, look, twice over; the scan ends as a third downward sweep would begin, or when the socket is empty.
Routine MWCAirportPeopleScanner::Scan(Ref<MWDraggableObject> doll) {
    while (++moveIndex < 3) {
        for (const Vec3 to : {moveToDown, moveToUp}) {
            if (xrayToMove)
                Engine::Tween::Move(*xrayToMove, to, sweepTime).Ease(Engine::Ease::Linear);
            // The background's tween sets the pace: it is the one awaited, and both bars take the
            // same sweepTime. Four sweeps of 1.5 seconds make a full scan of 6 seconds.
            if (xrayBGToMove)
                co_await Engine::Tween::Move(*xrayBGToMove, to, sweepTime).Ease(Engine::Ease::Linear);
            Bars(shown, to);
            TestTheCharacter(doll);
            // Returns without EndScan, because SocketRemove does the tidying when the doll is
            // taken out.
            if (!socket || socket->Count() == 0)
                co_return;
        }
    }
    EndScan();
}

void MWCAirportPeopleScanner::EndScan() {
    if (scanningSound)
        scanningSound->Stop(0);
    blinking.Cancel();
    Bars(hidden, moveToUp);
    hasToRemove = false; // the lamps stay as they are
}

// Looks afresh after each sweep, so a thing given to the doll during the scan can still change the
// lamps, but the sound follows the first look. An empty doll reference counts as clean.
void MWCAirportPeopleScanner::TestTheCharacter(const Ref<MWDraggableObject>& doll) {
    bool bad = false;
    if (doll)
        for (const Ref<MWDraggableObject>& thing : doll->Owner().GetAllInChildren<MWDraggableObject>())
            bad = bad || IsForbiddenName(thing->Owner().Name(), forbiddenNames);
    lastVerdictBad = bad;
    if (indexForSound == 0)
        if (Ref<MWAudioController> verdict = bad ? badAud : goodAud)
            verdict->Play();
    indexForSound = 1;
    // The old timer goes first, or two would toggle the lamps against each other.
    blinking.Cancel();
    if (bad) {
        BlinkLight();
        blinking = Every(*this, 0.5f, &MWCAirportPeopleScanner::BlinkLight);
    }
}

void MWCAirportPeopleScanner::BlinkLight() {
    lightIsOn = !lightIsOn;
    for (const Ref<Engine::SceneObject>& lamp : {redLight, redLightDoor})
        if (lamp)
            lamp->SetActive(lightIsOn);
}

void MWCAirportPeopleScanner::SocketRemove() {
    if (hasToRemove) {
        if (scanningSound)
            scanningSound->Stop(0);
        blinking.Cancel();
        Bars(hidden, moveToUp);
        hasToRemove = false;
    }
    scanning.Stop();
    for (const Ref<Engine::SceneObject>& bar : {xrayToMove, xrayBGToMove})
        if (bar) {
            // Stopping the routine is not enough: the front bar's tween is not awaited by it and
            // would go on moving the bar.
            Engine::Tween::Stop(*bar);
            bar->GetTransform().SetPosition(moveToUp);
        }
    // BlinkLight toggles this flag, so it must be false for the next alarm to begin with the lamps
    // lit.
    lightIsOn = false;
    for (const Ref<Engine::SceneObject>& lamp : {redLight, redLightDoor})
        if (lamp)
            lamp->SetActive(false);
}

MW_REGISTER(MWCAirportPeopleScanner, MWBehaviour) {
    MW_FIELDS(MWCAirportPeopleScanner, forbiddenNames, xrayToMove, xrayBGToMove, socket, moveToDown, moveToUp, redLight,
              redLightDoor, scanningSound, goodAudio, badAudio);
}

} // namespace Mirrowen::Locations
