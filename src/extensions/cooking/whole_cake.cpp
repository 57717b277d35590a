/*
 * Makes a click spawner give one slice per held press by keeping its canSpawn false except around
 * a cut. YBind closes that gate and listens to the press; HandleHold starts one timed cut, and
 * YCut opens the gate and generates the slice. HandleUp and HandleSpawned see to it that the gate
 * closes again. When no items are left the cake is destroyed, and HandleCakeDestroy resets its
 * size, sorting and colliders for the next use.
 */
#include "extensions/cooking/whole_cake.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Custom {

Ref<MWClickSpawner> MWCCakePreventRespawn::SliceSpawner() const {
    return GetInChildren<MWClickSpawner>(true);
}

void MWCCakePreventRespawn::WhenStarted() {
    if (Ref<MWClickSpawner> spawner = SliceSpawner())
        spawner->OnDraggableSpawned.Add<&MWCCakePreventRespawn::HandleSpawned>(this);
    if (!cakeMwo)
        cakeMwo = Get<MWDraggableObject>();
    if (cakeMwo)
        cakeMwo->OnDestroyEvent.Add<&MWCCakePreventRespawn::HandleCakeDestroy>(this);
    Engine::StartRoutine(*this, YBind());
}

void MWCCakePreventRespawn::WhenEnabled() {
    // The first enabling is left to WhenStarted, which starts YBind itself; later ones bind again
    // from here.
    if (HasStarted())
        Engine::StartRoutine(*this, YBind());
}

// A tap on the slices no longer cuts: only a held press does.
Engine::Routine MWCCakePreventRespawn::YBind() {
    // Waiting for the end of the frame lets a canSpawn value set during start-up be overridden
    // below.
    co_await Engine::EndOfFrame();
    Ref<MWClickSpawner> spawner = SliceSpawner();
    if (!spawner)
        co_return;
    spawner->canSpawn = false;
    spawnerClickableObject = spawner->Get<Core::MWClickableObject>();
    if (!spawnerClickableObject)
        co_return;
    // YBind runs again at each later enabling, so the handlers are removed before they are added;
    // otherwise they could pile up and answer one event several times.
    spawnerClickableObject->OnPointerHold.Remove<&MWCCakePreventRespawn::HandleHold>(this);
    spawnerClickableObject->OnPointerUp.Remove<&MWCCakePreventRespawn::HandleUp>(this);
    spawnerClickableObject->OnPointerHold.Add<&MWCCakePreventRespawn::HandleHold>(this);
    spawnerClickableObject->OnPointerUp.Add<&MWCCakePreventRespawn::HandleUp>(this);
}

void MWCCakePreventRespawn::HandleHold(Ref<MWBehaviour> sender, Vec2 position) {
    // The position is stored even when a cut is already waiting, because YCut compares the latest
    // one with the start.
    globalMousePosition = position;
    if (pressed)
        return;
    auto* clickable = dynamic_cast<Core::MWClickableObject*>(sender.Get());
    if (!clickable)
        return;
    Ref<MWClickSpawner> spawner = clickable->Get<MWClickSpawner>();
    if (!spawner)
        return;
    pressed = true;
    generating.Restart(this, YCut(spawner, position));
}

Engine::Routine MWCCakePreventRespawn::YCut(Ref<MWClickSpawner> spawner, Vec2 start) {
    co_await Engine::Seconds(delayTime);
    // Just the distance at the end of the wait counts: from (2, 1) to (2.3, 1.3) is about 0.42 and
    // cuts, while (2.4, 1.4) is about 0.57 and does not. The spawner is tested again because it
    // may be gone after the wait.
    if ((globalMousePosition - start).Magnitude() > MaxWander || !spawner)
        co_return;
    spawner->canSpawn = true;
    spawner->GenerateNewItem();
}

void MWCCakePreventRespawn::HandleUp(Ref<MWBehaviour> sender, Vec2) {
    generating.Stop();
    pressed = false;
    if (auto* clickable = dynamic_cast<Core::MWClickableObject*>(sender.Get()))
        if (Ref<MWClickSpawner> spawner = clickable->Get<MWClickSpawner>())
            spawner->canSpawn = false;
}

// Closing the gate waits for the end of the frame, so that the spawn that raised the event can
// finish with canSpawn unchanged.
Engine::Routine MWCCakePreventRespawn::YNoSpawnAfterFrame(Ref<MWClickSpawner> spawner) {
    co_await Engine::EndOfFrame();
    if (spawner)
        spawner->canSpawn = false;
}

void MWCCakePreventRespawn::HandleSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> slice) {
    if (slice)
        slice->GetTransform().SetLocalScale({1, 1, 1});
    auto* spawner = dynamic_cast<MWClickSpawner*>(sender.Get());
    if (!spawner)
        return;
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, YNoSpawnAfterFrame(Ref<MWClickSpawner>(spawner)));
    // The test is for exactly zero, so a negative count does not take the cake away.
    if (spawner->itemsLeft != 0)
        return;
    if (Ref<Engine::BoxCollider2D> box = spawner->Get<Engine::BoxCollider2D>())
        box->SetEnabled(false);
    if (cakeMwo)
        cakeMwo->DestroyMe();
}

// Back in its pool the cake is whole-sized and touchable again, its slices too.
void MWCCakePreventRespawn::HandleCakeDestroy() {
    if (!cakeMwo)
        return;
    cakeMwo->GetTransform().SetLocalScale({1, 1, 1});
    if (Ref<Engine::SortingGroup> group = cakeMwo->Get<Engine::SortingGroup>())
        group->SetEnabled(true);
    if (Ref<Engine::BoxCollider2D> box = cakeMwo->Get<Engine::BoxCollider2D>())
        box->SetEnabled(true);
    if (Ref<MWClickSpawner> spawner = SliceSpawner())
        if (Ref<Engine::BoxCollider2D> box = spawner->Get<Engine::BoxCollider2D>())
            box->SetEnabled(true);
}

MW_COMPONENT(MWCCakePreventRespawn, Core::MWBehaviour, cakeMwo, spawnerClickableObject, delayTime, globalMousePosition);

} // namespace Mirrowen::Custom
