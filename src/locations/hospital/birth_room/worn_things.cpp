/*
 * Acts on what a character wears while it sits in this object's socket. One component lifts the
 * chosen things far above their places and brings them down again, the other throws them off and
 * makes the body sockets refuse new ones. Both deal at start with a character who is already
 * there, subscribe to the socket for later ones, and undo their hooks on the body sockets in
 * RemoveEvent. The flags that choose the sockets must stay the same between hooking and unhooking,
 * since ChosenSockets is worked out afresh each time.
 */
#include "locations/hospital/birth_room/worn_things.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
// Lifted things stand this far above their socket; half of it tells lifted from not.
constexpr float lift = 100, liftedAbove = 50;
} // namespace

// Pairs each flag with its body socket and keeps the pairs that are switched on. Sockets the
// character lacks are dropped, so callers can use the result without null checks.
std::vector<Ref<MWSocket>> MWCBodySocketChoice::ChosenSockets(const MWECharacterController& character) const {
    const auto& s = character.socketData;
    const std::pair<bool, Ref<MWSocket>> table[] = {
        {leftHand, s.leftHand},  {rightHand, s.rightHand}, {leftGlove, s.gloveLeft}, {rightGlove, s.gloveRight},
        {accessory, s.accesory}, {mask, s.mask},           {glasses, s.glasses},     {hat, s.hat}};
    std::vector<Ref<MWSocket>> chosen;
    for (const auto& [on, body] : table)
        if (on && body)
            chosen.push_back(body);
    return chosen;
}

// Looks only on the thing itself, so an ordinary object in the socket gives nothing and is ignored
// by the callers.
Ref<MWECharacterController> MWCBodySocketChoice::CharacterOf(const Ref<MWDraggableObject>& draggable) {
    return draggable ? draggable->Get<MWECharacterController>() : Ref<MWECharacterController>{};
}

// ---- Hiding.

void MWCHideSocket::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    if (const Ref<MWDraggableObject> first = socket->FirstChild())
        HideAll(first);
    socket->OnBeforeReceivedObject.Add<&MWCHideSocket::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCHideSocket::HandleRemove>(this);
}

void MWCHideSocket::HideAll(Ref<MWDraggableObject> draggable) {
    const Ref<MWECharacterController> character = CharacterOf(draggable);
    if (!character)
        return;
    added = true;
    character->OnBecameVisible.Add<&MWCHideSocket::HandleVisible>(this);
    character->OnBecameInvisible.Add<&MWCHideSocket::HandleInvisible>(this);
    // Listening to the body sockets catches things put on after the character arrived; without it
    // they would stay in sight.
    for (const Ref<MWSocket>& body : ChosenSockets(*character))
        body->OnReceivedObject.Add<&MWCHideSocket::HandleDraggable>(this);
    SetVisible(!character->IsInMenu(), character);
}

// Despite the name, true lifts the things out of sight and false brings them back. Height itself
// records the state: 0.3 becomes 100.3, a second call with true finds it above 50 and leaves it,
// and false returns it to 0.3. Repeated calls are therefore harmless.
void MWCHideSocket::SetVisible(bool hide, Ref<MWECharacterController> character) {
    if (!character && socket)
        character = CharacterOf(socket->FirstChild());
    if (!character)
        return;
    for (const Ref<MWSocket>& body : ChosenSockets(*character)) {
        const Ref<MWDraggableObject> item = body->FirstChild();
        if (!item)
            continue;
        Engine::Transform& t = item->GetTransform();
        Vec3 p = t.LocalPosition();
        if (hide && p.y < liftedAbove)
            p.y += lift;
        else if (!hide && p.y > liftedAbove)
            p.y -= lift;
        else
            continue;
        t.SetLocalPosition(p);
    }
}

void MWCHideSocket::HandleDraggable(Ref<MWBehaviour> sender) {
    if (!sender)
        return;
    // The sender is part of the body, so the character is found by searching upwards from it.
    if (const Ref<MWECharacterController> character = sender->GetInParent<MWECharacterController>(true))
        SetVisible(!character->IsInMenu(), character);
}

