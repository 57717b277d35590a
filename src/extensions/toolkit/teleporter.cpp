/*
 * Moves a pod's passenger to the destination that curr points at. The arrows change curr through
 * Select, and the button starts YAnimate, which steps through the frames and ends in Arrive.
 * animationIsPlaying tells a second press to cancel instead, and the passenger's collider stays
 * off until arrival or cancelling.
 */
#include "extensions/toolkit/teleporter.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

void MWETeleporter::WhenStarted() {
    if (left)
        left->OnPointerDown.Add<&MWETeleporter::Left>(this);
    if (right)
        right->OnPointerDown.Add<&MWETeleporter::Right>(this);
    if (teleporterClick)
        teleporterClick->OnPointerDown.Add<&MWETeleporter::Teleport>(this);
    if (teleportSound) {
        ac = Core::BorrowSound(*this, teleportSound, {.at = this});
        if (ac)
            ac->SetLockZToCamera(true);
    }
    // A beaming under way when the room was saved ends at once.
    if (animationIsPlaying) {
        ShowFrames(false);
        Arrive();
    }
}

void MWETeleporter::Select(int index) {
    if (!sprites || sprites->ChildCount() == 0)
        return;
    // The old picture goes off before the new one comes on, so with a single destination, where
    // both are the same, it ends up shown.
    if (Ref<Engine::SpriteRenderer> r = sprites->Child(curr)->Owner().Get<Engine::SpriteRenderer>())
        r->SetEnabled(false);
    const int n = sprites->ChildCount();
    // In C++ the remainder keeps the sign, hence the added n: with 4 children, -1 gives -1, then
    // 3, and 4 wraps to 0.
    curr = ((index % n) + n) % n;
    if (Ref<Engine::SpriteRenderer> r = sprites->Child(curr)->Owner().Get<Engine::SpriteRenderer>())
        r->SetEnabled(true);
}

void MWETeleporter::Left(Engine::Vec2) {
    Select(curr - 1);
}

void MWETeleporter::Right(Engine::Vec2) {
    Select(curr + 1);
}

// Every frame is hidden in both cases, so a run that was cut short leaves none lit for the next;
// YAnimate lights them singly.
void MWETeleporter::ShowFrames(bool show) {
    if (!animationSprites)
        return;
    for (Engine::Transform* frame : animationSprites->Children())
        frame->Owner().SetActive(false);
    animationSprites->Owner().SetActive(show);
}

void MWETeleporter::SetTravellerTouchable(bool on) {
    if (!spacePodInteriorSock)
        return;
    if (Ref<Core::MWDraggableObject> traveller = spacePodInteriorSock->FirstChild())
        if (Ref<Core::MWPhysics> physics = traveller->Physics())
            if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(on);
}

void MWETeleporter::Teleport(Engine::Vec2) {
    if (!spacePodInteriorSock || spacePodInteriorSock->Count() == 0)
        return;
    // A stopped routine never reaches its own ending, so the flag, the collider and the frames are
    // put back here, without Arrive.
    if (animationIsPlaying) {
        animation.Stop();
        if (ac)
            ac->Stop();
        animationIsPlaying = false;
        SetTravellerTouchable(true);
        ShowFrames(false);
        return;
    }
    ShowFrames(true);
    animation.Restart(this, YAnimate());
    if (ac)
        ac->Play();
}

// Ten frames at 0.1 seconds take about a second; with no frames it arrives at once.
Engine::Routine MWETeleporter::YAnimate() {
    animationIsPlaying = true;
    SetTravellerTouchable(false);
    const int frames = animationSprites ? animationSprites->ChildCount() : 0;
    for (int i = 0; i < frames; ++i) {
        if (i > 0)
            animationSprites->Child(i - 1)->Owner().SetActive(false);
        animationSprites->Child(i)->Owner().SetActive(true);
        co_await Engine::Seconds(animSpeed);
    }
    ShowFrames(false);
    Arrive();
}

void MWETeleporter::Arrive() {
    // Cleared before the early return, so that a pod without destinations doesn't stay in the
    // playing state.
    animationIsPlaying = false;
    if (!spacePodInteriorSock || !sprites || sprites->ChildCount() == 0)
        return;
    Engine::SceneObject& destination = sprites->Child(curr)->Owner();
    // Fetched before DiscardAll, after which the pod can no longer name its passenger.
    Ref<Core::MWDraggableObject> traveller = spacePodInteriorSock->FirstChild();
    if (traveller) {
        spacePodInteriorSock->DiscardAll();
        if (Ref<Core::MWSocket> socket = destination.GetInChildren<Core::MWSocket>(true)) {
            if (std::optional<Core::MWSocketTag> tag = traveller->ContainsSocketTag(socket->socketTag))
                socket->Receive(*traveller, *tag);
        }
        // SetTravellerTouchable looks inside the pod, which the traveller has left by now, so the
        // collider is switched on directly.
        if (Ref<Core::MWPhysics> physics = traveller->Physics())
            if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(true);
    }
    // Stands outside the traveller test: the room changes even if the pod is empty by now.
    if (Ref<Core::MWRoomNavigator> navigator = destination.GetInChildren<Core::MWRoomNavigator>(true))
        navigator->ChangeRoom(true, false);
}

// animationIsPlaying is registered while the routine slot isn't, so WhenStarted has only the flag
// to go by when it finishes a beaming.
MW_COMPONENT(MWETeleporter, Core::MWBehaviour, spacePodInteriorSock, sprites, teleporterClick, animSpeed,
             animationSprites, left, right, curr, teleportSound, animationIsPlaying);

} // namespace Mirrowen::Extensions
