/*
 * Carries whatever stands in the pod's socket to the chosen child of sprites. The arrows move
 * curr, and the button or an arriving doll calls Teleport, which runs Travel in the travel slot.
 * Travel holds the traveller's collider, plays the sparkle frames, then calls Arrive and
 * GoToDestinationRoom. Stopping the slot skips the rest of Travel, so Teleport and WhenSaving each
 * tidy up the flag, the frames and the hold themselves.
 */
#include "locations/museum/space_room/teleporter.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {

// Gives null for a thing without physics; the trip then runs without a hold.
Ref<Engine::Collider2D> SensingCollider(MWDraggableObject& thing) {
    if (Ref<Core::MWPhysics> physics = thing.Physics())
        return physics->DraggableCollider();
    return nullptr;
}

} // namespace

void MWCTeleporter::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCTeleporter::StartUp() {
    // The buttons are subscribed only after this wait, so taps before the end of the frame do
    // nothing.
    co_await Engine::EndOfFrame();
    if (RanimationSprites.IsAssigned() && RanimationSprites.Target())
        animationSprites = Ref<Engine::Transform>(&RanimationSprites.Target()->GetTransform());
    if (left)
        left->OnPointerDown.Add<&MWCTeleporter::Previous>(this);
    if (right)
        right->OnPointerDown.Add<&MWCTeleporter::Next>(this);
    if (teleporterClick)
        teleporterClick->OnPointerDown.Add<&MWCTeleporter::Teleport>(this);
    if (teleportSound && (ac = BorrowSound(*this, teleportSound, {.at = this})))
        ac->SetLockZToCamera(true);
    // A saved destination the screen no longer has is the first one; only the chosen one's picture shows.
    const int count = Destinations();
    if (curr < 0 || curr >= count)
        curr = 0;
    // Only the renderer is switched, not the child's object, because the arrival socket and the
    // way to the room sit below that same child.
    for (int i = 0; i < count; ++i)
        if (Ref<Engine::SpriteRenderer> picture = sprites->Child(i)->Owner().Get<Engine::SpriteRenderer>())
            picture->SetEnabled(i == curr);
    // A trip loaded as under way is finished here without sparkles: the traveller is moved and the
    // camera follows.
    if (animationIsPlaying) {
        HideFrames();
        if (spacePodInteriorSock && spacePodInteriorSock->FirstChild()) {
            Arrive();
            GoToDestinationRoom();
        }
        animationIsPlaying = false;
    }
    // Subscribed last, so nothing the socket reports before this point can start a trip.
    if (autoStart && spacePodInteriorSock)
        spacePodInteriorSock->OnReceivedObject.Add<&MWCTeleporter::CharacterReceived>(this);
}

int MWCTeleporter::Destinations() const {
    return sprites ? sprites->ChildCount() : 0;
}

Ref<Engine::Transform> MWCTeleporter::Destination() const {
    if (curr < 0 || curr >= Destinations())
        return nullptr;
    return Ref<Engine::Transform>(sprites->Child(curr));
}

void MWCTeleporter::ShowDestination(bool shown) {
    if (Ref<Engine::Transform> d = Destination())
        if (Ref<Engine::SpriteRenderer> picture = d->Owner().Get<Engine::SpriteRenderer>())
            picture->SetEnabled(shown);
}

void MWCTeleporter::Previous() {
    if (Destinations() == 0)
        return;
    // ShowDestination works on curr, so the old picture must go before curr changes.
    ShowDestination(false);
    // With three destinations, 0 goes back to 2.
    curr = curr - 1 < 0 ? Destinations() - 1 : curr - 1;
    ShowDestination(true);
}

void MWCTeleporter::Next() {
    if (Destinations() == 0)
        return;
    ShowDestination(false);
    curr = curr + 1 >= Destinations() ? 0 : curr + 1;
    ShowDestination(true);
}

