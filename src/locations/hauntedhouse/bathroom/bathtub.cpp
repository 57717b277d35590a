/*
 * Listening is chained: the tub's socket tells who sits in it, the right hand of that doll tells
 * which rod she holds, and a tap on that rod starts Cast. Cast lets the line down and asks the
 * spawner for a fish, whose spawn event leads to HandleFishSpawned and on to Reel. The holds on
 * doll and rod are taken in Cast and span both routines until Free drops them. Settle brings
 * either routine to its end at once, for a save or when the rod is lost.
 */
#include "locations/hauntedhouse/bathroom/bathtub.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
// The rod's pictures hold the line second and the hook third.
constexpr int LINE = 1, HOOK = 2;

// The hold lasts as long as the returned value is kept, so the caller has to store it. A missing
// thing, or one without physics, gives a hold on no collider.
Held HoldDragCollider(const MWBehaviour* thing) {
    const Ref<Core::MWPhysics> physics = thing ? thing->Get<Core::MWPhysics>() : nullptr;
    return Hold(physics ? physics->DraggableCollider() : Ref<Engine::Collider2D>());
}

bool HoldsACatch(const Engine::Transform& hook) {
    // Only draggable direct children count as a catch; anything else attached to the hook does not
    // stop the fishing.
    for (int i = 0; i < hook.ChildCount(); ++i)
        if (hook.Child(i)->Owner().Get<MWDraggableObject>())
            return true;
    return false;
}
} // namespace

bool MWCHauntedHouseFishingInBathtub::IsRod(const MWDraggableObject& thing) {
    if (thing.Owner().Name() != ROD_NAME)
        return false;
    const Ref<Core::MWShareItem> share = thing.Get<Core::MWShareItem>();
    // A thing with the right name but no share item is not accepted as a rod.
    return share && share->IsFromThisGame();
}

bool MWCHauntedHouseFishingInBathtub::Filled() const {
    // An alpha of exactly 0.5 still counts as not filled.
    return water && water->Alpha() > FILLED_ALPHA;
}

void MWCHauntedHouseFishingInBathtub::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCHauntedHouseFishingInBathtub::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCHauntedHouseFishingInBathtub::HandleRemoved>(this);
    if (fishSpawner)
        fishSpawner->OnDraggableSpawned.Add<&MWCHauntedHouseFishingInBathtub::HandleFishSpawned>(this);
    // A doll the tub held when the room was saved sits there again, her rod in her hand.
    if (const Ref<MWDraggableObject> seated = socket->FirstChild())
        HandleReceived(seated);
}

void MWCHauntedHouseFishingInBathtub::HandleReceived(Ref<MWDraggableObject> thing) {
    // The former hand must be left before hand is overwritten below, or its handlers would stay
    // attached with nothing left to remove them by.
    ListenToHand(false);
    Forget();
    charInTub = thing->Get<MWECharacterController>();
    if (!charInTub)
        return;
    hand = charInTub->socketData.rightHand;
    if (!hand)
        return;
    // A rod she already held when she sat down raises no event now, so it is looked for directly.
    if (const Ref<MWDraggableObject> held = hand->FirstChild(); held && IsRod(*held))
        Remember(*held);
    ListenToHand(true);
}

// The doll stays known as the last one in the tub; her hand and her rod no longer count.
void MWCHauntedHouseFishingInBathtub::HandleRemoved() {
    Forget();
    ListenToHand(false);
}

void MWCHauntedHouseFishingInBathtub::HandleHandReceived(Ref<MWDraggableObject> thing) {
    if (IsRod(*thing))
        Remember(*thing);
}

void MWCHauntedHouseFishingInBathtub::HandleHandRemoved() {
    Forget();
}

// A set hand marks what is being listened to. It must be set before listening starts, and stopping
// clears it, so stopping twice does nothing.
void MWCHauntedHouseFishingInBathtub::ListenToHand(bool listen) {
    if (!hand)
        return;
    if (listen) {
        hand->OnReceivedObject.Add<&MWCHauntedHouseFishingInBathtub::HandleHandReceived>(this);
        hand->OnRemovedObject.Add<&MWCHauntedHouseFishingInBathtub::HandleHandRemoved>(this);
        return;
    }
    hand->OnReceivedObject.Remove<&MWCHauntedHouseFishingInBathtub::HandleHandReceived>(this);
    hand->OnRemovedObject.Remove<&MWCHauntedHouseFishingInBathtub::HandleHandRemoved>(this);
    hand = nullptr;
}

void MWCHauntedHouseFishingInBathtub::Remember(MWDraggableObject& rod) {
    // Taking the same rod again would add a second tap handler and settle a cast under way.
    if (fishingRod.Get() == &rod)
        return;
    Forget();
    fishingRod = &rod;
    fishingRod->OnTapped.Add<&MWCHauntedHouseFishingInBathtub::HandleRodTapped>(this);
}

// A rod that leaves the hand while the line is out takes its line in and lets its fish go where it hangs.
void MWCHauntedHouseFishingInBathtub::Forget() {
    if (!fishingRod)
        return;
    // Has to come while fishingRod is still set, because the line and the hook are found through
    // it.
    Settle();
    fishingRod->OnTapped.Remove<&MWCHauntedHouseFishingInBathtub::HandleRodTapped>(this);
    fishingRod = nullptr;
}

