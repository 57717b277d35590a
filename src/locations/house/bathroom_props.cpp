/*
 * A set of small bathroom behaviours that do not call one another: one scales an object on a tap,
 * one plays a sound on a tap, and the rest listen to a socket and shrink, sound, still, strip or
 * stack in answer. The listeners hook their handlers at start or creation, and those without a
 * socket hook nothing. Delayed calls go through Engine::Invoke by name, so they rely on the
 * operations registered at the end. The scaling keeps its progress in fields instead, so that a
 * tap in the middle can turn it back.
 */
#include "locations/house/bathroom_props.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/wearables/mwe_clothing.hpp"

namespace Mirrowen::Locations {


namespace {
// A null clip or an absent sound manager means silence, so callers pass their clip on untested.
void PlayAt(MWBehaviour& at, const Ref<Engine::AudioClip>& clip) {
    if (clip && Core::MWSoundManager::Instance)
        Core::MWSoundManager::Instance->Play(clip, 1, 0, false, true, &at.GetTransform());
}
float Now() {
    return static_cast<float>(Engine::Now().time);
}
} // namespace

// --- Grow and shrink on a tap.

void MWCHomeOnClickScale::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // The direction flips on every tap, whatever myPurpose is. With Increase or Decrease,
    // StartScale then refuses the taps that point the other way, so every second tap scales.
    increase = !increase;
    // Stopping a Run halfway leaves its endTime set, and StartScale takes that as the sign to turn
    // back.
    StopAllRoutines();
    Scale();
}

void MWCHomeOnClickScale::Scale() {
    Engine::StartRoutine(*this, StartScale(delay));
}

// Waits, then picks between a fresh scaling and turning back one that was cut short. Run sets
// endTime when it gets going and zeroes it when it finishes, so a value other than 0 means a Run
// that never reached its end.
Engine::Routine MWCHomeOnClickScale::StartScale(float seconds) {
    co_await Engine::Seconds(seconds);
    const float small = intervall.x, large = intervall.y;
    if (endTime != 0) {
        // A scaling was cut short: turn back from where it stands. A cut-short scaling long past counts as played
        // out, never as more than a whole one.
        lastTime = std::clamp(endTime - Now(), 0.f, duration);
        // This must come before the StartRoutine below, or the new Run would be stopped along with
        // the old one.
        StopAllRoutines();
        float target = 0;
        // A tap refused here leaves endTime as it is, so the next tap that fits comes through this
        // branch again and goes on from the scale the object has then.
        switch (myPurpose) {
        case purpose::Increase:
            if (!increase)
                co_return;
            target = large;
            break;
        case purpose::Decrease:
            if (increase)
                co_return;
            target = small;
            break;
        case purpose::Both:
            target = increase ? large : small;
            break;
        default:
            co_return;
        }
        // Starting from the present scale avoids a jump to one end of the interval. Without a
        // scalable the value does not matter, as Run gives up before using it.
        const Engine::Vec3 from = scalable ? scalable->GetTransform().LocalScale() : Engine::Vec3{1, 1, 1};
        Engine::StartRoutine(*this, Run(from, {target, target, target}));
        co_return;
    }
    StopAllRoutines();
    // For Decrease this is false whatever increase says; the test below then drops the taps on
    // which increase is true.
    const bool grow = myPurpose == purpose::Increase ? increase : myPurpose == purpose::Decrease ? false : increase;
    if ((myPurpose == purpose::Increase && !increase) || (myPurpose == purpose::Decrease && increase))
        co_return;
    if (myPurpose != purpose::Increase && myPurpose != purpose::Decrease && myPurpose != purpose::Both)
        co_return;
    // A fresh scaling runs between the two ends and ignores the present scale: with intervall
    // (0.2, 1), growing goes from 0.2 to 1 and shrinking from 1 to 0.2.
    const float from = grow ? small : large, to = grow ? large : small;
    Engine::StartRoutine(*this, Run({from, from, from}, {to, to, to}));
}

