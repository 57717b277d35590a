/*
 * Runs the fishing of a figure seated in a socket. Receiving the figure leads to its right hand,
 * and a rod there to the line, hook and catch place. From then on it goes round: GoFishing lowers
 * the hook, a wait ends in CatchFish, which spawns a fish and reels in, and taking the fish casts
 * again. ResetFishingRod breaks the round and clears the rod's references, which the other steps
 * test before they act.
 */
#include "locations/beach/beach/fisherman.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/beach/beach/fishing_rod.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;
using Extensions::MWECharacterController;

namespace {

// Places in the rod's child order: the line is the third child of the sprites and the hook the
// second child of the line, so reordering them in the scene breaks the lookup.
constexpr int LINE_CHILD = 2, HOOK_CHILD = 1;

} // namespace

void MWCBeachFishermanManager::WhenStarted() {
    spawner = Get<Core::MWClickSpawner>();
    fishermanSocket = GetInChildren<MWSocket>(true);
    if (!fishermanSocket)
        return;
    fishermanSocket->OnReceivedObject.Add<&MWCBeachFishermanManager::HandleOnCharacterReceived>(this);
    fishermanSocket->OnRemovedObject.Add<&MWCBeachFishermanManager::HandleOnCharacterRemoved>(this);
    // The figure the scene or a load seats on the spot before the manager listened.
    if (Ref<MWDraggableObject> seated = fishermanSocket->FirstChild())
        HandleOnCharacterReceived(seated);
}

void MWCBeachFishermanManager::HandleOnCharacterReceived(Ref<MWDraggableObject> item) {
    Ref<MWECharacterController> figure = item->GetInChildren<MWECharacterController>(true);
    // The same figure reported again is ignored, or its handlers would be added twice.
    if (!figure || figure == character)
        return;
    character = figure;
    GetHandSocket();
    character->OnBecameVisible.Add<&MWCBeachFishermanManager::CharacterBecameVisible>(this);
    character->OnBecameInvisible.Add<&MWCBeachFishermanManager::CharacterBecameInvisible>(this);
}

void MWCBeachFishermanManager::GetHandSocket() {
    if (!character)
        return;
    handSocket = character->socketData.rightHand;
    if (!handSocket)
        return;
    // A rod already in the hand was received before this listened, so it is taken up directly.
    if (Ref<MWDraggableObject> held = handSocket->FirstChild())
        GetFishingRod(held);
    // Removed first so that a repeated call leaves a single handler.
    handSocket->OnReceivedObject.Remove<&MWCBeachFishermanManager::GetFishingRod>(this);
    handSocket->OnReceivedObject.Add<&MWCBeachFishermanManager::GetFishingRod>(this);
}

Ref<Engine::SceneObject> MWCBeachFishermanManager::LineObject() const {
    if (!fishingPole)
        return {};
    Ref<MWSprites> sprites = fishingPole->Sprites();
    if (!sprites || sprites->GetTransform().ChildCount() <= LINE_CHILD)
        return {};
    return &sprites->GetTransform().Child(LINE_CHILD)->Owner();
}

void MWCBeachFishermanManager::GetFishingRod(Ref<MWDraggableObject> draggable) {
    // A rod is known by a part of its name. The one already in use is skipped, as a second pass
    // could take a lowered hook's position for the default.
    if (draggable->Owner().Name().find(FishingRod::NAME_PART) == std::string::npos || draggable == fishingPole)
        return;
    fishingPole = draggable;
    Ref<Engine::SceneObject> line = LineObject();
    Ref<MWSprites> sprites = fishingPole->Sprites();
    fishSocket = sprites ? sprites->GetInChildren<MWSocket>(true) : Ref<MWSocket>();
    // All these parts are needed; clearing both references again keeps GoFishing and CatchFish
    // from acting on half a rod.
    if (!line || !fishSocket || line->GetTransform().ChildCount() <= HOOK_CHILD) {
        Engine::Log(Engine::LogLevel::Warning, "a fishing rod without its line, hook or catch place", draggable.Get());
        fishingPole = nullptr;
        fishSocket = nullptr;
        return;
    }
    line->SetActive(true);
    if (spawner)
        spawner->spawnTarget = &fishSocket->GetTransform();
    fishingPole->GetTransform().SetLocalEulerAngles({0, 0, 0});
    fishingLine = line->GetInChildren<Engine::LineRenderer>(true);
    fishingHook = &line->GetTransform().Child(HOOK_CHILD)->Owner();
    // Read before this rod's first cast: GoFishing measures its depth from here and
    // ResetFishingRod puts the hook back here.
    fishingHookDefaultPosition = fishingHook->GetTransform().LocalPosition();
    fishSocket->GetTransform().SetPosition(fishingHook->GetTransform().Position());
    fishingPole->OnPointerDown.Add<&MWCBeachFishermanManager::ResetFishingRod>(this);
}

void MWCBeachFishermanManager::GoFishing() {
    if (!fishingPole || !fishingHook)
        return;
    PlayOnce(*this, goSound);
    Engine::Transform& hook = fishingHook->GetTransform();
    const Vec3 from = hook.LocalPosition();
    // The goal counts from the default place, not the present one: with a default y of 1 and a
    // depth of 3 the hook ends at -2, also when a new cast starts half reeled in.
    Tween::Move(hook, {from.x, fishingHookDefaultPosition.y - depth, from.z}, time)
        .Local()
        .Axes(Engine::Axes::Y)
        .Ease(Engine::Ease::Linear)
        .Name(TWEEN)
        .OnUpdate(Owner(), "UpdateLine")
        .OnComplete(Owner(), "WaitForFish");
}

