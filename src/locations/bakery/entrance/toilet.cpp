/*
 * Ties everything to the seat's socket: an object received lights the lamps and schedules the
 * sounds, and its removal puts the lamps out and cancels the scheduled call. For a doll there is
 * more: her hands are emptied and their colliders held in leftHand and rightHand. The holds are
 * let go when she goes out of view and taken again when she returns, through handlers added on
 * seating and removed on leaving.
 */
#include "locations/bakery/entrance/toilet.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCBakeryToilet::WhenStarted() {
    if (sock) {
        sock->OnReceivedObject.Add<&MWCBakeryToilet::Seated>(this);
        sock->OnRemovedObject.Add<&MWCBakeryToilet::Left>(this);
    }
    if (dhc)
        dhc->OnPointerDown.Add<&MWCBakeryToilet::LidTapped>(this);
    Lamps(false);
}

// The lid has no state of its own: open or shut is whether the seat's collider is enabled.
void MWCBakeryToilet::LidTapped() {
    if (!sock)
        return;
    if (Ref<Engine::BoxCollider2D> seat = sock->Get<Engine::BoxCollider2D>())
        seat->SetEnabled(!seat->Enabled());
}

void MWCBakeryToilet::Lamps(bool on) {
    if (redButton1)
        redButton1->SetEnabled(on);
    if (redButton2)
        redButton2->SetEnabled(on);
}

void MWCBakeryToilet::HandsOff(Extensions::MWECharacterController& doll) {
    // A missing hand or collider gives an empty hold, which also replaces an older one.
    auto shut = [](const Ref<MWSocket>& hand) -> Engine::Held {
        Ref<Engine::BoxCollider2D> box = hand ? hand->Get<Engine::BoxCollider2D>() : Ref<Engine::BoxCollider2D>();
        return box ? Hold(*box) : Engine::Held{};
    };
    leftHand = shut(doll.socketData.leftHand);
    rightHand = shut(doll.socketData.rightHand);
}

void MWCBakeryToilet::Seated(Ref<MWDraggableObject> object) {
    // Done for whatever is put on the seat; only the handling of the hands needs a doll.
    Lamps(true);
    if (Ref<Extensions::MWECharacterController> doll = object->Get<Extensions::MWECharacterController>()) {
        if (doll->socketData.leftHand)
            doll->socketData.leftHand->DiscardAll();
        if (doll->socketData.rightHand)
            doll->socketData.rightHand->DiscardAll();
        HandsOff(*doll);
        doll->OnBecameInvisible.Add<&MWCBakeryToilet::OffScreen>(this);
        doll->OnBecameVisible.Add<&MWCBakeryToilet::BackOnScreen>(this);
    }
    // The delay is drawn anew at each seating, and pending keeps the call so that Left can cancel
    // it.
    pending = After(*this, static_cast<float>(Engine::GameRandom().Range(2, 10)), &MWCBakeryToilet::PlaySounds);
}

void MWCBakeryToilet::PlaySounds() {
    PlayOnce(*this, sound, {.at = this});
    PlayOnce(*this, flushSound, {.delay = 3, .at = this});
}

void MWCBakeryToilet::Left(Ref<MWDraggableObject> object) {
    Lamps(false);
    pending.Cancel();
    if (Ref<Extensions::MWECharacterController> doll = object->Get<Extensions::MWECharacterController>()) {
        leftHand = {};
        rightHand = {};
        doll->OnBecameInvisible.Remove<&MWCBakeryToilet::OffScreen>(this);
        // Without this, coming into view later would hold her hands though she no longer sits
        // here.
        doll->OnBecameVisible.Remove<&MWCBakeryToilet::BackOnScreen>(this);
    }
}

// A doll parked in the shelf can take things again; back on the seat, she cannot.
void MWCBakeryToilet::OffScreen(Ref<MWBehaviour> sender) {
    if (sender && sender->Get<Extensions::MWECharacterController>()) {
        leftHand = {};
        rightHand = {};
    }
}

void MWCBakeryToilet::BackOnScreen(Ref<MWBehaviour> sender) {
    if (Ref<Extensions::MWECharacterController> doll =
            sender ? sender->Get<Extensions::MWECharacterController>() : nullptr)
        HandsOff(*doll);
}

MW_COMPONENT(MWCBakeryToilet, MWBehaviour, redButton1, redButton2, dhc, sock, sound, flushSound);

} // namespace Mirrowen::Locations
