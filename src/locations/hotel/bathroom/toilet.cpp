/*
 * Runs the toilet's lid, seat, bowl and flush. One routine slot moves the lid and another repeats
 * the sound while someone sits, so a new lid movement replaces the old one without touching the
 * sound. The lid's position decides whether the seat and the bowl have their colliders on, and the
 * sockets' events drive sitting, flushing and the brush.
 */
#include "locations/hotel/bathroom/toilet.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr int HeldOrder = 32001; // a held thing's order among held things
}

void MWCToilet::WhenStarted() {
    lid.Restart(this, YStart());
}

Routine MWCToilet::YStart() {
    // Waits up to ten frames for the flush button's animator, then goes on without it.
    for (int i = 0; i < 10 && !rbutton; ++i)
        co_await Engine::EndOfFrame();
    anim = rbutton;
    if (toiletSocket)
        toiletSocket->OnBeforeReceivedObject.Add<&MWCToilet::HandleRecieve>(this);
    if (sitSocket) {
        sitSocket->OnBeforeReceivedObject.Add<&MWCToilet::HandleSit>(this);
        sitSocket->OnRemovedObject.Add<&MWCToilet::HandleRemove>(this);
        sitSocket->OnDraggableHoldOverMe.Add<&MWCToilet::HandleHold>(this);
        sitSocket->OnDraggableExitOverMe.Add<&MWCToilet::HandleExit>(this);
    }
    if (seatButton)
        seatButton->OnPointerUp.Add<&MWCToilet::HandleSeatClick>(this);
    if (button)
        button->OnPointerUp.Add<&MWCToilet::PlayFlush>(this);
    // The start plays a whole lid movement to reach the stored state. It runs in the lid slot, so
    // Moving is true from the start on.
    co_await YSetSeat(!isClosed);
}

void MWCToilet::HandleSeatClick() {
    // The old value of isClosed is the new target: a closed lid is told to open. It must be read
    // before the next line flips it.
    lid.Restart(this, YSetSeat(isClosed));
    isClosed = !isClosed;
}

// Numbers outside the list are ignored; YSetSeat relies on this at its first step, where there is
// no earlier frame to hide.
void MWCToilet::ShowFrame(int k, bool shown) {
    if (k >= 0 && k < static_cast<int>(seat.size()) && seat[static_cast<std::size_t>(k)])
        seat[static_cast<std::size_t>(k)]->SetActive(shown);
}

Routine MWCToilet::YSetSeat(bool open) {
    if (seatButton)
        seatButton->SetCollider(false);
    PlayOnce(*this, open ? downSound : upSound, {.at = this});
    // Up runs the frames from the last to the first, down from the first to the last.
    const int n = static_cast<int>(seat.size());
    // With three frames, opening shows 2, 1, 0 and closing shows 0, 1, 2, each step hiding the
    // frame before it.
    for (int c = 0; c < n; ++c) {
        co_await Seconds(FrameTime);
        const int k = open ? n - 1 - c : c;
        ShowFrame(k, true);
        ShowFrame(open ? k + 1 : k - 1, false);
    }
    if (open) {
        if (sitSocket)
            sitSocket->SetColliders(true);
        if (toiletSocket)
            toiletSocket->SetColliders(true);
    } else {
        // The seat's colliders go off a frame before the sitter is let go, so the seat is already
        // closed when she drops.
        if (sitSocket)
            sitSocket->SetColliders(false);
        co_await Engine::EndOfFrame();
        if (sitSocket)
            if (const Ref<MWDraggableObject> sitter = sitSocket->FirstChild()) {
                sitSocket->Remove(*sitter);
                sitter->SetCurrentSocketParent(nullptr);
                sitter->BeginDrop();
                if (const Ref<Extensions::MWECharacterController> character =
                        sitter->Get<Extensions::MWECharacterController>())
                    character->ChangeToStanding();
            }
        if (toiletSocket)
            toiletSocket->SetColliders(false);
    }
    co_await Seconds(FrameTime);
    if (seatButton)
        seatButton->SetCollider(true);
}

void MWCToilet::HandleSit() {
    if (seatButton)
        seatButton->SetColliders(false);
    sitting.Restart(this, YSitting(Engine::GameRandom().Range(3, 7)));
}

// The first wait is handed in, and the later interval is drawn once per sitting. With 5 and 3 the
// sound comes after 5, 8 and 11 seconds. The loop has no end of its own; HandleRemove stops it.
Routine MWCToilet::YSitting(int first) {
    const int every = Engine::GameRandom().Range(3, 7);
    co_await Seconds(static_cast<float>(first));
    while (true) {
        PlaySound();
        co_await Seconds(static_cast<float>(every));
    }
}

void MWCToilet::PlaySound() {
    PlayOnce(*this, sound, {.at = this});
}

void MWCToilet::HandleRemove() {
    sitting.Stop();
    if (seatButton)
        seatButton->SetColliders(true);
    PlayFlush();
}

void MWCToilet::PlayFlush() {
    PlayOnce(*this, flushSound, {.at = this});
    if (anim)
        anim->Play("flush");
}

void MWCToilet::HandleRecieve(Ref<MWDraggableObject> draggable) {
    // A thing in the bowl is drawn by the seat's order, not the bowl's: with the seat at 10 it
    // gets 8.
    if (sitSocket)
        draggable->UpdateSorting(sitSocket->SortingOrder() - 2, Core::SpriteLayer::S_INTERACTIVE);
}

void MWCToilet::HandleHold(Ref<MWDraggableObject> draggable, Vec2) {
    if (draggable->Owner().Name().find(BrushName) == std::string::npos)
        return;
    // Needs no check of sitSocket, since this handler is bound to that socket alone.
    draggable->GetTransform().SetParent(sitSocket->GetTransform().Parent(), true);
    draggable->UpdateSorting(sitSocket->SortingOrder() - sortingOffset, Core::SpriteLayer::S_INTERACTIVE);
    const Vec3 at = draggable->GetTransform().Position();
    // Sideways the brush is fixed to the seat, and only its height follows the hand. With limits 1
    // and 2, a height of 2.6 becomes 2. minY must not be above maxY, or the clamp is undefined.
    draggable->GetTransform().SetPosition({sitSocket->WorldPositionX(), std::clamp(at.y, minY, maxY), at.z});
}

void MWCToilet::HandleExit(Ref<MWDraggableObject> draggable, Vec2) {
    if (draggable->Owner().Name().find(BrushName) == std::string::npos)
        return;
    // Undoes what HandleHold did, so the brush moves freely again and is sorted as a held thing.
    draggable->GetTransform().SetParent(nullptr, true);
    draggable->UpdateSorting(HeldOrder, Core::SpriteLayer::S_DRAGGABLE);
}

MW_REGISTER(MWCToilet, MWBehaviour) {
    using F = MWCToilet;
    MW_FIELDS(MWCToilet, rbutton, seat, upSound, downSound, flushSound, sound, toiletSocket, sitSocket, button,
              seatButton, minY, maxY, sortingOffset, isClosed);
    type.Operation<&F::PlaySound>("PlaySound");
    type.Operation<&F::PlayFlush>("PlayFlush");
}

} // namespace Mirrowen::Locations
