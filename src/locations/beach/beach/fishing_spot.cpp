/*
 * Runs the fishing as a loop of events, tweens and one timed routine. A doll in the seat leads to
 * her right hand, a rod there to its hook; each cast lowers the hook, waits, raises it with a
 * spawned catch, and begins again when the catch is taken off. ResetFishingRod breaks the loop and
 * forgets the rod, which lets StartFishing take up the same rod later. The fields for the rod,
 * line and hook are filled and cleared together, so the steps test them before use.
 */
#include "locations/beach/beach/fishing_spot.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/beach/beach/fishing_rod.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;
using Extensions::MWECharacterController;

void MWCBeachFishingSpot::WhenStarted() {
    spawner = Get<Core::MWClickSpawner>();
    socket = GetInChildren<MWSocket>(true);
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCBeachFishingSpot::HandleOnCharacterReceived>(this);
    socket->OnRemovedObject.Add<&MWCBeachFishingSpot::HandleOnCharacterRemoved>(this);
    // A doll the seat took in before the spot listened: a load brings her back seated.
    if (Ref<MWDraggableObject> seated = socket->FirstChild())
        HandleOnCharacterReceived(seated);
}

void MWCBeachFishingSpot::HandleOnCharacterReceived(Ref<MWDraggableObject> item) {
    Ref<MWECharacterController> doll = item->GetInChildren<MWECharacterController>(true);
    // A second notice of the same doll stops here; otherwise its listeners would be added twice.
    if (!doll || doll == character)
        return;
    character = doll;
    character->OnBecameInvisible.Add<&MWCBeachFishingSpot::CharacterBecameInvisible>(this);
    character->OnBecameVisible.Add<&MWCBeachFishingSpot::CharacterBecameVisible>(this);
    handSocket = character->socketData.rightHand;
    if (handSocket) {
        handSocket->OnReceivedObject.Add<&MWCBeachFishingSpot::HandleHandReceived>(this);
        handSocket->OnRemovedObject.Add<&MWCBeachFishingSpot::HandleHandRemoved>(this);
    }
    // The doll may sit down with the rod already in her hand, and the hand then has no new arrival
    // to report.
    StartFishing();
}

void MWCBeachFishingSpot::HandleOnCharacterRemoved() {
    // The reset comes first because it needs handSocket to tell whether the rod is still in the
    // hand.
    ResetFishingRod();
    fishingRod = nullptr;
    if (handSocket) {
        handSocket->OnReceivedObject.Remove<&MWCBeachFishingSpot::HandleHandReceived>(this);
        handSocket->OnRemovedObject.Remove<&MWCBeachFishingSpot::HandleHandRemoved>(this);
    }
    handSocket = nullptr;
    if (character) {
        character->OnBecameInvisible.Remove<&MWCBeachFishingSpot::CharacterBecameInvisible>(this);
        character->OnBecameVisible.Remove<&MWCBeachFishingSpot::CharacterBecameVisible>(this);
    }
    character = nullptr;
}

void MWCBeachFishingSpot::StartFishing() {
    if (!handSocket)
        return;
    Ref<MWDraggableObject> rod = FishingRod::In(*handSocket);
    if (!rod || rod == fishingRod)
        return; // no rod, or the one already fishing
    fishingRod = rod;
    SetupFishingRod(*rod);
    // A rod without a hook is forgotten again, so that a later call tries it afresh instead of
    // taking it for the one already fishing.
    if (!fishSocket) {
        fishingRod = nullptr;
        return;
    }
    RecalculateVisibilityWidth();
    GoFishing();
}

// Readies the rod and finds its line and hook. Failure shows only as an empty fishSocket, which
// StartFishing tests afterwards.
void MWCBeachFishingSpot::SetupFishingRod(MWDraggableObject& rod) {
    rod.GetTransform().SetLocalEulerAngles({0, 0, 0});
    fishingGo = nullptr;
    // The line is found by its place, as the second child of the pictures, so the order of those
    // children in the rod matters.
    if (Ref<MWSprites> sprites = rod.Sprites(); sprites && sprites->GetTransform().ChildCount() > 1)
        fishingGo = &sprites->GetTransform().Child(1)->Owner();
    if (!fishingGo) {
        Engine::Log(Engine::LogLevel::Error, "the fishing rod has no line below its pictures", this);
        return;
    }
    fishingGo->SetActive(true);
    fishingLine = fishingGo->GetInChildren<Engine::LineRenderer>(true);
    fishSocket = fishingGo->GetInChildren<MWSocket>(true);
    // The spawner is pointed at this rod's hook before CatchFish asks it for an item.
    if (spawner && fishSocket)
        spawner->spawnTarget = &fishSocket->GetTransform();
}

void MWCBeachFishingSpot::RecalculateVisibilityWidth() {
    if (character)
        FishingRod::FitPlaceMarker(*character, GetTransform().Position().z);
}

