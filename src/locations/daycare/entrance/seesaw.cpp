/*
 * Two components listen to seats. MWCSeeSaw turns each arrival or departure into a board motion
 * chosen by whether the opposite seat is taken, and runs it in a single slot, so a new motion
 * replaces the old one. MWCDaycareSeeSawSockets keeps a free flag for each seat and lets the box
 * take fingers only while both are free.
 */
#include "locations/daycare/entrance/seesaw.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {
namespace {

// The sign picks the side: plus for a rider on the left alone, minus for one on the right alone.
constexpr float tilt = SeesawMotion::Tilt;

// Compares identity, with the seat cast to the sender's type. A null on either side never matches,
// so an unset seat cannot be mistaken for the sender.
bool Is(const Ref<MWBehaviour>& sender, const Ref<MWSocket>& seat) {
    return sender && seat && sender.Get() == static_cast<MWBehaviour*>(seat.Get());
}

} // namespace

void MWCSeeSaw::setupSockets() {
    for (const Ref<MWSocket>& seat : {leftSide.charSock, rightSide.charSock}) {
        if (!seat)
            continue;
        if (!acceptChars) {
            // With acceptChars off the seat's limit is zero and no handlers are attached, so the
            // board never moves through it.
            seat->maxAcceptedItems = 0;
            continue;
        }
        seat->OnReceivedObject.Add<&MWCSeeSaw::HeardReceived>(this);
        seat->OnRemovedObject.Add<&MWCSeeSaw::CharHandleRemoved>(this);
    }
}

// Through the virtual slot, so that a seesaw of its own kind hears its riders its way.
void MWCSeeSaw::HeardReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    CharHandleReceived(sender, draggable);
}

bool MWCSeeSaw::Taken(const Ref<MWSocket>& seat) {
    return seat && seat->GetTransform().ChildCount() > 0;
}

SeesawMotion MWCSeeSaw::Motion() const {
    // The motion holds a non-const reference to the board, hence the cast in a const method.
    return {.board = Ref<MWBehaviour>(const_cast<MWCSeeSaw*>(this)),
            .seats = {leftSide.charSock, rightSide.charSock},
            .creak = soundOnSwing};
}

void MWCSeeSaw::playSound(const Ref<Engine::AudioClip>& clip) {
    PlayOnce(*this, clip, {.at = this});
}

void MWCSeeSaw::CharHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject>) {
    const bool left = Is(sender, leftSide.charSock);
    if (left || Is(sender, rightSide.charSock)) {
        // The sender has just been filled, so the opposite seat alone decides between swinging and
        // a plain tilt.
        if (Taken(left ? rightSide.charSock : leftSide.charSock))
            motion.Restart(this, SeesawMotion::Swing(Motion(), -tilt, tilt));
        else
            motion.Restart(this, SeesawMotion::TiltTo(Motion(), left ? tilt : -tilt));
    }
    playSound(soundOnReceive);
}

void MWCSeeSaw::CharHandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    // If the left rider leaves while the right seat is taken, the board goes to -tilt; with both
    // empty it levels at 0.
    if (Is(sender, leftSide.charSock))
        motion.Restart(this, SeesawMotion::TiltTo(Motion(), Taken(rightSide.charSock) ? -tilt : 0));
    else if (Is(sender, rightSide.charSock))
        motion.Restart(this, SeesawMotion::TiltTo(Motion(), Taken(leftSide.charSock) ? tilt : 0));
    if (draggable)
        draggable->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWCDaycareSeeSawSockets::WhenStarted() {
    for (const Ref<MWSocket>& seat : {socket1, socket2})
        if (seat) {
            seat->OnReceivedObject.Add<&MWCDaycareSeeSawSockets::HandleReceived>(this);
            seat->OnRemovedObject.Add<&MWCDaycareSeeSawSockets::HandleRemoved>(this);
        }
    Recount();
}

// Rebuilds both flags from the seats' counts, at the start and again on loading. A missing seat
// counts as free, so it cannot keep the box disabled.
void MWCDaycareSeeSawSockets::Recount() {
    // Seats that hold a child from a save count as taken, and empty ones as free, so that the seesaw can be carried
    // as soon as nobody sits on it.
    soc1 = !socket1 || socket1->Count() == 0;
    soc2 = !socket2 || socket2->Count() == 0;
    if (bc2d)
        bc2d->SetEnabled(soc1 && soc2);
}

void MWCDaycareSeeSawSockets::HandleReceived(Ref<MWBehaviour> sender) {
    // One rider is enough to hold the seesaw in place, so the other seat need not be looked at.
    if (bc2d)
        bc2d->SetEnabled(false);
    if (Is(sender, socket1))
        soc1 = false;
    else if (Is(sender, socket2))
        soc2 = false;
}

void MWCDaycareSeeSawSockets::HandleRemoved(Ref<MWBehaviour> sender) {
    const bool first = Is(sender, socket1);
    if (first)
        soc1 = true;
    else if (Is(sender, socket2))
        soc2 = true;
    // The sender's seat is free by now, so only the other flag matters: with seat 1 emptied and
    // soc2 still false, the box stays off.
    if (bc2d && (first ? soc2 : soc1))
        bc2d->SetEnabled(true);
}

MW_STRUCT(MWCSeeSaw::CharAndPetSocket, charSock);
MW_COMPONENT(MWCSeeSaw, MWBehaviour, acceptChars, acceptPets, leftSide, rightSide, soundOnReceive, soundOnSwing);
MW_COMPONENT(MWCDaycareSeeSawSockets, MWBehaviour, socket1, socket2, bc2d);

} // namespace Mirrowen::Locations
