/*
 * Keeps a bed's blanket and pillows in step with what lies in its sockets. Both types start the
 * sockets first, note the pillows already there, subscribe to the socket events and then refresh
 * once by hand. MWEBed refreshes after the sleep socket has taken a sleeper and holds that
 * socket's collider while the bed is occupied. MWEBedOptimized refreshes before the sleeper is
 * laid down, so it has to work out the lying place itself.
 */
#include "extensions/household/bed_with_pillows.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/sockets/anchors.hpp"

namespace Mirrowen::Extensions {

namespace {

// An unset place counts as empty, so a caller that must tell the two apart tests the target
// itself.
int CountOn(const Ref<MWEMultipleSocketTarget>& target) {
    return target ? static_cast<int>(target->DraggablesList().size()) : 0;
}

// Asks the front of the list alone: if something other than a pillow lies there, a pillow behind
// it is not found.
Ref<MWEPillow> FirstPillowOn(const Ref<MWEMultipleSocketTarget>& target) {
    if (!target)
        return {};
    const std::vector<Ref<MWDraggableObject>> on = target->DraggablesList();
    return on.empty() ? Ref<MWEPillow>() : on.front()->Get<MWEPillow>();
}

void Refit(MWDraggableObject& draggable) {
    if (Ref<Core::MWPhysics> physics = draggable.Physics())
        physics->UpdateDragCollider(true, true);
}

// The pillow shows its look for the number of sleepers at its place, and lies under the head while anyone does.
void FollowPlace(const Ref<MWEPillow>& pillow, int sleepers, Vec2 offset) {
    if (!pillow)
        return;
    // The offset below is an absolute local position, so repeated refreshes do not add up.
    pillow->SetState(sleepers, false);
    if (sleepers > 0)
        if (const Ref<MWDraggableObject> d = pillow->MWO())
            if (const Ref<MWSprites> sprites = d->Sprites())
                sprites->SetLocalPosition(offset);
}

// Looks for dolls, where CountOn counts everything: with just a toy on the place this gives false
// and CountOn gives 1. arrivingHere answers for a sleeper the list need not hold yet.
bool SomebodyLiesOn(const Ref<MWEMultipleSocketTarget>& target, bool arrivingHere) {
    if (!target)
        return false;
    if (arrivingHere)
        return true;
    for (const Ref<MWDraggableObject>& d : target->DraggablesList())
        if (d->Get<MWECharacterController>())
            return true;
    return false;
}

} // namespace

// A thing that is inactive in the scene does not count, so it neither spreads the blanket nor
// shuts the socket.
bool MWEBed::InBed() const {
    if (!sleepSocket)
        return false;
    for (const Ref<MWDraggableObject>& d : sleepSocket->DraggablesList())
        if (d && d->Owner().ActiveInHierarchy())
            return true;
    return false;
}

void MWEBed::WhenStarted() {
    Init();
    UpdateBed();
}

namespace {

// The sockets take in what lies in them first, so that the bed starts from what they hold.
void StartSockets(const Ref<MWSocket>& sleep, const std::vector<Ref<MWSocket>>& sit, const Ref<MWSocket>& pillows) {
    for (const Ref<MWSocket>& s : sit)
        if (s)
            s->EnsureStarted();
    for (const Ref<MWSocket>& s : {sleep, pillows})
        if (s)
            s->EnsureStarted();
}

} // namespace

// The handlers are added after the sockets have started, so things taken in during that start do
// not reach them. WhenStarted therefore has to call UpdateBed afterwards.
void MWEBed::Init() {
    StartSockets(sleepSocket, sitSockets, pillowSocket);
    if (sleepSocket) {
        sleepSocket->OnReceivedObject.Add<&MWEBed::HandleSocket>(this);
        sleepSocket->OnRemovedObject.Add<&MWEBed::HandleSocket>(this);
        colliderr = sleepSocket->Collider();
    }
    if (pillowSocket) {
        pillow1 = FirstPillowOn(pillowTarget1);
        pillow2 = FirstPillowOn(pillowTarget2);
        pillowSocket->OnReceivedObject.Add<&MWEBed::HandleRecievePillow1>(this);
        pillowSocket->OnRemovedObject.Add<&MWEBed::HandleRemovePillow1>(this);
    }
}

void MWEBed::UpdateBed() {
    const bool inBed = InBed();
    if (blanket)
        blanket->Owner().SetActive(inBed);
    // The hold lasts from refresh to refresh: it must be dropped once the bed is empty, or the
    // socket could not take the next sleeper.
    if (inBed && colliderr)
        shut = Hold(colliderr);
    else
        shut.Release();
    if (target2 && pillow2)
        FollowPlace(pillow2, CountOn(target2), pillowOffset);
    if (target1 && pillow1)
        FollowPlace(pillow1, CountOn(target1), pillowOffset);
}

// Fills the first free slot whose place is set: with pillow1 known, the next pillow becomes
// pillow2, and with both known just the refit is done.
void MWEBed::HandleRecievePillow1(Ref<MWDraggableObject> draggable) {
    if (!pillow1 && pillowTarget1) {
        pillow1 = draggable->Get<MWEPillow>();
        // Somebody may lie there already, so the new pillow gets the count at once: 1 if one doll
        // is on target1.
        if (pillow1)
            pillow1->SetState(CountOn(target1), false);
    } else if (!pillow2 && pillowTarget2) {
        pillow2 = draggable->Get<MWEPillow>();
        if (pillow2)
            pillow2->SetState(CountOn(target2), false);
    }
    Refit(*draggable);
}

void MWEBed::HandleRemovePillow1() {
    // CountOn also gives 0 for an unset place, so the target is tested first; otherwise a bed
    // without pillowTarget1 would take this branch at each removal.
    if (pillowTarget1 && CountOn(pillowTarget1) == 0)
        pillow1 = nullptr;
    else if (pillowTarget2 && CountOn(pillowTarget2) == 0)
        pillow2 = nullptr;
}

MW_COMPONENT(MWEBed, MWBehaviour, sleepSocket, target1, target2, sitSockets, pillowSocket, pillowTarget1, pillowTarget2,
             pillowOffset, blanket);

int MWEBedOptimized::InBed() const {
    return sleepSocket ? sleepSocket->Count() : 0;
}

void MWEBedOptimized::WhenStarted() {
    StartSockets(sleepSocket, sitSockets, pillowSocket);
    if (sleepSocket) {
        // Heard before the sleeper is laid down, so the pillow has its new look when the head
        // reaches it.
        sleepSocket->OnBeforeReceivedObject.Add<&MWEBedOptimized::HandleBeforeReceived>(this);
        sleepSocket->OnRemovedObject.Add<&MWEBedOptimized::HandleSocket>(this);
    }
    if (pillowSocket) {
        pillow1 = FirstPillowOn(pillowTarget1);
        pillow2 = FirstPillowOn(pillowTarget2);
        pillowSocket->OnReceivedObject.Add<&MWEBedOptimized::HandleRecievePillow1>(this);
        pillowSocket->OnRemovedObject.Add<&MWEBedOptimized::HandleRemovePillow1>(this);
    }
    UpdateBed();
}

void MWEBedOptimized::UpdateBed(const Ref<MWDraggableObject>& arriving) {
    if (blanket.Target())
        blanket.Target()->SetActive(InBed() > 0);
    // Before the socket lays the sleeper down, the first lying place that takes them tells which pillow is theirs.
    const MWEMultipleSocketTarget* place = nullptr;
    if (arriving && arriving->Get<MWECharacterController>())
        for (const Ref<MWEMultipleSocketTarget>& t : {target1, target2})
            if (t && t->ValidateDraggable(arriving, t->WorldPosition() + Vec2{0, t->yOffset})) {
                // The first match wins: if both places would take the sleeper, target1 is counted
                // as theirs.
                place = t.Get();
                break;
            }
    // With nobody arriving, place is null and this is false for both places, an unset one
    // included.
    const auto at = [&](const Ref<MWEMultipleSocketTarget>& t) { return place && place == t.Get(); };
    // The state is 0 or 1 here and not a count: two dolls on target2 still give 1.
    if (target2 && pillow2)
        FollowPlace(pillow2, SomebodyLiesOn(target2, at(target2)) ? 1 : 0, pillowOffset);
    if (target1 && pillow1)
        FollowPlace(pillow1, SomebodyLiesOn(target1, at(target1)) ? 1 : 0, pillowOffset);
}

void MWEBedOptimized::HandleRecievePillow1(Ref<MWDraggableObject> draggable) {
    if (!pillow1 && pillowTarget1) {
        pillow1 = draggable->Get<MWEPillow>();
        // The slot has to be filled before this call, since UpdateBed passes over an empty one.
        // The refresh then gives the pillow the look for whoever already lies at its place.
        UpdateBed(nullptr);
    } else if (!pillow2 && pillowTarget2) {
        pillow2 = draggable->Get<MWEPillow>();
        UpdateBed(nullptr);
    }
    Refit(*draggable);
}

void MWEBedOptimized::HandleRemovePillow1() {
    if (pillowTarget1 && CountOn(pillowTarget1) == 0) {
        if (pillow1)
            pillow1->SetState(1, false);
        pillow1 = nullptr;
    } else if (pillowTarget2 && CountOn(pillowTarget2) == 0) {
        if (pillow2)
            pillow2->SetState(1, false);
        pillow2 = nullptr;
    }
}

MW_COMPONENT(MWEBedOptimized, MWBehaviour, sleepSocket, target1, target2, sitSockets, pillowSocket, pillowTarget1,
             pillowTarget2, pillowOffset, blanket);

} // namespace Mirrowen::Extensions