// Moves the scale in a straight line between the two values, one step a frame, for what lastTime
// leaves of duration. With no scalable there is nothing to work on, and the component destroys
// itself.
Engine::Routine MWCHomeOnClickScale::Run(Engine::Vec3 from, Engine::Vec3 to) {
    if (!scalable) {
        Engine::Destroy(*this);
        co_return;
    }
    co_await Engine::NextFrame();
    // lastTime is 0 for a fresh scaling, which gets the whole duration. After a cut it holds the
    // time that was still to go: with duration 2 and 0.5 seconds played it is 1.5, so the way back
    // takes 0.5 seconds as well.
    const float length = duration - lastTime;
    endTime = Now() + length;
    // An earlier shrink may have switched the object off, and growing it would then show nothing.
    if (!scalable->ActiveSelf())
        scalable->SetActive(true);
    Engine::Transform& t = scalable->GetTransform();
    while (Now() < endTime) {
        // k is the share of time still to go and falls from 1 towards 0. Growing from 0.2 to 1
        // over 2 seconds, after 0.5 seconds k is 0.75 and the scale is 1 - 0.8 * 0.75 = 0.4.
        const float k = length > 0 ? std::clamp((endTime - Now()) / length, 0.f, 1.f) : 0.f;
        t.SetLocalScale(to + (from - to) * k);
        co_await Engine::NextFrame();
    }
    // Shrunk to a tenth or less, the object is switched off altogether; the next Run switches it
    // on again.
    if (t.LocalScale().x <= 0.1f)
        scalable->SetActive(false);
    // Both go back to 0 together: endTime so that the next tap counts as fresh, lastTime so that
    // it gets the full duration.
    lastTime = 0;
    endTime = 0;
}

// --- A sound, and deaf while it plays.

void MWCHomeOnClickAudio::WhenStarted() {
    boxCollider = Get<Engine::BoxCollider2D>();
    // On from the start: a save taken while it was deaf must not leave it untappable for good.
    if (boxCollider)
        boxCollider->SetEnabled(true);
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomeOnClickAudio::HandleTap>(this);
}

void MWCHomeOnClickAudio::HandleTap(Ref<MWBehaviour>, Vec2) {
    PlayAt(*this, sound);
    if (boxCollider)
        boxCollider->SetEnabled(false);
    // The collider comes back through this delayed call, after 0 seconds if there is no sound.
    Engine::Invoke(*this, "EnableBoxCollider", sound ? sound->Length() : 0.f);
}

void MWCHomeOnClickAudio::EnableBoxCollider() {
    if (boxCollider)
        boxCollider->SetEnabled(true);
}

// --- Smaller while held.

void MWCHomeOnReceiveScale::WhenStarted() {
    // Without a socket this logs an error and hooks nothing, so no object is ever scaled.
    if (!Fill(socket)) {
        Engine::LogError("{} needs a socket on its object", Engine::Describe(this));
        return;
    }
    socket->OnReceivedObject.Add<&MWCHomeOnReceiveScale::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnReceiveScale::HandleRemoved>(this);
    socket->OnDiscardObject.Add<&MWCHomeOnReceiveScale::HandleRemoved>(this);
}

void MWCHomeOnReceiveScale::HandleReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (object)
        if (auto sprites = object->GetInChildren<Core::MWSprites>(true))
            sprites->SetScale({0.65f, 0.65f});
}

// The scale is set to a plain 1, not to a remembered value, so sprites that came in at another
// scale leave at 1.
void MWCHomeOnReceiveScale::HandleRemoved(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (object)
        if (auto sprites = object->GetInChildren<Core::MWSprites>(true))
            sprites->SetScale({1, 1});
}

// --- Sounds while occupied.

void MWCHomeReceiveSound::WhenStarted() {
    // The base class starts before the early return, so it is set up even where there is no socket
    // or no sound.
    MWInteractive::WhenStarted();
    if (!socket || sounds.empty())
        return;
    socket->OnReceivedObject.Add<&MWCHomeReceiveSound::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCHomeReceiveSound::HandleRemoved>(this);
    socket->OnDiscardObject.Add<&MWCHomeReceiveSound::HandleRemoved>(this);
}

// An active check keeps this arrival from starting a chain but does not end one begun earlier.
void MWCHomeReceiveSound::HandleReceived(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (!check || !check->ActiveSelf())
        StartSound();
}

void MWCHomeReceiveSound::HandleRemoved(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    EndSound();
}

void MWCHomeReceiveSound::StartSound() {
    // Each call adds a pending PlaySound of its own, found by this name, which must match the
    // operation registered below.
    Engine::Invoke(*this, "PlaySound", Engine::GameRandom().Range(delays.x, delays.y));
}

