/*
 * Sorts what is dropped into the drum, then runs a timed wash on what stays. `BeforeReceive` turns
 * items away or prepares them, `ItsAPlate` waits for `Arrived` before it turns a plate, and
 * `SocketRemove` switches inner colliders and stacking back on when an item leaves. `Clicked`
 * follows the door through `hasToOpen` and starts `StartWashing` when it shuts on something. A
 * room change or a save resets the look only, not the routine.
 */
#include "locations/street/apartment/washing_machine.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/street/apartment/dishwasher.hpp"
#include "locations/street/names.hpp"

namespace Mirrowen::Locations {

namespace {
// The first socket below an item, itself not included.
Ref<MWSocket> InnerSocket(const MWDraggableObject& item) {
    for (const Ref<MWSocket>& s : item.Owner().GetAllInChildren<MWSocket>(true))
        if (s && &s->Owner() != &item.Owner())
            return s;
    return {};
}

// An item with no socket below it, or whose inner socket has no box collider, is left as it is.
void SetInnerCollider(const MWDraggableObject& item, bool on) {
    if (Ref<MWSocket> s = InnerSocket(item))
        if (Ref<Engine::BoxCollider2D> c = s->Get<Engine::BoxCollider2D>())
            c->SetEnabled(on);
}
} // namespace

void MWCStreetWashingMachine::WhenStarted() {
    working = BorrowSound(*this, workingSound, {.keep = true, .at = this});
    if (working)
        working->SetLoop(true);
    if (onLight)
        onLight->SetActive(false);
    clickable->OnPointerDown.Add<&MWCStreetWashingMachine::Clicked>(this);
    if (socket) {
        socket->OnBeforeReceivedObject.Add<&MWCStreetWashingMachine::BeforeReceive>(this);
        socket->OnRemovedObject.Add<&MWCStreetWashingMachine::SocketRemove>(this);
        socket->OnReceivedObject.Add<&MWCStreetWashingMachine::Arrived>(this);
    }
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetWashingMachine::ResetAll1>(this);
}

void MWCStreetWashingMachine::Clicked() {
    if (!hasToOpen) {
        hasToOpen = true;
        return;
    }
    hasToOpen = false;
    // The door can be tapped again after a room change during a run: that run goes on, and no second one starts.
    if (socket && socket->Count() > 0 && !washing.IsRunning())
        washing.Restart(this, StartWashing());
}

void MWCStreetWashingMachine::Arrived(Ref<MWDraggableObject> item) {
    arrived = item;
}

// Names decide here, by substring: an allowed entry "cup" lets in "teacup". A single plate is
// prepared before `canEnter` is acted on, so one that is not on the list still starts `ItsAPlate`
// and is then discarded; the routine finds it gone and ends.
void MWCStreetWashingMachine::BeforeReceive(Ref<MWDraggableObject> item) {
    draggableEntered = item;
    // Cleared so that an item put in a second time does not count as already in place from its
    // last visit.
    arrived = {};
    const std::string name = LowerName(*item);
    canEnter = false;
    for (const std::string& part : allowedNames)
        if (name.find(part) != std::string::npos) {
            canEnter = true;
            break;
        }
    if (name.find("plate") != std::string::npos || name.find("dish") != std::string::npos) {
        SetInnerCollider(*item, false);
        const Ref<Extensions::MWEStackable> stackable = item->Get<Extensions::MWEStackable>();
        if (!stackable) {
            plate.Restart(this, ItsAPlate(item));
        } else if (stackable->stack.size() > 1) {
            // A pile of two or more is turned away here, and the early return keeps it from being
            // discarded again below.
            socket->Discard(*item);
            return;
        } else {
            // Stacking stays off while the plate is inside; `SocketRemove` turns it on again.
            stackable->SetEnabled(false);
            plate.Restart(this, ItsAPlate(item));
        }
    } else if (name.find("glass") != std::string::npos || name.find("cup") != std::string::npos ||
               name.find("mug") != std::string::npos) {
        cup = item->Get<Extensions::MWECup>();
    }
    if (!canEnter)
        socket->Discard(*item);
}

Routine MWCStreetWashingMachine::ItsAPlate(Ref<MWDraggableObject> item) {
    if (Ref<MWSocket> inner = InnerSocket(*item); inner && inner->Count() > 0)
        inner->DiscardAll();
    // `BeforeReceive` runs before the socket holds the plate, so without this pause `inside` could
    // be false at once and the plate would never be turned.
    co_await Seconds(0.01f);
    // The drum first carries what it takes in to its place, setting its angle as it goes: the plate stands up and
    // steps once it is there, or the carrying would undo both.
    auto inside = [this, item] { return item && socket && socket->Contains(*item); };
    co_await Until([this, item, inside] { return !inside() || arrived == item; });
    if (!inside())
        co_return;
    Engine::Transform& t = item->GetTransform();
    t.SetEulerAngles({0, 0, 90});
    // Right is read after the turn: at 90 degrees it points along +y, so with the default 0.39 a
    // plate at (1, 2) moves to (1, 2.39).
    const Vec3 right = t.Right();
    const Vec3 p = t.Position();
    t.SetPosition({p.x + right.x * plateMoveAmount, p.y + right.y * plateMoveAmount, p.z});
}

void MWCStreetWashingMachine::SocketRemove(Ref<MWDraggableObject> item) {
    cup = nullptr;
    SetInnerCollider(*item, true);
    for (const Ref<Extensions::MWEStackable>& s : item->Owner().GetAllInChildren<Extensions::MWEStackable>(true))
        if (s)
            s->SetEnabled(true);
}

// With the default 4 s, the cups are emptied at 2 s, the door opens at 4 s, and the closing beeps
// come at 4, 4.5 and 5 s. `Running()` stays true through those beeps, a second longer than `isOn`,
// so shutting the door again in that second starts no new run.
Routine MWCStreetWashingMachine::StartWashing() {
    if (working)
        working->Play();
    PlayOnce(*this, beepSound, {.at = this});
    isOn = true;
    if (inst)
        inst->Play();
    if (offLight)
        offLight->SetActive(false);
    if (onLight)
        onLight->SetActive(true);
    // Keeps taps from opening the door in mid-run, unless `ResetAll2` turns the collider back on.
    if (doorColl)
        doorColl->SetEnabled(false);
    ShowTimer(timerSR, timerSprites, 2);
    co_await Seconds(timeToWash * 0.5f);
    // Every cup inside comes out empty, not only the one put in last.
    if (socket)
        for (const Ref<MWDraggableObject>& item : socket->DraggablesList())
            if (Ref<Extensions::MWECup> c = item ? item->Get<Extensions::MWECup>() : nullptr)
                CleanDish(*item);
    ShowTimer(timerSR, timerSprites, 1);
    co_await Seconds(timeToWash * 0.5f);
    ShowTimer(timerSR, timerSprites, 0);
    if (onLight)
        onLight->SetActive(false);
    if (offLight)
        offLight->SetActive(true);
    if (doorColl)
        doorColl->SetEnabled(true);
    // The run opens the door only when it is shut: a door opened during the run stays open.
    if (!hasToOpen)
        clickable->SimulatePointerDown({0, 0});
    if (inst)
        inst->Stop();
    if (sparkleInst)
        sparkleInst->Play();
    isOn = false;
    if (working)
        working->Stop();
    PlayOnce(*this, beepSound, {.at = this});
    co_await Seconds(0.5f);
    PlayOnce(*this, beepSound, {.at = this});
    co_await Seconds(0.5f);
    PlayOnce(*this, beepSound, {.at = this});
}

void MWCStreetWashingMachine::ResetAll1() {
    ResetAll2();
}

// Leaves `washing` and the looping sound alone: a run under way still empties the cups, opens a
// shut door and beeps, with `isOn` false meanwhile though `Running()` is true.
void MWCStreetWashingMachine::ResetAll2() {
    ShowTimer(timerSR, timerSprites, 0);
    if (onLight)
        onLight->SetActive(false);
    if (offLight)
        offLight->SetActive(true);
    if (doorColl)
        doorColl->SetEnabled(true);
    if (inst)
        inst->Stop();
    isOn = false;
}

MW_COMPONENT(MWCStreetWashingMachine, MWBehaviour, onLight, offLight, socket, doorColl, inst, sparkleInst, timerSR,
             timerSprites, timeToWash, allowedNames, plateMoveAmount, beepSound, workingSound, hasToOpen);

} // namespace Mirrowen::Locations
