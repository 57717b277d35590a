/*
 * Moves luggage between two sockets, the hold and the belt, with one routine for each direction.
 * The arrows flip a pair of flags that are never both set, and those flags drive the lights, the
 * sound and the loop of the running routine. Both routines share one slot, so starting one
 * replaces the other. Going down, a random timer decides when the next piece leaves the hold;
 * going up, pieces past the upper end are put back.
 */
#include "locations/airport/apron/belt_loader.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCAirportConveyorCar::WhenStarted() {
    belt.Attach(this, movingBaggagesSound, {.loop = true, .spatialBlend = 1});
    if (socket)
        socket->OnReceivedObject.Add<&MWCAirportConveyorCar::SocketReceive>(this);
    if (arrowL)
        arrowL->OnPointerDown.Add<&MWCAirportConveyorCar::PressedLeft>(this);
    if (arrowR)
        arrowR->OnPointerDown.Add<&MWCAirportConveyorCar::PressedRight>(this);
    holdingL = holdingR = false;
    Lights();
}

void MWCAirportConveyorCar::Lights() {
    if (arrowLightR)
        arrowLightR->SetActive(holdingR);
    if (arrowLightL)
        arrowLightL->SetActive(holdingL);
}

void MWCAirportConveyorCar::SocketReceive(Ref<MWDraggableObject> piece) {
    piece->SetLocalRotation(rotation);
}

void MWCAirportConveyorCar::PressedRight() {
    // The other direction is cleared first, so one press turns the belt round without a stop in
    // between. A second press on the same arrow only stops it.
    holdingL = false;
    holdingR = !holdingR;
    Lights();
    // The press's own frame counts towards the first piece's time.
    countedFrom = Engine::Now().ticks - Engine::TicksOf(Engine::DeltaTime());
    spawnTime = Engine::GameRandom().Range(0.5f, 1.5f);
    if (holdingR)
        run.Restart(this, RunDown());
    else
        run.Stop();
    belt.SetPlaying(holdingR);
}

void MWCAirportConveyorCar::PressedLeft() {
    holdingR = false;
    holdingL = !holdingL;
    Lights();
    if (holdingL)
        run.Restart(this, RunUp());
    else
        run.Stop();
    belt.SetPlaying(holdingL);
}

void MWCAirportConveyorCar::SpawnLuggage() {
    // The clock restarts and a new delay is drawn before the checks, so a failed attempt also
    // waits 0.5 to 1.5 seconds instead of trying again on the next frame.
    countedFrom = Engine::Now().ticks;
    spawnTime = Engine::GameRandom().Range(0.5f, 1.5f);
    const Ref<MWDraggableObject> piece = poolSocket ? poolSocket->FirstChild() : nullptr;
    if (!piece || !socket)
        return;
    // The piece leaves the hold before the belt is asked to take it. If the belt refuses, it goes
    // back, so it is not left without a socket.
    poolSocket->Remove(*piece);
    if (socket->Receive(*piece, false, true))
        piece->GetTransform().SetPosition(spawnHere);
    else
        poolSocket->Receive(*piece, false, true);
}

// The belt socket must be set, since it is used unchecked; both callers test it first.
void MWCAirportConveyorCar::ReturnLuggageInPool(MWDraggableObject& piece) {
    socket->Remove(piece);
    if (poolSocket)
        poolSocket->Receive(piece, false, true);
}

// One piece at most leaves the belt a frame, and one leaves the hold on the frame its drawn time is up.
Routine MWCAirportConveyorCar::RunDown() {
    while (holdingR && socket) {
        if (Engine::Now().ticks - countedFrom >= Engine::TicksOf(spawnTime) && poolSocket && poolSocket->Count() > 0)
            SpawnLuggage();
        Ref<MWDraggableObject> off;
        for (const auto& piece : socket->DraggablesList()) {
            if (!piece)
                continue;
            // Speed is scaled by the frame time. With the default goRight a piece sinks 0.5 a
            // second, so from y 3 it needs about 6 seconds to pass a minPosY of 0.
            if (piece->WorldPositionY() >= minPosY)
                piece->SetWorldPosition(piece->WorldPosition() + Vec2{goRight.x, goRight.y} * Engine::DeltaTime());
            else
                off = piece;
        }
        // The piece is taken off only after the loop, so the list does not change while it is
        // walked. If several are past the end, the last one found goes now and the others on later
        // frames.
        if (off)
            socket->Discard(*off);
        co_await NextFrame();
    }
}

// The mirror of RunDown without a timer: pieces climb until they are above maxPosY, and one a
// frame goes back to the hold.
Routine MWCAirportConveyorCar::RunUp() {
    while (holdingL && socket) {
        Ref<MWDraggableObject> in;
        for (const auto& piece : socket->DraggablesList()) {
            if (!piece)
                continue;
            if (piece->WorldPositionY() <= maxPosY)
                piece->SetWorldPosition(piece->WorldPosition() + Vec2{goLeft.x, goLeft.y} * Engine::DeltaTime());
            else
                in = piece;
        }
        if (in)
            ReturnLuggageInPool(*in);
        co_await NextFrame();
    }
}

void MWCAirportConveyorCar::WhenSaving() {
    if (!socket || !poolSocket)
        return;
    // The loop walks a copy, because each return takes a piece off the belt's own list.
    const std::vector<Ref<MWDraggableObject>> onBelt = socket->DraggablesList();
    for (const auto& piece : onBelt)
        if (piece)
            ReturnLuggageInPool(*piece);
}

MW_COMPONENT(MWCAirportConveyorCar, MWBehaviour, spawnHere, rotation, goLeft, goRight, minPosY, maxPosY, arrowLightR,
             arrowLightL, arrowR, arrowL, socket, poolSocket, movingBaggagesSound);

} // namespace Mirrowen::Locations
