/*
 * Turns the seats' events into motion of the board. setupSockets wires the seats, the four
 * handlers add whether a pet or a doll is meant, and Received and Removed find the end from the
 * sender. They then switch the collider of that end's other seat and restart the one motion slot,
 * so a new movement replaces the one under way. Who is seated is read from the sockets each time
 * and not stored here.
 */
#include "locations/petstore/playground/seesaw.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {
namespace {

constexpr float tilt = SeesawMotion::Tilt;

// A seat that is not set counts as empty, so an end with a single seat needs no special case.
bool Occupied(const Ref<MWSocket>& seat) {
    return seat && seat->Count() > 0;
}

void Sense(const Ref<MWSocket>& seat, bool on) {
    if (seat)
        if (const Ref<Engine::Collider2D> c = seat->Collider())
            c->SetEnabled(on);
}

} // namespace

// From 350 to 10 degrees the way leads through 0, not back through 180.
float MWCPetstoreTovrin::Blend(float a, float b, float t) {
    return Engine::LerpAngle(a, b, t);
}

void MWCPetstoreTovrin::setupSockets() {
    auto wire = [this](const Ref<MWSocket>& seat, bool pets) {
        if (!seat)
            return;
        // A kind that is not accepted gets seats with room for nothing and no handlers. This is
        // decided once, at setup, so changing the flags later has no effect on the seats.
        if (!(pets ? acceptPets : acceptChars)) {
            seat->maxAcceptedItems = 0;
            return;
        }
        if (pets) {
            // A call through a pointer to a virtual member reaches the override, so a derived
            // seesaw gets this event without wiring of its own.
            seat->OnReceivedObject.Add<&MWCPetstoreTovrin::PetHandleReceived>(this);
            seat->OnRemovedObject.Add<&MWCPetstoreTovrin::PetHandleRemoved>(this);
        } else {
            seat->OnReceivedObject.Add<&MWCPetstoreTovrin::CharHandleReceived>(this);
            seat->OnRemovedObject.Add<&MWCPetstoreTovrin::CharHandleRemoved>(this);
        }
    };
    wire(leftSide.petSock, true);
    wire(leftSide.charSock, false);
    wire(rightSide.petSock, true);
    wire(rightSide.charSock, false);
}

bool MWCPetstoreTovrin::HasRider(const CharAndPetSocket& side) const {
    return Occupied(side.petSock) || Occupied(side.charSock);
}

void MWCPetstoreTovrin::PetHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject>) {
    Received(sender, true);
}

void MWCPetstoreTovrin::CharHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject>) {
    Received(sender, false);
}

void MWCPetstoreTovrin::PetHandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Removed(sender, draggable, true);
}

void MWCPetstoreTovrin::CharHandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    Removed(sender, draggable, false);
}

void MWCPetstoreTovrin::Received(const Ref<MWBehaviour>& sender, bool pets) {
    const auto seatOf = [pets](const CharAndPetSocket& s) { return pets ? s.petSock : s.charSock; };
    const auto otherOf = [pets](const CharAndPetSocket& s) { return pets ? s.charSock : s.petSock; };
    // The test of sender comes first because an empty sender would otherwise equal the empty
    // reference of a seat that is not set.
    const bool left = sender && sender == Ref<MWBehaviour>(seatOf(leftSide).Get());
    const bool right = !left && sender && sender == Ref<MWBehaviour>(seatOf(rightSide).Get());
    if (left || right) {
        Sense(otherOf(left ? leftSide : rightSide), false);
        // A positive angle means left end down. With Tilt at 10, a first rider on the left tips
        // the board to 10; a second on the right replaces that with a swing between -10 and 10.
        if (HasRider(left ? rightSide : leftSide))
            motion.Restart(this, SeesawMotion::Swing(Motion(), -tilt, tilt));
        else
            motion.Restart(this, SeesawMotion::TiltTo(Motion(), left ? tilt : -tilt));
    }
    PlayOnce(*this, soundOnReceive, {.at = this});
}

void MWCPetstoreTovrin::Removed(const Ref<MWBehaviour>& sender, Ref<MWDraggableObject> leaving, bool pets) {
    const auto seatOf = [pets](const CharAndPetSocket& s) { return pets ? s.petSock : s.charSock; };
    const auto otherOf = [pets](const CharAndPetSocket& s) { return pets ? s.charSock : s.petSock; };
    const bool left = sender && sender == Ref<MWBehaviour>(seatOf(leftSide).Get());
    const bool right = !left && sender && sender == Ref<MWBehaviour>(seatOf(rightSide).Get());
    if (left || right) {
        Sense(otherOf(left ? leftSide : rightSide), true);
        // Only the far end is asked, so the result does not hang on whether the leaver still
        // counts in its own seat. If the left rider goes and the right stays, the target is -10;
        // with nobody there it is 0.
        const float target = HasRider(left ? rightSide : leftSide) ? (left ? -tilt : tilt) : 0;
        motion.Restart(this, SeesawMotion::TiltTo(Motion(), target));
    }
    // The seats turn against the board, so the leaver's own rotation is put back to zero.
    if (leaving)
        leaving->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

SeesawMotion MWCPetstoreTovrin::Motion() const {
    return {.board = Ref<MWBehaviour>(const_cast<MWCPetstoreTovrin*>(this)),
            .seats = {leftSide.charSock, leftSide.petSock, rightSide.petSock, rightSide.charSock},
            .creak = soundOnSwing};
}

MW_STRUCT(MWCPetstoreTovrin::CharAndPetSocket, petSock, charSock);
MW_COMPONENT(MWCPetstoreTovrin, MWBehaviour, acceptChars, acceptPets, leftSide, rightSide, soundOnReceive,
             soundOnSwing);

} // namespace Mirrowen::Locations