void MWCHomeReceiveSound::PlaySound() {
    // The list is tested again because this method can also be reached without WhenStarted's test;
    // an empty one ends the chain, as StartSound is not reached.
    if (sounds.empty())
        return;
    PlayAt(*this, sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))]);
    StartSound();
}

void MWCHomeReceiveSound::EndSound() {
    // Dropping the pending PlaySound is enough to end a chain, since that call is what would have
    // scheduled the next.
    Engine::CancelInvoke(*this);
}

// --- Held still while receiving.

void MWCHomeDisableOnReceiving::WhenStarted() {
    myClickable = Get<Core::MWClickableObject>();
    if (!mySocket)
        return;
    mySocket->OnBeforeReceivedObject.Add<&MWCHomeDisableOnReceiving::HandleBefore>(this);
    mySocket->OnReceivedObject.Add<&MWCHomeDisableOnReceiving::HandleReceived>(this);
}

// Writes the state outright and keeps no count, so a single true undoes any number of earlier
// falses. Without a clickable or a body it does nothing.
void MWCHomeDisableOnReceiving::Simulate(bool on) {
    if (myClickable)
        if (auto body = myClickable->RigidbodyClickable())
            body->SetSimulated(on);
}

void MWCHomeDisableOnReceiving::HandleBefore(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    Simulate(false);
    // An object destroyed before the socket has it would never bring HandleReceived, so its
    // destruction must switch the body on instead.
    if (object)
        object->OnDestroyEvent.Add<&MWCHomeDisableOnReceiving::HandleDestroyed>(this);
}

void MWCHomeDisableOnReceiving::HandleReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    Simulate(true);
    // From here on the object's end is no concern of this behaviour; a listener left behind would
    // switch the body on in the middle of a later arrival.
    if (object)
        object->OnDestroyEvent.Remove<&MWCHomeDisableOnReceiving::HandleDestroyed>(this);
}

void MWCHomeDisableOnReceiving::HandleDestroyed(Ref<MWBehaviour> sender) {
    Simulate(true);
    if (sender)
        sender->OnDestroyEvent.Remove<&MWCHomeDisableOnReceiving::HandleDestroyed>(this);
}

// --- Stripping sockets.

void MWCHomeDiscard::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWCHomeDiscard::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCHomeDiscard::HandleRemoved>(this);
    socket->OnDiscardObject.Add<&MWCHomeDiscard::HandleRemoved>(this);
    // The sockets are opened before a save, so their colliders are not written as shut, and
    // StripEveryone shuts them again afterwards. After a load it runs once more for whoever is in
    // the place.
    Core::MWSharingHooks::onBeforeSave.Add<&MWCHomeDiscard::GiveBack>(this);
    Core::MWSharingHooks::onAfterSave.Add<&MWCHomeDiscard::StripEveryone>(this);
    Core::MWSharingHooks::onAfterLoad.Add<&MWCHomeDiscard::StripEveryone>(this);
    // A doll placed here in the scene, or restored here from a save, arrived before anyone listened.
    StripEveryone();
}

void MWCHomeDiscard::HandleReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (object)
        Strip(*object);
}

// Works on the sockets below the object whose tag name is in the list. Each is emptied, has its
// collider switched off and is noted in draggableSockets, the record GiveBack opens them from.
void MWCHomeDiscard::Strip(MWDraggableObject& object) {
    for (auto& own : object.Owner().GetAllInChildren<Core::MWSocket>()) {
        const bool listed = std::any_of(sockets.begin(), sockets.end(),
                                        [&](const Core::SensitiveType& t) { return t.name == own->socketTag.name; });
        // Were the place's own socket not left out, a listed tag would make it discard its own
        // contents.
        if (!listed || own == socket)
            continue;
        own->DiscardAll();
        own->SetCollider(false);
        // StripEveryone can meet the same socket again, after a save for instance, so one already
        // noted is not added twice.
        if (std::find(draggableSockets.begin(), draggableSockets.end(), own) == draggableSockets.end())
            draggableSockets.push_back(own);
    }
}

void MWCHomeDiscard::StripEveryone() {
    if (!socket)
        return;
    // Walks a copy, so whatever the discards change in the socket cannot upset the loop.
    const std::vector<Ref<MWDraggableObject>> held = socket->DraggablesList();
    for (const Ref<MWDraggableObject>& d : held)
        if (d)
            Strip(*d);
}