// The pictures are children of the rod's first child. Asking for the hook, index 2, needs at least
// three of them; otherwise the result is empty, which callers must expect.
Ref<Engine::Transform> MWCHauntedHouseFishingInBathtub::RodPart(int index) const {
    if (!fishingRod || fishingRod->GetTransform().ChildCount() == 0)
        return {};
    Engine::Transform& pictures = *fishingRod->GetTransform().Child(0);
    return pictures.ChildCount() > index ? Ref<Engine::Transform>(pictures.Child(index)) : Ref<Engine::Transform>();
}

bool MWCHauntedHouseFishingInBathtub::FishLeft() const {
    return fishSpawner && fishSpawner->poolTransform && fishSpawner->poolTransform->ChildCount() > 0;
}

void MWCHauntedHouseFishingInBathtub::HandleRodTapped() {
    const Ref<Engine::Transform> hook = RodPart(HOOK);
    // Busy is tested because Restart would begin a running cast anew. A rod at exactly TUB_LEFT_X
    // still counts as outside the tub.
    if (Busy() || !Filled() || !fishingRod || !hook || HoldsACatch(*hook) ||
        fishingRod->WorldPositionX() <= TUB_LEFT_X || !FishLeft())
        return;
    cast.Restart(this, Cast());
}

void MWCHauntedHouseFishingInBathtub::SetLine(float scaleY) {
    if (const Ref<Engine::Transform> line = RodPart(LINE)) {
        const Vec3 s = line->LocalScale();
        line->SetLocalScale({s.x, scaleY, s.z});
    }
}

Routine MWCHauntedHouseFishingInBathtub::Cast() {
    dollHeld = HoldDragCollider(charInTub.Get());
    rodHeld = HoldDragCollider(fishingRod.Get());
    const Ref<Engine::Transform> line = RodPart(LINE);
    const float from = line ? line->LocalScale().y : 0;
    // The line grows from its present scale to 1: starting at 0.2, t = 0.5 gives 0.2 + 0.8 * 0.5 =
    // 0.6.
    co_await Over(LINE_TIME, [&](float t) { SetLine(from + (1 - from) * t); });
    // After a successful catch the holds stay on past the end of this routine, and Reel drops
    // them. FishLeft is asked before the spawner is used, as it also makes sure that there is one.
    co_await Seconds(BITE_TIME);
    // The last fish may have been taken from the pool meanwhile: no catch, and the doll is free.
    if (!FishLeft() || !fishSpawner->GenerateNewItem())
        Free();
}

void MWCHauntedHouseFishingInBathtub::HandleFishSpawned(Ref<MWDraggableObject> fish) {
    const Ref<Engine::Transform> hook = RodPart(HOOK);
    // With no rod or hook the fish stays where the spawner put it, and no reel starts.
    if (!fishingRod || !hook)
        return;
    fish->GetTransform().SetParent(hook.Get(), true);
    const Vec3 at = fish->GetTransform().LocalPosition();
    // Only x is set; Reel brings both x and y to the hook from here.
    fish->GetTransform().SetLocalPosition({CATCH_START_X, at.y, at.z});
    caught = fish;
    reel.Restart(this, Reel(fish));
}

Routine MWCHauntedHouseFishingInBathtub::Reel(Ref<MWDraggableObject> fish) {
    const Vec3 from = fish->GetTransform().LocalPosition();
    const Ref<Engine::Transform> line = RodPart(LINE);
    const float lineFrom = line ? line->LocalScale().y : 1;
    co_await Over(REEL_TIME, [&](float t) {
        // Line and fish move by the same t: at 0.5 a full line is at scale 0.5 and a fish that
        // started at x 0.35 is at 0.175. Its z is kept throughout.
        SetLine(lineFrom * (1 - t));
        // A fish taken off the hook on the way up is no longer moved, while the line still goes
        // in.
        if (fish && fish->GetTransform().Parent() == RodPart(HOOK).Get())
            fish->GetTransform().SetLocalPosition({from.x * (1 - t), from.y * (1 - t), from.z});
    });
    caught = nullptr;
    Free();
}

void MWCHauntedHouseFishingInBathtub::Free() {
    dollHeld = {};
    rodHeld = {};
}

// What is under way ends where it would: a cast with a fish left brings it up, the line is in, the fish hangs on the
// hook, and the doll and the rod can be picked up.
void MWCHauntedHouseFishingInBathtub::Settle() {
    // The fish is asked for at once, without the rest of the wait. If its spawn event arrives
    // during that call, HandleFishSpawned has started the reel, and the part below finishes that
    // too.
    if (cast.IsRunning()) {
        cast.Stop();
        if (!fishingRod || !FishLeft() || !fishSpawner->GenerateNewItem())
            Free();
    }
    if (!reel.IsRunning())
        return;
    reel.Stop();
    SetLine(0);
    const Ref<Engine::Transform> hook = RodPart(HOOK);
    // Puts the fish where Reel would have left it at t = 1, but only while it still hangs on this
    // hook.
    if (caught && hook && caught->GetTransform().Parent() == hook.Get()) {
        const Vec3 at = caught->GetTransform().LocalPosition();
        caught->GetTransform().SetLocalPosition({0, 0, at.z});
    }
    caught = nullptr;
    Free();
}

MW_COMPONENT(MWCHauntedHouseFishingInBathtub, MWBehaviour, fishSpawner, water);

} // namespace Mirrowen::Locations