void MWCBeachFishermanManager::UpdateLine() {
    if (!fishingHook)
        return;
    const Vec3 hook = fishingHook->GetTransform().LocalPosition();
    if (fishingLine && fishingLine->PositionCount() > 1)
        fishingLine->SetPosition(1, {0, hook.y - LINE_BELOW_HOOK, hook.z});
    // Keeps the catch place on the hook, so that a fish in it rides along.
    if (fishSocket)
        fishSocket->GetTransform().SetPosition(fishingHook->GetTransform().Position());
}

Routine MWCBeachFishermanManager::WaitingForFish() {
    co_await Seconds(waitTime);
    CatchFish();
}

void MWCBeachFishermanManager::CatchFish() {
    if (!fishSocket || !fishingHook)
        return;
    // Added before the spawn, so that the new fish's arrival in the socket is heard.
    fishSocket->OnReceivedObject.Add<&MWCBeachFishermanManager::HandleOnReceivedFishSocket>(this);
    fishSocket->OnRemovedObject.Add<&MWCBeachFishermanManager::HandleOnRemoveFishSocket>(this);
    if (spawner)
        spawner->GenerateNewItem();
    PlayOnce(*this, reelSound);
    Engine::Transform& hook = fishingHook->GetTransform();
    const Vec3 from = hook.LocalPosition();
    // Counts from where the hook is, so it rises by REEL_UP and not back to the default place. No
    // step is chained to its end; the round goes on when the fish is taken.
    Tween::Move(hook, {from.x, from.y + REEL_UP, from.z}, time)
        .Local()
        .Axes(Engine::Axes::Y)
        .Ease(Engine::Ease::Linear)
        .Name(TWEEN)
        .OnUpdate(Owner(), "UpdateLine");
}

void MWCBeachFishermanManager::HandleOnReceivedFishSocket(Ref<MWDraggableObject> fish) {
    // Heard once per catch, so a fish put back by hand is not turned again.
    if (fishSocket)
        fishSocket->OnReceivedObject.Remove<&MWCBeachFishermanManager::HandleOnReceivedFishSocket>(this);
    fish->RotateAround(fish->WorldPosition(), -90);
}

void MWCBeachFishermanManager::HandleOnRemoveFishSocket() {
    if (fishSocket)
        fishSocket->OnRemovedObject.Remove<&MWCBeachFishermanManager::HandleOnRemoveFishSocket>(this);
    GoFishing();
}

void MWCBeachFishermanManager::ResetFishingRod() {
    if (fishingPole) {
        fishingPole->OnPointerDown.Remove<&MWCBeachFishermanManager::ResetFishingRod>(this);
        if (fishingHook) {
            Tween::Stop(fishingHook->GetTransform(), TWEEN);
            fishingHook->GetTransform().SetLocalPosition(fishingHookDefaultPosition);
        }
        if (fishSocket) {
            if (fishingHook)
                fishSocket->GetTransform().SetPosition(fishingHook->GetTransform().Position());
            // A fish dropped by the reset was not taken by the child: it casts nothing.
            fishSocket->OnReceivedObject.Remove<&MWCBeachFishermanManager::HandleOnReceivedFishSocket>(this);
            fishSocket->OnRemovedObject.Remove<&MWCBeachFishermanManager::HandleOnRemoveFishSocket>(this);
            fishSocket->DiscardAll();
        }
        // The rest angle is for a rod that still has a parent; a loose one keeps its rotation.
        if (fishingPole->GetTransform().Parent())
            fishingPole->GetTransform().SetLocalEulerAngles({0, 0, REST_ANGLE});
        // LineObject goes through fishingPole, so this has to come before the references are
        // cleared.
        if (Ref<Engine::SceneObject> line = LineObject())
            line->SetActive(false);
        fishSocket = nullptr;
        fishingPole = nullptr;
        fishingHook = nullptr;
        fishingLine = nullptr;
    }
    StopAllRoutines();
}

void MWCBeachFishermanManager::CharacterBecameInvisible() {
    if (fishSocket)
        if (Ref<MWDraggableObject> fish = fishSocket->FirstChild()) {
            // Removed before the discard, which would otherwise count as the fish being taken and
            // start a cast.
            fishSocket->OnRemovedObject.Remove<&MWCBeachFishermanManager::HandleOnRemoveFishSocket>(this);
            fishSocket->DiscardAll();
            fish->DestroyMe();
        }
    ResetFishingRod();
}

void MWCBeachFishermanManager::HandleOnCharacterRemoved() {
    if (fishingPole)
        ResetFishingRod();
    // Unsubscribes while handSocket and character still point to the figure that leaves.
    if (handSocket)
        handSocket->OnReceivedObject.Remove<&MWCBeachFishermanManager::GetFishingRod>(this);
    if (character) {
        character->OnBecameVisible.Remove<&MWCBeachFishermanManager::CharacterBecameVisible>(this);
        character->OnBecameInvisible.Remove<&MWCBeachFishermanManager::CharacterBecameInvisible>(this);
    }
    character = nullptr;
    fishingPole = nullptr;
    handSocket = nullptr;
    // The target belongs to the rod that was in use, so the spawner must not keep it.
    if (spawner)
        spawner->spawnTarget = nullptr;
}

MW_REGISTER(MWCBeachFishermanManager, MWBehaviour) {
    MW_FIELDS(MWCBeachFishermanManager, depth, time, waitTime, goSound, reelSound);
    type.Operation<&MWCBeachFishermanManager::GoFishing>("GoFishing");
    // The tweens call UpdateLine and WaitForFish by these strings, so a rename has to change both
    // places.
    type.Operation<&MWCBeachFishermanManager::UpdateLine>("UpdateLine");
    type.Operation<&MWCBeachFishermanManager::WaitForFish>("WaitForFish");
}

} // namespace Mirrowen::Locations
