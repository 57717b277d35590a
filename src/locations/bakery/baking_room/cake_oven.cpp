/*
 * Bakes in two confirmed steps, first the bread type and then the cake, in an oven with a door.
 * BatterIn opens the type step, its finish button opens the cake step, and that step's finish
 * button starts timers that clear the oven, shut the door and run SpawnTarget. The flags
 * disableRightButton and disableLeftButton lock the type step and the cake step, and
 * isPreparingFood locks both. Apart from this, a cut cake put into the oven gets its slices
 * gathered back into its pool; one still short of slices is kept in missingSlice until a load
 * completes it.
 */
#include "locations/bakery/baking_room/cake_oven.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"

namespace Mirrowen::Locations {

void MWCBakeyCakeMachinev2::WhenCreated() {
    pour.Bind(
        *this, [this] { BatterIn(); }, true);
    if (sock)
        sock->draggableIgnoreInterogations.Add<&MWCBakeyCakeMachinev2::Sock_DraggableIgnore>(this);
}

void MWCBakeyCakeMachinev2::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCBakeyCakeMachinev2::StartUp() {
    if (changeBread)
        changeBread->OnPointerDown.Add<&MWCBakeyCakeMachinev2::ChangeBread_OnPointerDown>(this);
    if (changeBreadResults)
        changeBreadResults->OnPointerDown.Add<&MWCBakeyCakeMachinev2::ChangeBreadResults_OnPointerDown>(this);
    if (finishedChangeBread)
        finishedChangeBread->OnPointerDown.Add<&MWCBakeyCakeMachinev2::FinishedChangeBread_OnPointerDown>(this);
    if (finishedChangeBreadResults)
        finishedChangeBreadResults->OnPointerDown.Add<&MWCBakeyCakeMachinev2::FinishedChangeBreadResults_OnPointerDown>(
            this);
    if (doorHandler)
        doorHandler->OnPointerDown.Add<&MWCBakeyCakeMachinev2::DoorHandler_OnPointerDown>(this);
    // Kept for the received-object handler and for SetSlicesBack. It is connected before the
    // unfinished bake below, so an object the socket receives during that bake is noticed too.
    targetSockTemp = targetSock.GetTarget<MWSocket>();
    if (targetSockTemp)
        targetSockTemp->OnReceivedObject.Add<&MWCBakeyCakeMachinev2::TargetSockTemp_OnReceivedObject>(this);
    // A bake that a save interrupted comes out now.
    if (isPreparingFood) {
        SpawnTarget();
        ShowBread();
        ShowBreadResult();
        growResult.Restart(this, GrowIn(breadResultSR, changeBread, changeBreadResults));
        growType.Restart(this, GrowIn(breadTypeSR, changeBread, changeBreadResults));
    }
    pour.MakeSound(pouringClip);
    if (sock) {
        sock->OnDraggableHoldOverMe.Add<&MWCBakeyCakeMachinev2::Sock_OnDraggableHoldOverMe>(this);
        sock->OnDraggableExitOverMe.Add<&MWCBakeyCakeMachinev2::Sock_OnDraggableExitOverMe>(this);
    }
    co_await NextFrame();
}

void MWCBakeyCakeMachinev2::Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> bowl, Vec2) {
    pour.HeldOver(bowl, *sock, hasAccepted, psInst);
}

void MWCBakeyCakeMachinev2::Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> bowl, Vec2) {
    pour.Left(bowl, psInst);
}

// The bowl is empty: the type step opens.
void MWCBakeyCakeMachinev2::BatterIn() {
    hasAccepted = true;
    // The sprite is set before ShowBread turns the renderer on, so the picture appears with the
    // current type.
    SetSpriteForBread(currentBreadIndex);
    disableRightButton = false;
    ShowBread();
}

// Gives a pointer into breads, so callers can store a new cake index in the type itself. It is
// null when the index is out of range, as with an empty list, and callers test for that.
MWCBakeyCakeMachinev2::BreadTypes* MWCBakeyCakeMachinev2::ChosenType() {
    if (currentBreadIndex < 0 || currentBreadIndex >= static_cast<int>(breads.size()))
        return nullptr;
    return &breads[static_cast<std::size_t>(currentBreadIndex)];
}