void MWCBeachFishingSpot::GoFishing() {
    if (!fishSocket)
        return;
    PlayOnce(*this, initiateSound);
    if (Engine::SceneObject* w = wave) {
        const Vec3 at = w->GetTransform().Position();
        // The wave follows the hook sideways only and keeps its own height and depth.
        w->GetTransform().SetPosition({fishSocket->GetTransform().Position().x, at.y, at.z});
        w->SetActive(true);
    }
    Engine::Transform& hook = fishSocket->GetTransform();
    const Vec3 from = hook.LocalPosition();
    // The drop is measured from where the hook hangs now: with depth 5 it goes from -0.3 to -5.3
    // on the first cast, and from -1 to -6 after a catch. WaitForFish runs when it ends.
    Tween::Move(hook, {from.x, from.y - depth, from.z}, actionTime)
        .Local()
        .Axes(Engine::Axes::Y)
        .Ease(Engine::Ease::Linear)
        .Name(DOWN)
        .OnUpdate(Owner(), "UpdateLine")
        .OnComplete(Owner(), "WaitForFish");
    OnFishingStart.Raise();
}

// Point 1 is the hook end of the line; a line with fewer than two points is left alone.
void MWCBeachFishingSpot::SetLineEnd(float y) {
    if (fishingLine && fishingLine->PositionCount() > 1)
        fishingLine->SetPosition(1, {0, y, 0});
}

void MWCBeachFishingSpot::UpdateLine() {
    if (fishSocket)
        SetLineEnd(fishSocket->GetTransform().LocalPosition().y);
}

// While the hook moves, UpdateLine keeps the line's end right on it; once it stops, the end is
// drawn 0.1 higher, so a hook at -5.3 gives a line down to -5.2.
void MWCBeachFishingSpot::FixLinePosition() {
    if (fishSocket)
        SetLineEnd(fishSocket->GetTransform().LocalPosition().y + LINE_ABOVE_HOOK);
}

void MWCBeachFishingSpot::WaitForFish() {
    // A cast that a reset left behind on a hook no longer in use ends here.
    if (!fishingRod || !fishSocket)
        return;
    bite.Restart(this, WaitingForFish());
}

Routine MWCBeachFishingSpot::WaitingForFish() {
    FixLinePosition();
    co_await Seconds(waitTime);
    CatchFish();
}

void MWCBeachFishingSpot::CatchFish() {
    if (!fishSocket)
        return;
    // Both listeners are in place before the spawner runs, so that a catch put on the hook at once
    // is still turned and hung. Each takes itself off when it fires and is added again for the
    // next catch.
    fishSocket->OnReceivedObject.Add<&MWCBeachFishingSpot::HandleOnReceivedFishSocket>(this);
    fishSocket->OnRemovedObject.Add<&MWCBeachFishingSpot::HandleOnRemoveFishSocket>(this);
    if (spawner)
        spawner->GenerateNewItem();
    // Fitted after the spawner has run, so that the new catch counts in the marker's width.
    RecalculateVisibilityWidth();
    PlayOnce(*this, reelSound);
    Engine::Transform& hook = fishSocket->GetTransform();
    const Vec3 from = hook.LocalPosition();
    // Unlike the drop, the way up ends at a fixed height, -1, however deep the hook went.
    Tween::Move(hook, {from.x, HOOK_UP_Y, from.z}, actionTime)
        .Local()
        .Axes(Engine::Axes::Y)
        .Ease(Engine::Ease::Linear)
        .Name(UP)
        .OnUpdate(Owner(), "UpdateLine")
        .OnComplete(Owner(), "FixLinePosition");
}

void MWCBeachFishingSpot::HandleOnReceivedFishSocket(Ref<MWDraggableObject> item) {
    if (fishSocket)
        fishSocket->OnReceivedObject.Remove<&MWCBeachFishingSpot::HandleOnReceivedFishSocket>(this);
    // The turn comes before the measuring, because the catch is hung by its height as turned: one
    // 0.8 high is lowered by 0.4. A height that is not finite counts as 0 and leaves it where it
    // is.
    item->RotateAround(item->WorldPosition(), -90);
    const Core::Rectangle bounds = Core::MWUtilities::CalculateBoundsFromRenderers(
        item->Owner(), nullptr, [](Engine::SpriteRenderer&) { return false; });
    const float h = std::isfinite(bounds.height) ? bounds.height : 0;
    const Vec3 at = item->GetTransform().LocalPosition();
    item->GetTransform().SetLocalPosition({at.x, at.y - h / 2, 0});
}

void MWCBeachFishingSpot::HandleOnRemoveFishSocket(Ref<MWDraggableObject> item) {
    if (fishSocket)
        fishSocket->OnRemovedObject.Remove<&MWCBeachFishingSpot::HandleOnRemoveFishSocket>(this);
    // Only things tagged as fish leap; any other catch stays with whoever took it. The next cast
    // begins in both cases.
    if (item->Owner().CompareTag("fish"))
        Engine::StartRoutine(*this, AnimateFishJump(item));
    GoFishing();
}

