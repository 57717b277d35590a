/*
 * Follows whoever sits in the socket and keeps them in `charInSocket`. HandleReceived and
 * HandleRemoved do the work of sitting down and leaving, while HandleAfterLoad picks up someone
 * already seated, after the start delay or a load. While a character is seated, its visibility
 * events and the save hooks put its shoes on and off through Shoes.
 */
#include "locations/spa/bathroom/massage_chair.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::CharacterBodyType;
using Extensions::MWECharacterController;

namespace {

void ShoesOf(const MWECharacterController& character, bool on) {
    if (const Ref<MWSocket>& shoes = character.socketData.shoes)
        shoes->Owner().SetActive(on);
}

} // namespace

void MWCSpaFootMassage::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCSpaFootMassage::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCSpaFootMassage::HandleRemoved>(this);
    // Gives null for a missing clip, so each controller is tested before use.
    const auto borrow = [this](const Ref<Engine::AudioClip>& clip, bool loop) {
        Ref<MWAudioController> c = clip ? BorrowSound(*this, clip, {.keep = true, .at = this}) : nullptr;
        if (c)
            c->SetLoop(loop);
        return c;
    };
    loopContr = borrow(onLoop, true);
    if (loopContr)
        loopContr->SetVolume(0.5f);
    switchOnContr = borrow(switchOnSound, false);
    switchOffContr = borrow(switchOffSound, false);
    afterStart_ = After(*this, afterStart, &MWCSpaFootMassage::HandleAfterLoad);
}

void MWCSpaFootMassage::Shoes(bool on) {
    if (charInSocket)
        ShoesOf(*charInSocket, on);
}

// Works on the present `charInSocket`, so it must be called with false before that is changed, or
// the old character would go on calling this chair. Removing both handlers first keeps one
// subscription each when it is called with true twice, as when HandleAfterLoad follows
// HandleReceived.
void MWCSpaFootMassage::Listen(bool on) {
    if (!charInSocket)
        return;
    charInSocket->OnBecameInvisible.Remove<&MWCSpaFootMassage::HandleInvisible>(this);
    charInSocket->OnBecameVisible.Remove<&MWCSpaFootMassage::HandleVisible>(this);
    if (on) {
        charInSocket->OnBecameInvisible.Add<&MWCSpaFootMassage::HandleInvisible>(this);
        charInSocket->OnBecameVisible.Add<&MWCSpaFootMassage::HandleVisible>(this);
    }
}

void MWCSpaFootMassage::Switch(bool on) {
    if (onButton)
        onButton->SetActive(on);
    if (offButton)
        offButton->SetActive(!on);
}

void MWCSpaFootMassage::SetHeights(float seatY, float socketY) {
    if (seat) {
        // A move still under way is stopped first; otherwise someone leaving within 0.3 s of
        // sitting down would have two moves pulling at the same height.
        Engine::Tween::Stop(*seat);
        Engine::Tween::Move(*seat, {0, seatY, 0}, moveTime).Axes(Engine::Axes::Y).Local().Ease(Engine::Ease::Linear);
    }
    Engine::Tween::Stop(socket->Owner());
    Engine::Tween::Move(socket->Owner(), {0, socketY, 0}, moveTime)
        .Axes(Engine::Axes::Y)
        .Local()
        .Ease(Engine::Ease::Linear);
}

void MWCSpaFootMassage::HandleReceived(Ref<MWDraggableObject> object) {
    Listen(false);
    // Null when the thing received is no character: shoes and heights are then left alone, but the
    // switch and the sounds below still go on.
    charInSocket = object->Get<MWECharacterController>();
    if (charInSocket) {
        ShoesOf(*charInSocket, false);
        switch (charInSocket->bodyType) {
        case CharacterBodyType::Teenager:
            SetHeights(seatPositions.y, socketPositions.y);
            break;
        case CharacterBodyType::Child:
        case CharacterBodyType::Baby:
            SetHeights(seatPositions.z, socketPositions.z);
            break;
        // No move is needed, because HandleRemoved sends both heights back to rest when a sitter
        // leaves.
        case CharacterBodyType::Adult:
            break;
        }
        Listen(true);
    }
    if (switchOnContr)
        switchOnContr->Play();
    if (loopContr)
        loopContr->Play();
    Switch(true);
}

void MWCSpaFootMassage::HandleRemoved(Ref<MWDraggableObject> object) {
    // Taken from the object that leaves, not from `charInSocket`, which may still be null if they
    // leave before HandleAfterLoad has found them.
    if (const Ref<MWECharacterController> character = object->Get<MWECharacterController>())
        ShoesOf(*character, true);
    SetHeights(seatPositions.x, socketPositions.x);
    Listen(false);
    charInSocket = nullptr;
    if (switchOffContr)
        switchOffContr->Play();
    if (loopContr)
        loopContr->Stop();
    Switch(false);
}

void MWCSpaFootMassage::HandleAfterLoad() {
    // A sitter already known is kept; otherwise the socket's first child is looked at. An empty
    // chair, or one holding something other than a character, ends here unchanged.
    if (!charInSocket)
        if (const Ref<MWDraggableObject> sitting = socket->FirstChild())
            charInSocket = sitting->Get<MWECharacterController>();
    if (!charInSocket)
        return;
    Listen(true);
    Switch(true);
    // The hum may be running already from HandleReceived, and is not started twice.
    if (loopContr && !loopContr->IsPlaying())
        loopContr->Play();
    Shoes(false);
}

MW_REGISTER(MWCSpaFootMassage, MWBehaviour) {
    MW_FIELDS(MWCSpaFootMassage, seat, seatPositions, socketPositions, onButton, offButton, switchOnSound,
              switchOffSound, onLoop, charInSocket)
    type.Operation<&MWCSpaFootMassage::HandleAfterLoad>("HandleAfterLoad");
}

} // namespace Mirrowen::Locations