void MWCHomeDiscard::HandleRemoved(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    GiveBack();
}

void MWCHomeDiscard::GiveBack() {
    // A noted socket may have been destroyed since with its doll, so null refs are skipped before
    // the record is cleared.
    for (auto& s : draggableSockets)
        if (s)
            s->SetCollider(true);
    draggableSockets.clear();
}

// --- The laundry basket.

void MWCHomeBasketBathRoom::WhenCreated() {
    MWResponse::WhenCreated();
    if (Ref<Core::MWSocket> socket = *this)
        socket->draggableIgnoreInterogations.Add<&MWCHomeBasketBathRoom::IgnoreDraggable>(this);
}

bool MWCHomeBasketBathRoom::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || !draggable->Get<Extensions::MWEClothing>();
}

void MWCHomeBasketBathRoom::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!object)
        return;
    draggableList.push_back(object);
    const Core::Rectangle bounds = Core::MWUtilities::CalculateBoundsFromRenderers(object->Owner(), nullptr, nullptr);
    // A bound that is not finite counts as height 0, which keeps infinities and NaN out of the
    // position. The list already holds the newcomer, so with h = 0.4 a second piece is set at 0.8.
    const float h = std::isfinite(bounds.y) ? bounds.y - WorldPositionY() : 0.f;
    object->SetLocalPosition({0, h * static_cast<float>(draggableList.size())});
    TopOnly();
}

void MWCHomeBasketBathRoom::OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
    MWResponse::OnRemovedObject(sender, object);
    std::erase(draggableList, object);
    // Pieces destroyed while in the basket leave null refs, which TopOnly would dereference; one
    // at the end would also keep the top place from a real piece.
    std::erase_if(draggableList, [](const Ref<MWDraggableObject>& d) { return !d; });
    TopOnly();
}

// Goes over the whole list each time, since an arrival must switch the former top off and a
// removal must switch the new one on. With three pieces, i + 1 == 3 holds for index 2 alone.
void MWCHomeBasketBathRoom::TopOnly() {
    for (std::size_t i = 0; i < draggableList.size(); ++i)
        if (auto physics = draggableList[i]->Physics())
            if (auto c = physics->DraggableCollider())
                c->SetEnabled(i + 1 == draggableList.size());
}

// Measured anew from the renderers at each call, with nothing stored. Null refs and bounds that
// are not finite add nothing, and an empty basket gives 0.
float MWCHomeBasketBathRoom::GetHeight() const {
    float sum = 0;
    for (const auto& d : draggableList)
        if (d) {
            const Core::Rectangle b = Core::MWUtilities::CalculateBoundsFromRenderers(d->Owner(), nullptr, nullptr);
            if (std::isfinite(b.y))
                sum += b.y - WorldPositionY();
        }
    return sum;
}

MW_ENUM(MWCHomeOnClickScale::purpose, Increase, Decrease, Both);
MW_REGISTER(MWCHomeOnClickScale, Core::MWInteractive) {
    MW_FIELDS(MWCHomeOnClickScale, scalable, intervall, delay, duration, myPurpose, lastTime, endTime, increase);
}
MW_REGISTER(MWCHomeOnClickAudio, MWBehaviour) {
    MW_FIELDS(MWCHomeOnClickAudio, sound);
    // Engine::Invoke in HandleTap asks for this very string, so the two must be changed together.
    type.Operation<&MWCHomeOnClickAudio::EnableBoxCollider>("EnableBoxCollider");
}
MW_COMPONENT(MWCHomeOnReceiveScale, MWBehaviour);
MW_REGISTER(MWCHomeReceiveSound, Core::MWInteractive) {
    MW_FIELDS(MWCHomeReceiveSound, socket, sounds, delays, check);
    type.Operation<&MWCHomeReceiveSound::PlaySound>("PlaySound");
}
MW_COMPONENT(MWCHomeDisableOnReceiving, MWBehaviour, mySocket);
MW_COMPONENT(MWCHomeDiscard, MWBehaviour, sockets);
MW_COMPONENT(MWCHomeBasketBathRoom, Core::MWResponse);

} // namespace Mirrowen::Locations
