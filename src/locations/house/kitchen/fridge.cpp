/*
 * Drives the fridge's look from its door animation. A door frame, as it is enabled and disabled,
 * tells the magnets when to show, hide, narrow or widen, and its open flag remembers which half of
 * the cycle comes next. Separately, the helper on the outer door keeps two flags from the
 * animations' end and start events, and uses them on a tap to move the inner door along.
 */
#include "locations/house/kitchen/fridge.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

// --- Magnets.

// Only the places' own colliders: what lies in them keeps its own, so food taken out of the fridge is never switched
// off with the fridge's inside.
void MWCHomeFridgeMagnets::WhenStarted() {
    for (auto& s : fridgeSockets)
        if (s)
            for (auto& c : s->GetAll<Engine::Collider2D>())
                if (std::find(socketColliders.begin(), socketColliders.end(), c) == socketColliders.end())
                    socketColliders.push_back(c);
}

void MWCHomeFridgeMagnets::Activate(bool on) {
    for (auto& m : magnetSocket)
        if (m)
            m->SetActive(on);
    // The collider list is filled in WhenStarted, so before that only the magnets can be switched.
    if (!HasStarted())
        return;
    for (auto& c : socketColliders)
        if (c)
            c->SetEnabled(!on);
}

void MWCHomeFridgeMagnets::ScaleDown() {
    for (auto& m : magnetSocket)
        if (m)
            m->GetTransform().SetLocalScale({scale, 1, 1});
}

void MWCHomeFridgeMagnets::ScaleUp() {
    for (auto& m : magnetSocket)
        if (m)
            m->GetTransform().SetLocalScale({1, 1, 1});
}

// --- A frame of the door.

void MWCHomeFridgeDoor::WhenStarted() {
    if (!magnetScript)
        return;
    // Activate skips the inside's colliders until the magnets have started, so they must be
    // started before the calls below.
    magnetScript->EnsureStarted();
    if (open) {
        magnetScript->Activate(false);
        magnetScript->ScaleDown();
    } else {
        magnetScript->ScaleUp();
        magnetScript->Activate(true);
    }
}

void MWCHomeFridgeDoor::WhenEnabled() {
    if (!magnetScript)
        return;
    // Starting with open false, the first showing narrows the magnets and sets open, and the
    // hiding then takes them away and opens the inside. The second showing brings them back still
    // narrow, closes the inside and clears open, and the hiding widens them.
    if (open)
        magnetScript->Activate(true);
    else
        magnetScript->ScaleDown();
    // Flipped after the choice above, so WhenDisabled sees the new value and finishes the same
    // half of the cycle.
    open = !open;
}

void MWCHomeFridgeDoor::WhenDisabled() {
    if (!magnetScript)
        return;
    if (open)
        magnetScript->Activate(false);
    else
        magnetScript->ScaleUp();
}

// --- The two doors.

void MWCHomeFridgeDoorsHelper::WhenStarted() {
    outerDoor = Get<Extensions::MWEClickObjectAnimation>();
    if (outerDoor) {
        outerDoor->onEndAnimReached.Add<&MWCHomeFridgeDoorsHelper::OuterOpened>(this);
        outerDoor->onStartAnimReached.Add<&MWCHomeFridgeDoorsHelper::OuterClosed>(this);
    }
    if (innerDoor) {
        innerDoor->onEndAnimReached.Add<&MWCHomeFridgeDoorsHelper::InnerOpened>(this);
        innerDoor->onStartAnimReached.Add<&MWCHomeFridgeDoorsHelper::InnerClosed>(this);
    }
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomeFridgeDoorsHelper::HandleDoorClicked>(this);
}

void MWCHomeFridgeDoorsHelper::HandleDoorClicked(Ref<MWBehaviour>, Vec2) {
    // The flags change only when an animation reaches its end or start, so a tap while the inner
    // door is still on its way open leaves that door alone.
    if (isOuterDoorOpen && isInnerDoorOpen && innerDoor)
        innerDoor->PlayAnimation(true);
}

MW_COMPONENT(MWCHomeFridgeMagnets, MWBehaviour, fridgeSockets, magnetSocket, scale);

MW_COMPONENT(MWCHomeFridgeDoor, MWBehaviour, magnetScript, open);

// The doors' flags are kept with the room, so that a fridge restored with both doors open still shuts them together.
MW_REGISTER(MWCHomeFridgeDoorsHelper, MWBehaviour) {
    MW_FIELDS(MWCHomeFridgeDoorsHelper, innerDoor);
    type.Field<&MWCHomeFridgeDoorsHelper::isOuterDoorOpen>("isOuterDoorOpen").Private();
    type.Field<&MWCHomeFridgeDoorsHelper::isInnerDoorOpen>("isInnerDoorOpen").Private();
}

} // namespace Mirrowen::Locations