void MWCBakeyCakeMachinev2::SetSpriteForBread(int index) {
    if (breadTypeSR && index >= 0 && index < static_cast<int>(breads.size()))
        breadTypeSR->SetSprite(breads[static_cast<std::size_t>(index)].breadType);
}

void MWCBakeyCakeMachinev2::SetSpriteForBreadResult() {
    const BreadTypes* type = ChosenType();
    if (!breadResultSR || !type)
        return;
    const int r = type->currentBreadResultIndex;
    if (r >= 0 && r < static_cast<int>(type->breadSpawnerAndSprite.size()))
        breadResultSR->SetSprite(type->breadSpawnerAndSprite[static_cast<std::size_t>(r)].breadResult);
}

void MWCBakeyCakeMachinev2::ShowBread() {
    if (breadTypeSR)
        breadTypeSR->SetEnabled(hasAccepted);
}

// Not called from BatterIn: the cake picture comes on only once the type is confirmed.
void MWCBakeyCakeMachinev2::ShowBreadResult() {
    if (breadResultSR)
        breadResultSR->SetEnabled(hasAccepted);
}

void MWCBakeyCakeMachinev2::ChangeBread_OnPointerDown(Vec2 p) {
    if (disableRightButton || isPreparingFood || breads.empty())
        return;
    // Here the halves lie side by side: a press right of the middle passes true, one on or left of
    // it false.
    currentBreadIndex =
        StepChoice(currentBreadIndex, static_cast<int>(breads.size()), p.x > changeBread->WorldPosition().x);
    SetSpriteForBread(currentBreadIndex);
    growType.Restart(this, GrowIn(breadTypeSR, changeBread, changeBreadResults));
}

// Moves from the type step to the cake step by locking one and unlocking the other, so a second
// press on the same button does nothing.
void MWCBakeyCakeMachinev2::FinishedChangeBread_OnPointerDown() {
    if (disableRightButton || isPreparingFood)
        return;
    disableRightButton = true;
    disableLeftButton = false;
    ShowBreadResult();
    // The cake picture follows the type just confirmed; ChangeBread_OnPointerDown does not update
    // it while types are being changed.
    SetSpriteForBreadResult();
    growResult.Restart(this, GrowIn(breadResultSR, changeBread, changeBreadResults));
}

void MWCBakeyCakeMachinev2::ChangeBreadResults_OnPointerDown(Vec2 p) {
    BreadTypes* type = ChosenType();
    if (disableLeftButton || isPreparingFood || !type || type->breadSpawnerAndSprite.empty())
        return;
    type->currentBreadResultIndex =
        StepChoice(type->currentBreadResultIndex, static_cast<int>(type->breadSpawnerAndSprite.size()),
                   p.x > changeBreadResults->WorldPosition().x);
    SetSpriteForBreadResult();
    growResult.Restart(this, GrowIn(breadResultSR, changeBread, changeBreadResults));
}

void MWCBakeyCakeMachinev2::SetLamp(bool working) {
    SetChildActive(readySwitch, 0, !working);
    SetChildActive(readySwitch, 1, working);
}

void MWCBakeyCakeMachinev2::FinishedChangeBreadResults_OnPointerDown() {
    if (disableLeftButton || isPreparingFood)
        return;
    // Locks the cake step. The type step is already locked, so both stay shut after the bake until
    // BatterIn opens the first again.
    disableLeftButton = true;
    SetLamp(true);
    isPreparingFood = true;
    // An earlier cake still in the oven: the door opens and it falls out.
    if (Ref<MWSocket> oven = targetSock.GetTarget<MWSocket>(); oven && oven->GetTransform().ChildCount() > 0) {
        // A door that is already open, or in the middle of a swing, is left as it is.
        if (!isOpen && !doorAnimation.IsRunning()) {
            // Set before SwingDoor, because OpenCloseDoor takes its direction from isOpen.
            isOpen = true;
            SwingDoor();
        }
        discard = After(*this, DISCARD_AFTER, &MWCBakeyCakeMachinev2::DiscardSocket);
    }
    // The door shuts at half the delay and the cake comes at its end: with a delay of 4 s, after 2
    // s and 4 s.
    closing = After(*this, delay * 0.5f, &MWCBakeyCakeMachinev2::CloseDoor);
    bake = After(*this, delay, &MWCBakeyCakeMachinev2::SpawnTarget);
    PlayOnce(*this, workingSound, {.at = this});
    // Called at the press that starts the bake, before the cake exists.
    if (OnProductBaked)
        OnProductBaked();
}