// Waits for the end of the frame, so that the take-off is over before the fish is pulled from the
// finger. The fish may be gone by then, hence the test.
Routine MWCBeachFishingSpot::AnimateFishJump(Ref<MWDraggableObject> fish) {
    co_await Engine::EndOfFrame();
    if (!fish)
        co_return;
    Ref<Core::MWPhysics> physics = fish->Physics();
    // The drag collider goes off before the drop, and the push comes last, when the finger has let
    // go.
    if (physics)
        if (Ref<Engine::Collider2D> trigger = physics->DraggableCollider())
            trigger->SetEnabled(false);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->DropDraggable(*fish);
    if (physics)
        if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
            body->AddForce(LEAP, Engine::ForceMode2D::Impulse);
}

void MWCBeachFishingSpot::DetachHook() {
    if (!fishSocket)
        return;
    fishSocket->OnReceivedObject.Remove<&MWCBeachFishingSpot::HandleOnReceivedFishSocket>(this);
    fishSocket->OnRemovedObject.Remove<&MWCBeachFishingSpot::HandleOnRemoveFishSocket>(this);
}

// Either tween may be the one running, so both names are stopped.
void MWCBeachFishingSpot::StopCast() {
    if (fishSocket) {
        Tween::Stop(fishSocket->GetTransform(), UP);
        Tween::Stop(fishSocket->GetTransform(), DOWN);
    }
}

// Ends the fishing and puts the rod to rest. With no rod in use it only stops tweens and routines.
// The routines are stopped before the hook is emptied, so a leap that starts during the emptying
// is not cut off with them.
void MWCBeachFishingSpot::ResetFishingRod() {
    StopCast();
    StopAllRoutines();
    if (!fishingRod)
        return;
    // A rod that has already left the hand keeps the angle it has there.
    if (handSocket && fishingRod->GetTransform().Parent() == &handSocket->GetTransform())
        fishingRod->GetTransform().SetLocalEulerAngles({0, 0, REST_ANGLE});
    if (fishSocket) {
        // A catch leaves by the take-off path: a fish leaps, and a new cast begins, which is stopped at once.
        fishSocket->DiscardAll();
        StopCast();
        Engine::Transform& hook = fishSocket->GetTransform();
        const Vec3 at = hook.LocalPosition();
        hook.SetLocalPosition({at.x, HOOK_REST_Y, at.z});
        // The listeners come off only after the hook is emptied, since the catch leaves through
        // one of them.
        DetachHook();
        // The resting line ends at -0.2, the same 0.1 above the hook's -0.3 that FixLinePosition
        // keeps.
        if (fishingLine && fishingLine->PositionCount() > 1)
            fishingLine->SetPosition(1, {at.x, LINE_REST_Y, at.z});
    }
    if (Engine::SceneObject* w = wave)
        w->SetActive(false);
    if (fishingGo)
        fishingGo->SetActive(false);
    fishingRod = nullptr;
    fishingGo = nullptr;
    fishSocket = nullptr;
    fishingLine = nullptr;
}

// Takes the catch off the hook and destroys it. Emptying the hook fires the take-off listener,
// which starts a leap and a new cast; the leap waits for the end of the frame and gives up on a
// fish that is gone, and the cast is stopped by the ResetFishingRod that both callers run next.
void MWCBeachFishingSpot::ReturnCatch() {
    if (fishSocket)
        if (Ref<MWDraggableObject> catchOnHook = fishSocket->FirstChild()) {
            // The catch is held in a reference first, because the hook no longer leads to it once
            // emptied.
            fishSocket->DiscardAll();
            catchOnHook->DestroyMe();
        }
}

void MWCBeachFishingSpot::CharacterBecameInvisible() {
    ReturnCatch();
    ResetFishingRod();
}

void MWCBeachFishingSpot::CharacterBecameVisible() {
    // The reset cleared fishingRod when the doll went out of view, so a rod still in her hand
    // counts as new and is cast again.
    if (character)
        StartFishing();
}

// A catch on the hook goes home rather than leap: a fish in the air at a save would be stored where it hung, never
// to land in the sea, and beyond a finger's reach.
void MWCBeachFishingSpot::HandleOnBeforeSave() {
    if (!fishingRod)
        return;
    ReturnCatch();
    ResetFishingRod();
}

MW_REGISTER(MWCBeachFishingSpot, MWBehaviour) {
    MW_FIELDS(MWCBeachFishingSpot, initiateSound, reelSound, wave, depth, actionTime, waitTime);
    type.Event<&MWCBeachFishingSpot::OnFishingStart>("OnFishingStart");
    // The tweens of GoFishing and CatchFish call these by name; a name changed here and not there
    // would break the chain from cast to wait to line.
    type.Operation<&MWCBeachFishingSpot::UpdateLine>("UpdateLine");
    type.Operation<&MWCBeachFishingSpot::FixLinePosition>("FixLinePosition");
    type.Operation<&MWCBeachFishingSpot::WaitForFish>("WaitForFish");
}

} // namespace Mirrowen::Locations
