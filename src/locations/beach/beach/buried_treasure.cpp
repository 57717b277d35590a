/*
 * Moves sand between two piles, one stage for each drop of the shovel, and uncovers a chest when
 * the first pile is used up. Both piles report to one handler, which settles what the previous dig
 * left waiting, hides the shovel, starts the animation and moves the sand. The pictures change on
 * timers while the stage counter moves at once, so a new dig or a save must first bring the
 * pictures up to date. The chest can be reached only while the first pile is gone.
 */
#include "locations/beach/beach/buried_treasure.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/beach/beach/treasure_chest.hpp"

namespace Mirrowen::Locations {

namespace {
bool Assigned(const std::vector<Core::RGameObject>& pictures) {
    return std::all_of(pictures.begin(), pictures.end(), [](const Core::RGameObject& p) { return p.IsAssigned(); });
}
std::vector<Ref<Engine::SceneObject>> Targets(const std::vector<Core::RGameObject>& pictures) {
    std::vector<Ref<Engine::SceneObject>> targets;
    for (const Core::RGameObject& p : pictures)
        targets.emplace_back(static_cast<Engine::SceneObject*>(p));
    return targets;
}
void Show(const Ref<Engine::SceneObject>& picture, bool state) {
    if (picture)
        picture->SetActive(state);
}
} // namespace

void MWCBuriedTreasure::WhenStarted() {
    startUp.Restart(this, StartUp());
}

// Resolves the references one after another, waiting a frame whenever one is not there yet. The
// ready flag is set last, when all of them have been found.
Routine MWCBuriedTreasure::StartUp() {
    while (!rAnim.GetTarget<Engine::StateMachine>())
        co_await NextFrame();
    anim = rAnim.GetTarget<Engine::StateMachine>();
    while (!rTargetSandPile.GetTarget<MWSocket>())
        co_await NextFrame();
    targetSandPile = rTargetSandPile.GetTarget<MWSocket>();
    targetSandPile->OnDraggableDropOverMe.Add<&MWCBuriedTreasure::ShovelSand>(this);
    while (!Assigned(rTargetSprites))
        co_await NextFrame();
    targetSprites = Targets(rTargetSprites);
    while (!Assigned(rDestinationSprites))
        co_await NextFrame();
    destinationSprites = Targets(rDestinationSprites);
    while (!rDestinationSandPile.GetTarget<MWSocket>())
        co_await NextFrame();
    destinationSandPile = rDestinationSandPile.GetTarget<MWSocket>();
    destinationSandPile->OnDraggableDropOverMe.Add<&MWCBuriedTreasure::ShovelSand>(this);
    while (!rTreasureSocket.GetTarget<MWSocket>())
        co_await NextFrame();
    treasureSocket = rTreasureSocket.GetTarget<MWSocket>();
    while (!rShovelDefaultPosition.GetTarget<MWSocket>())
        co_await NextFrame();
    shovelDefaultPosition = rShovelDefaultPosition.GetTarget<MWSocket>();
    while (!rTreasureChest.GetTarget<Engine::Transform>())
        co_await NextFrame();
    treasureChest = rTreasureChest.GetTarget<Engine::Transform>();
    // Needs both the chest and its socket, so it comes after their waits: under an untouched pile
    // the chest is shut and cannot be touched.
    if (count == 0)
        EnableTreasureChest(false);
    ready = true;
}

// An index outside the list gives an empty reference, which Show and YSetSandVisibility ignore, so
// callers need not check the ends.
Ref<Engine::SceneObject> MWCBuriedTreasure::Stage(const std::vector<Ref<Engine::SceneObject>>& pictures, int i) {
    return i >= 0 && i < static_cast<int>(pictures.size()) ? pictures[i] : Ref<Engine::SceneObject>();
}

// Switches only the collider; the socket and its pictures stay as they are.
void MWCBuriedTreasure::EnablePile(MWSocket& pile, bool state) {
    if (Ref<Engine::Collider2D> collider = pile.Collider())
        collider->SetEnabled(state);
}

void MWCBuriedTreasure::ShovelSand(Ref<Core::MWBehaviour> sender, Ref<MWDraggableObject> shovel) {
    const Ref<MWSocket> pile = sender.As<MWSocket>();
    if (!pile || !shovel->HasSocketTag(pile->socketTag))
        return;
    // Must come before the new timers: it finishes the last dig's pictures, and it also cancels
    // shovelReturn, which would otherwise lose the return set just below.
    SettleSand();
    EnableDraggable(*shovel, false);
    shovelReturn = After(*this, DelayAfterAnimation, &MWCBuriedTreasure::ShovelBack);
    const bool left = pile == targetSandPile;
    if (anim)
        anim->SetState(left ? "left_treasure_chest_shovel" : "right_treasure_chest_shovel");
    MoveSand(*pile);
}

// After a dig, count is the next stage in the same direction. With STAGES at 3, three digs on the
// target pile go 0, 1, 2; the last reaches 3, opens the chest and sets count back to 2. Digging
// the other pile then runs 2, 1, 0, and on reaching -1 is set back to 0. The stage pictures of the
// two piles mirror each other: as one is hidden on the first, its counterpart appears on the
// second.
void MWCBuriedTreasure::MoveSand(MWSocket& pile) {
    PlayOnce(*this, diggingSound);
    const Ref<MWSocket> self(&pile);
    if (self == targetSandPile && count < STAGES) {
        // On a change of direction count is one stage behind for this side. After two digs on the
        // target pile it is 2, but the destination shows stage 1, so the other branch steps back
        // first. The done flags skip this at the ends, where count has already been put right.
        if (currentSocket && currentSocket == destinationSandPile && !doneRight)
            ++count;
        YSetSandVisibility(Stage(targetSprites, count), HIDE_AFTER, false);
        YSetSandVisibility(Stage(destinationSprites, count), SHOW_AFTER, true);
        if (count > 0)
            YSetSandVisibility(Stage(destinationSprites, count - 1), SHOW_AFTER, false);
        ++count;
        if (count < STAGES) {
            // The next, smaller heap is shown at once, before the old one is hidden, so the pile
            // does not blink out between them.
            Show(Stage(targetSprites, count), true);
            doneLeft = false;
        } else {
            // The pile is gone: the chest lies open to the sky.
            EnablePile(*targetSandPile, false);
            // Back to the last valid stage: the other branch runs only while count is below STAGES
            // and has to start from the full pile's picture.
            count = 2;
            doneLeft = true;
            EnableTreasureChest(true);
        }
        // The first load makes the destination a pile that can be dug; until then its collider may
        // be off.
        if (count == 1 && destinationSandPile)
            EnablePile(*destinationSandPile, true);
    } else if (self == destinationSandPile && count < STAGES) {
        if (currentSocket && currentSocket == targetSandPile && count != 0 && !doneLeft)
            --count;
        YSetSandVisibility(Stage(destinationSprites, count), HIDE_AFTER, false);
        YSetSandVisibility(Stage(targetSprites, count), SHOW_AFTER, true);
        if (count < STAGES - 1)
            YSetSandVisibility(Stage(targetSprites, count + 1), SHOW_AFTER, false);
        --count;
        // The destination is empty. It is closed to the shovel, and since this path returns early
        // it must record currentSocket itself.
        if (count < 0) {
            EnablePile(*destinationSandPile, false);
            count = 0;
            doneRight = true;
            currentSocket = self;
            return;
        }
        Show(Stage(destinationSprites, count), true);
        doneRight = false;
        // Sand lies over the chest again, so the target pile can be dug once more and the chest is
        // shut and closed to touch.
        if (count == 1) {
            if (targetSandPile)
                EnablePile(*targetSandPile, true);
            EnableTreasureChest(false);
        }
    }
    currentSocket = self;
}

// Queues a picture change that SettleSand can also carry out early. The timer finds its entry by
// index, so a finished entry only loses its picture and the list is cleared when none is waiting.
// Erasing entry 0 of three would leave the timer for index 2 outside the list, and its picture
// would never change.
void MWCBuriedTreasure::YSetSandVisibility(Ref<Engine::SceneObject> picture, float time, bool state) {
    if (!picture)
        return;
    PendingPicture& p = pending.emplace_back();
    p.picture = picture;
    p.state = state;
    const std::size_t index = pending.size() - 1;
    p.call = After(*this, time, [this, index] {
        if (index < pending.size()) {
            Show(pending[index].picture, pending[index].state);
            pending[index].picture = {};
        }
        if (std::none_of(pending.begin(), pending.end(), [](const PendingPicture& q) { return q.picture; }))
            pending.clear();
    });
}

// Carries out the waiting changes now, in the order they were queued, so a later change to the
// same picture wins. The shovel's return is cancelled but not carried out: the caller must arrange
// it, as ShovelSand does with a new timer and WhenSaving with ShovelBack.
void MWCBuriedTreasure::SettleSand() {
    for (PendingPicture& p : pending) {
        p.call.Cancel();
        Show(p.picture, p.state);
    }
    pending.clear();
    shovelReturn.Cancel();
}

// With false the shovel is remembered, taken from the finger, and put far away and unseen;
// kinematic, it does not fall from there. With true it goes home through the first of its tags
// that matches the home socket.
void MWCBuriedTreasure::EnableDraggable(MWDraggableObject& shovel, bool state) {
    if (!state) {
        shovelObject = Ref<MWDraggableObject>(&shovel);
        // Dropped before it is moved, or the drag could carry it back to the finger.
        if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
            cameras->DropDraggable(shovel);
        shovel.GetTransform().SetPosition({999, 999, 0});
        if (Ref<Engine::SpriteRenderer> sprite = shovel.GetInChildren<Engine::SpriteRenderer>(true))
            sprite->SetEnabled(false);
        if (Ref<Engine::Rigidbody2D> body = shovel.Get<Engine::Rigidbody2D>())
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        return;
    }
    if (shovelDefaultPosition)
        for (const Core::MWSocketTag& tag : shovel.socketTags)
            if (tag.socketTag.name == shovelDefaultPosition->socketTag.name) {
                // Straight into its place: from where it was hidden it would fly in across the whole room.
                shovelDefaultPosition->Receive(shovel, &tag, false, {}, true);
                if (Ref<Engine::SpriteRenderer> sprite = shovel.GetInChildren<Engine::SpriteRenderer>(true))
                    sprite->SetEnabled(true);
                shovelObject = {};
                return;
            }
}

void MWCBuriedTreasure::ShovelBack() {
    // Empty once the shovel is home, so a call after the timer has already run does nothing.
    if (shovelObject)
        EnableDraggable(*shovelObject, true);
}

void MWCBuriedTreasure::EnableTreasureChest(bool state) {
    // Only a chest still lying directly in its socket is touched; one that has been taken out
    // keeps its collider and its lid as they are.
    if (!treasureChest || !treasureSocket || treasureChest->Parent() != &treasureSocket->GetTransform())
        return;
    Ref<Engine::Collider2D> collider;
    // The collider used for dragging comes first; the chest's own is the fallback when there is no
    // physics component or it gives none.
    if (Ref<Core::MWPhysics> physics = treasureChest->Owner().Get<Core::MWPhysics>())
        collider = physics->DraggableCollider();
    if (!collider)
        collider = treasureChest->Owner().Get<Engine::Collider2D>();
    if (collider)
        collider->SetEnabled(state);
    if (!state)
        if (Ref<MWCTreasureChest> chest = treasureChest->Owner().Get<MWCTreasureChest>())
            chest->ForceCloseTreasureChest();
}

void MWCBuriedTreasure::WhenSaving() {
    // The room is saved as the sand was going to settle, with the shovel back in its place.
    SettleSand();
    // The timer that would have done this was cancelled by the call above, so the shovel has to be
    // brought back by hand.
    ShovelBack();
}

MW_REGISTER(MWCBuriedTreasure, Engine::Behaviour) {
    MW_FIELDS(MWCBuriedTreasure, rAnim, rTargetSandPile, rDestinationSandPile, rTreasureSocket, rShovelDefaultPosition,
              rTargetSprites, rDestinationSprites, rTreasureChest, diggingSound, count)
}

} // namespace Mirrowen::Locations