void MWCBakeyCakeMachinev2::DiscardSocket() {
    if (Ref<MWSocket> oven = targetSock.GetTarget<MWSocket>())
        oven->DiscardAll();
}

// Does nothing when the door is already shut, so the timer cannot swing it open by mistake.
void MWCBakeyCakeMachinev2::CloseDoor() {
    if (!isOpen)
        return;
    isOpen = false;
    SwingDoor();
}

// Does not empty the oven itself; an earlier cake is dealt with by DiscardSocket, on the timer set
// when the bake began.
void MWCBakeyCakeMachinev2::SpawnTarget() {
    isPreparingFood = false;
    if (BreadTypes* type = ChosenType()) {
        const int i = type->currentBreadResultIndex;
        if (i >= 0 && i < static_cast<int>(type->breadSpawnerAndSprite.size()))
            if (Engine::SceneObject* holder = type->breadSpawnerAndSprite[static_cast<std::size_t>(i)].clickSpawner)
                if (Ref<Core::MWClickSpawner> spawner = holder->Get<Core::MWClickSpawner>())
                    spawner->GenerateNewItem();
    }
    // Cleared before ShowBread and ShowBreadResult, which copy this flag to the two pictures and
    // so hide them here.
    hasAccepted = false;
    pour.Forget();
    SetLamp(false);
    ShowBread();
    ShowBreadResult();
    if (puffInst)
        puffInst->Play();
}

// A tap during a swing is ignored. A bake does not block the door, so it can be opened while one
// is running.
void MWCBakeyCakeMachinev2::DoorHandler_OnPointerDown() {
    if (doorAnimation.IsRunning())
        return;
    isOpen = !isOpen;
    SwingDoor();
}

// Restart replaces a swing still under way, which can happen when CloseDoor comes in the middle of
// one.
void MWCBakeyCakeMachinev2::SwingDoor() {
    doorAnimation.Restart(this, OpenCloseDoor());
}

// One frame of the door every tenth of a second, towards the way isOpen said when it began.
Routine MWCBakeyCakeMachinev2::OpenCloseDoor() {
    const int n = static_cast<int>(door.size());
    // Skips empty entries and indexes outside the list, so a gap in door costs a picture but not
    // the swing.
    const auto show = [this](int i, bool on) {
        if (i >= 0 && i < static_cast<int>(door.size()) && door[static_cast<std::size_t>(i)])
            door[static_cast<std::size_t>(i)]->SetActive(on);
    };
    if (isOpen) {
        PlayOnce(*this, openSound);
        // Frame 0 is shut and the last one open. With 4 frames there are three steps; with one
        // frame or none the sound plays and nothing moves.
        for (int i = 1; i < n; ++i) {
            show(i, true);
            show(i - 1, false);
            co_await Seconds(DOOR_FRAME_TIME);
        }
    } else {
        PlayOnce(*this, closeSound);
        for (int i = n - 1; i >= 1; --i) {
            show(i, false);
            show(i - 1, true);
            co_await Seconds(DOOR_FRAME_TIME);
        }
    }
}

// The search looks below the received object for a spawner, which marks it as a cake that can be
// cut; other objects pass unchanged.
void MWCBakeyCakeMachinev2::TargetSockTemp_OnReceivedObject(Ref<MWDraggableObject> received) {
    if (Ref<Core::MWClickSpawner> spawner = received->Owner().GetInChildren<Core::MWClickSpawner>(true))
        SetSlicesBack(*spawner);
}