void MWCTeleporter::Teleport() {
    if (!spacePodInteriorSock || !spacePodInteriorSock->FirstChild())
        return;
    if (animationIsPlaying) {
        // Travel will not reach its own ending now, so the flag, the hold and the frames are
        // cleared by hand below.
        travel.Stop();
        if (ac)
            ac->Stop();
        animationIsPlaying = false;
        traveller.Release();
        HideFrames();
        return;
    }
    if (animationSprites)
        animationSprites->Owner().SetActive(true);
    travel.Restart(this, Travel());
    if (ac)
        ac->Play();
}

// Only an object with a character controller sets off by itself; the button sends anything that
// stands in the pod.
void MWCTeleporter::CharacterReceived(Ref<MWDraggableObject> object) {
    if (object->Get<Extensions::MWECharacterController>())
        Teleport();
}

Routine MWCTeleporter::Travel() {
    animationIsPlaying = true;
    // With its collider held the traveller cannot be picked out of the pod during the trip.
    if (Ref<MWDraggableObject> t = spacePodInteriorSock->FirstChild())
        if (Ref<Engine::Collider2D> sensing = SensingCollider(*t))
            traveller = Hold(sensing);
    const int frames = animationSprites ? animationSprites->ChildCount() : 0;
    // Ten frames at 0.1 seconds make a trip of one second; with no frames the traveller arrives at
    // once.
    for (int i = 0; i < frames; ++i) {
        if (i > 0)
            ShowFrame(i - 1, false);
        ShowFrame(i, true);
        co_await Seconds(animSpeed);
    }
    if (frames > 0)
        ShowFrame(frames - 1, false);
    if (animationSprites)
        animationSprites->Owner().SetActive(false);
    // The destination is looked up only now, which is why the arrows still count during the
    // sparkles.
    Arrive();
    // Cleared before the room changes: should that lead to a save, WhenSaving finds no trip to
    // end.
    animationIsPlaying = false;
    GoToDestinationRoom();
}

void MWCTeleporter::Arrive() {
    Ref<MWDraggableObject> t = spacePodInteriorSock ? spacePodInteriorSock->FirstChild() : nullptr;
    if (!t) {
        traveller.Release();
        return;
    }
    // The pod is emptied first; t still refers to the traveller for the hand-over.
    spacePodInteriorSock->DiscardAll();
    // Needs a destination, a socket somewhere below it and a tag the traveller has for that
    // socket. If one is lacking, the traveller is simply left out of the pod.
    if (Ref<Engine::Transform> d = Destination())
        if (Ref<MWSocket> arrival = d->Owner().GetInChildren<MWSocket>(true))
            if (std::optional<Core::MWSocketTag> tag = t->ContainsSocketTag(arrival->socketTag))
                arrival->Receive(*t, *tag);
    traveller.Release();
}

void MWCTeleporter::GoToDestinationRoom() {
    if (Ref<Engine::Transform> d = Destination())
        if (Ref<Core::MWRoomNavigator> way = d->Owner().GetInChildren<Core::MWRoomNavigator>(true))
            way->ChangeRoom(true, false);
}

void MWCTeleporter::WhenSaving() {
    if (!animationIsPlaying)
        return;
    // Stopped before Arrive, so the routine cannot go on and deliver the traveller a second time.
    travel.Stop();
    HideFrames();
    Arrive();
    animationIsPlaying = false;
}

void MWCTeleporter::ShowFrame(int index, bool shown) {
    if (animationSprites && index >= 0 && index < animationSprites->ChildCount())
        animationSprites->Child(index)->Owner().SetActive(shown);
}

void MWCTeleporter::HideFrames() {
    if (animationSprites)
        for (int i = 0; i < animationSprites->ChildCount(); ++i)
            ShowFrame(i, false);
}

MW_COMPONENT(MWCTeleporter, MWBehaviour, spacePodInteriorSock, sprites, teleporterClick, left, right, animSpeed,
             RanimationSprites, teleportSound, autoStart, curr, animationIsPlaying);

} // namespace Mirrowen::Locations