void MWCHideSocket::Later(bool hide) {
    waiting.Restart(this, AfterTwoFrames(hide));
}

// The character is looked up only after the wait, so if it has left the socket by then nothing is
// moved.
Routine MWCHideSocket::AfterTwoFrames(bool hide) {
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    SetVisible(hide, {});
}

void MWCHideSocket::RemoveEvent(Ref<MWDraggableObject> draggable) {
    // A delayed change still waiting could lift things again after they have been brought down, so
    // it is stopped first.
    waiting.Stop();
    const Ref<MWECharacterController> character = CharacterOf(draggable);
    if (!character)
        return;
    SetVisible(false, character);
    for (const Ref<MWSocket>& body : ChosenSockets(*character))
        body->OnReceivedObject.Remove<&MWCHideSocket::HandleDraggable>(this);
    character->OnBecameVisible.Remove<&MWCHideSocket::HandleVisible>(this);
    character->OnBecameInvisible.Remove<&MWCHideSocket::HandleInvisible>(this);
}

// Works out afresh whether the things should be lifted, which puts them back up after a save or
// load had them in their places.
void MWCHideSocket::HideFirst() {
    if (!socket)
        return;
    if (const Ref<MWECharacterController> character = CharacterOf(socket->FirstChild()))
        SetVisible(!character->IsInMenu(), character);
}

void MWCHideSocket::WhenSaving() {
    // A save writes the things where they belong.
    waiting.Stop();
    SetVisible(false, {});
}

void MWCHideSocket::WhenLoading() {
    waiting.Stop();
    HideFirst();
}

void MWCHideSocket::WhenDestroyed() {
    waiting.Stop();
    // A character still in the socket outlives this component, so its things come down and its
    // handlers are removed before the base class finishes.
    if (socket)
        if (const Ref<MWDraggableObject> first = socket->FirstChild())
            RemoveEvent(first);
    MWCBodySocketChoice::WhenDestroyed();
}

// ---- Dropping.

void MWCDiscardSockets::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    if (const Ref<MWDraggableObject> first = socket->FirstChild())
        Discard(first);
    socket->OnBeforeReceivedObject.Add<&MWCDiscardSockets::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCDiscardSockets::HandleRemove>(this);
}

void MWCDiscardSockets::Discard(Ref<MWDraggableObject> draggable) {
    const Ref<MWECharacterController> character = CharacterOf(draggable);
    if (!character)
        return;
    added = true;
    for (const Ref<MWSocket>& body : ChosenSockets(*character)) {
        // What is worn now goes first; the handler then turns away whatever is offered afterwards,
        // for as long as it stays added.
        body->DiscardAll();
        body->draggableIgnoreInterogations.Add<&MWCDiscardSockets::IgnoreAll>(this);
    }
}

bool MWCDiscardSockets::IgnoreAll(Ref<MWDraggableObject>, Vec2) {
    return true;
}

// Lifts the refusal only. What was discarded does not come back.
void MWCDiscardSockets::RemoveEvent(Ref<MWDraggableObject> draggable) {
    const Ref<MWECharacterController> character = CharacterOf(draggable);
    if (!character)
        return;
    for (const Ref<MWSocket>& body : ChosenSockets(*character))
        body->draggableIgnoreInterogations.Remove<&MWCDiscardSockets::IgnoreAll>(this);
}

void MWCDiscardSockets::WhenDestroyed() {
    if (socket)
        if (const Ref<MWDraggableObject> first = socket->FirstChild())
            RemoveEvent(first);
    MWCBodySocketChoice::WhenDestroyed();
}

// The choice itself is no component of its own: each companion carries the flags as its settings.
MW_COMPONENT(MWCHideSocket, MWInteractive, leftHand, rightHand, leftGlove, rightGlove, accessory, mask, glasses, hat);
MW_COMPONENT(MWCDiscardSockets, MWInteractive, leftHand, rightHand, leftGlove, rightGlove, accessory, mask, glasses,
             hat);

} // namespace Mirrowen::Locations