// The slices of a cut cake, wherever they lie in play, go back into its pool, with what lies on them; a cake that
// gets all its slices back is whole again, one that does not is set aside.
void MWCBakeyCakeMachinev2::SetSlicesBack(Core::MWClickSpawner& spawner) {
    spawner.canSpawn = false;
    std::vector<Ref<MWDraggableObject>> slices;
    for (const Ref<Core::MWIdentifier>& id : Core::MWUtilities::FindAllComponentsOfType<Core::MWIdentifier>()) {
        if (!id || !id->Owner().ActiveInHierarchy())
            continue;
        // A slice is known by its ID, which must be among those this cake's spawner can make.
        if (std::find(spawner.prefabsToSpawn.begin(), spawner.prefabsToSpawn.end(), id->ID) ==
            spawner.prefabsToSpawn.end())
            continue;
        if (Ref<MWDraggableObject> slice = id->Get<MWDraggableObject>())
            slices.push_back(slice);
    }
    for (const Ref<MWDraggableObject>& slice : slices) {
        // An earlier round may already have removed this slice, for example when it lay on another
        // one.
        if (!slice)
            continue;
        Engine::Transform& t = slice->GetTransform();
        // What lies on a slice hangs under its first child. It is destroyed before the slice, so
        // that it does not go into the pool along with it.
        if (t.ChildCount() > 0)
            for (const Ref<MWDraggableObject>& onTop : t.Child(0)->Owner().GetAllInChildren<MWDraggableObject>(true))
                if (onTop)
                    onTop->DestroyMe();
        slice->DestroyMe();
    }
    // Counted after all slices found are back. The number must match exactly: with one slice still
    // missing, the cake goes on to be set aside.
    if (spawner.poolTransform && spawner.poolTransform->ChildCount() == WHOLE_CAKE_SLICES) {
        spawner.itemsLeft = WHOLE_CAKE_SLICES;
        if (Ref<Extensions::MWESpawnerContentDisplay> display = spawner.Get<Extensions::MWESpawnerContentDisplay>())
            display->Refresh();
        return;
    }
    // The search starts one level above the spawner, so a draggable on the spawner's own object is
    // not mistaken for the cake. Without a parent or a cake, nothing is set aside.
    Engine::Transform* up = spawner.GetTransform().Parent();
    Ref<MWDraggableObject> cake = up ? up->Owner().GetInParent<MWDraggableObject>() : nullptr;
    if (!cake)
        return;
    if (targetSockTemp)
        targetSockTemp->Discard(*cake);
    // Remembered before it is switched off, so that DoAfterLoad can find it again and count its
    // slices.
    missingSlice.push_back(cake);
    cake->Owner().SetActive(false);
}

// A save during a bake records the door as shut, because isOpen changes at once while the frames
// follow. The bake goes on, and StartUp finishes it after a load.
void MWCBakeyCakeMachinev2::WhenSaving() {
    if (isPreparingFood && isOpen) {
        isOpen = false;
        SwingDoor();
    }
}

// DoAfterLoad counts the slices in each pool, so it runs after a pause and not during the load
// itself.
void MWCBakeyCakeMachinev2::WhenLoaded() {
    afterLoad = After(*this, AFTER_LOAD, &MWCBakeyCakeMachinev2::DoAfterLoad);
}

// Set-aside cakes whose slices a load brought all back go back to their own pool; the others wait on.
void MWCBakeyCakeMachinev2::DoAfterLoad() {
    // Returning true drops a cake from the list, false keeps it. It is dropped when its pool holds
    // exactly a whole cake's slices.
    std::erase_if(missingSlice, [](const Ref<MWDraggableObject>& cake) {
        if (!cake)
            return false;
        Ref<Core::MWClickSpawner> spawner = cake->Owner().GetInChildren<Core::MWClickSpawner>(true);
        if (!spawner || !spawner->poolTransform || spawner->poolTransform->ChildCount() != WHOLE_CAKE_SLICES)
            return false;
        // Undoes the SetActive(false) from SetSlicesBack, so the cake does not go back switched
        // off.
        cake->Owner().SetActive(true);
        cake->DestroyMe();
        return true;
    });
}

MW_STRUCT(MWCBakeyCakeMachinev2::BreadResults, breadResult, clickSpawner);
MW_STRUCT(MWCBakeyCakeMachinev2::BreadTypes, breadType, breadSpawnerAndSprite, currentBreadResultIndex);
// The step locks and missingSlice are listed, so a half-made choice and the cakes set aside are
// kept. The timers and targetSockTemp are not; StartUp looks the socket up again.
MW_COMPONENT(MWCBakeyCakeMachinev2, MWBehaviour, changeBread, changeBreadResults, finishedChangeBread,
             finishedChangeBreadResults, psInst, doorHandler, door, isOpen, openSound, closeSound, targetSock,
             currentBreadIndex, breadTypeSR, breadResultSR, breads, isPreparingFood, disableRightButton,
             disableLeftButton, hasAccepted, delay, puffInst, readySwitch, pouringClip, workingSound, sock,
             missingSlice);

} // namespace Mirrowen::Locations
