/*
 * Gives phones, walkie-talkies, newspapers, binoculars, birds and balloons their reactions to
 * touch and sockets. Where the kind of socket matters, Named compares tag names and the handler
 * switches a look, a sound or a pose. Several handlers work in pairs that must stay in step: a
 * phone's volume with isNotMuted, a newspaper's tucked look with the character's closed hands.
 * Delayed steps are requested by name through Invoke, and those names are registered at the end.
 */
#include "extensions/phones/phones.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

namespace {
// Only the names count; two tags that differ in other settings, such as their clips, still match.
bool Named(const MWSocket& s, const Core::MWSocketTag& tag) {
    return s.socketTag.name == tag.socketTag.name;
}
} // namespace

// --- Phone.

Ref<Engine::SpriteRenderer> MWEPhone::Picture() const {
    return GetInChildren<Engine::SpriteRenderer>(true);
}

void MWEPhone::WhenStarted() {
    Engine::StartRoutine(*this, Begin());
}

// The ringing loop runs silently from the start; holding the phone to an ear only turns it up.
Engine::Routine MWEPhone::Begin() {
    // Remembers the untilted rotation, which an old phone returns to on exit and on release
    // outside a socket.
    if (const Ref<Engine::SpriteRenderer> p = Picture())
        defaultRot = p->GetTransform().LocalEulerAngles();
    // Without a phoneSound, ac stays empty, which is why the handlers test it before changing the
    // volume.
    if (phoneSound) {
        ac = BorrowSound(*this, phoneSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
            ac->SetVolume(0);
            ac->Play();
        }
    }
    co_await Engine::NextFrame();
}

void MWEPhone::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Only a modern phone has a separate held picture; without atMousePosition the current one
    // stays.
    if (type == PhoneTypes::ModernPhone && atMousePosition)
        if (const Ref<Engine::SpriteRenderer> p = Picture())
            p->SetSprite(atMousePosition);
}

void MWEPhone::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !Named(*socket, sock))
        return;
    // Runs once per stay over the socket. Without the flag each further hold call would call Play
    // again.
    if (phoneSound && !isNotMuted && ac) {
        ac->SetVolume(1);
        ac->Play();
        isNotMuted = true;
    }
    const Ref<Engine::SpriteRenderer> p = Picture();
    // Only the sign matters below: phone at 1 and socket at 4 give -3, so the phone counts as
    // being on the left.
    const float dx = WorldPositionX() - socket->WorldPositionX();
    switch (type) {
    case PhoneTypes::WallmountedPhone: {
        // With dx -3 and no flipIt the phone is mirrored to x scale -1; with flipIt it keeps 1.
        // This scales the phone itself, whereas the other two types change only the picture.
        const bool mirror = flipIt ? dx > 0 : dx <= 0;
        GetTransform().SetLocalScale({mirror ? -1.f : 1.f, 1, 1});
        break;
    }
    case PhoneTypes::OldPhone:
        if (p)
            p->GetTransform().SetLocalEulerAngles({0, 0, dx > 0 ? -rotatePos : rotatePos});
        break;
    case PhoneTypes::ModernPhone:
        // The x and z scales are fixed at -1 and the side decides only y: 1 on the right, -1 on
        // the left or level with the socket.
        if (p)
            p->GetTransform().SetLocalScale({-1, dx > 0 ? 1.f : -1.f, -1});
        break;
    }
}

void MWEPhone::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Leaving some other socket must not mute or straighten the phone, so only the listening place
    // counts.
    if (!socket || !Named(*socket, sock))
        return;
    if (phoneSound && ac) {
        ac->SetVolume(0);
        // Cleared together with the volume, so that the next hold turns the sound up again.
        isNotMuted = false;
    }
    if (type == PhoneTypes::OldPhone)
        if (const Ref<Engine::SpriteRenderer> p = Picture())
            p->GetTransform().SetLocalEulerAngles(defaultRot);
}

void MWEPhone::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // The cradle brings back the put-down picture even though the phone now has a parent socket, a
    // case OnPointerUp leaves alone.
    if (socket && Named(*socket, phonePlaceSocket) && type == PhoneTypes::ModernPhone && inPlace)
        if (const Ref<Engine::SpriteRenderer> p = Picture())
            p->SetSprite(inPlace);
}

void MWEPhone::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Letting go mutes the loop wherever the phone ends up, while the loop itself is not stopped.
    if (ac)
        ac->SetVolume(0);
    isNotMuted = false;
    const Ref<Engine::SpriteRenderer> p = Picture();
    if (!GetInParent<MWSocket>(true) && p) {
        if (type == PhoneTypes::ModernPhone && inPlace)
            p->SetSprite(inPlace);
        if (type == PhoneTypes::OldPhone)
            p->GetTransform().SetLocalEulerAngles(defaultRot);
    }
    // Applies in or out of a socket, unlike the picture and rotation above.
    if (p)
        p->GetTransform().SetLocalScale({1, 1, 1});
}

// --- Walkie-talkie.

bool MWEWalkieTalkie::IsHand(const MWSocket& s) const {
    return Named(s, leftHand) || Named(s, rightHand);
}

void MWEWalkieTalkie::WhenStarted() {
    cooldown = false;
}

void MWEWalkieTalkie::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    // The switch-on sound is for hands only, but the light below comes on in whatever socket
    // receives the set.
    if (IsHand(*socket))
        PlayOnce(*this, onSound);
    if (onSprite)
        onSprite->SetEnabled(true);
}

void MWEWalkieTalkie::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (onSprite)
        onSprite->SetEnabled(false);
    if (socket && IsHand(*socket))
        PlayOnce(*this, offSound);
    // Forgets the last character, so a later hover has to find one again before a voice is heard.
    character = {};
}

void MWEWalkieTalkie::OnOverHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering> hover) {
    // Hovers during the cooldown are dropped, not queued.
    if (cooldown || !hover)
        return;
    // Set before the character is looked up, so a hover that finds nobody uses up the cooldown as
    // well.
    cooldown = true;
    Engine::Invoke(*this, "Cooldown", 1);
    tempDraggable = hover;
    // A hover point without a character above it leaves the earlier one in place, and that one's
    // voice is then used.
    if (const Ref<MWECharacterController> c = hover->GetInParent<MWECharacterController>(true))
        character = c;
    if (!character)
        return;
    const bool male = character->gender == CharacterGender::Male;
    // Every gender other than Male takes femaleSounds.
    const std::vector<Ref<Engine::AudioClip>>& voices = male ? maleSounds : femaleSounds;
    // One of the first two voices, among those there are.
    const int count = std::min<int>(2, static_cast<int>(voices.size()));
    Ref<Core::MWAudioController> said;
    // Five voices give a count of 2, one gives 1. With none, nothing is played and said stays
    // empty.
    if (count > 0)
        said = PlayOnce(*this, voices[static_cast<std::size_t>(Engine::GameRandom().Range(0, count))]);
    // At most one of the two is set after a hover: the one not spoken is cleared, so a sound from
    // an earlier hover does not linger there.
    maleSound = male ? said : nullptr;
    femaleSound = male ? nullptr : said;
}

// --- Newspaper.

bool MWENewspaper::IsHand(const MWSocket& s) const {
    return Named(s, inHandRightSock) || Named(s, inHandLeftSock);
}

void MWENewspaper::Show(const Ref<Engine::SceneObject>& look) {
    // The passed look must be one of these three to be shown; a null one hides them all.
    for (const Ref<Engine::SceneObject>& o : {lying, inHand, inAccessories})
        if (o)
            o->SetActive(o == look);
    Fit();
}

void MWENewspaper::Fit() {
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWPhysics> physics = d->Physics()) {
            // Both colliders are refreshed because a change of look can change the paper's size
            // and outline.
            physics->UpdateDragCollider(true, true);
            physics->UpdateSupportCollider();
        }
}

void MWENewspaper::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (IsHand(*socket)) {
        Show(inHand);
    } else if (IsTucked(*socket)) {
        // The clip belongs to the hover, so being received by the same socket does not play it
        // again through InSocket.
        PlayOnce(*this, inAccessoriesSock.enterClip);
        Show(inAccessories);
    } else {
        Show(lying);
    }
}

void MWENewspaper::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) {
    // Goes back to lying whichever socket was left; the hands are not touched, since hovering did
    // not close them.
    Show(lying);
}

void MWENewspaper::InSocket(MWSocket& socket) {
    if (IsHand(socket)) {
        Show(inHand);
    } else if (IsTucked(socket)) {
        Show(inAccessories);
        // Closes the hands only once the paper is really in the tucked place, not while it hovers
        // over it.
        ToggleHands(socket, false);
    }
    Fit();
}

void MWENewspaper::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket)
        InSocket(*socket);
}

void MWENewspaper::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Both a hand and the tucked place lead to opening the hands again; for other sockets the look
    // and the hands stay as they are.
    if (!socket || (!IsHand(*socket) && !IsTucked(*socket)))
        return;
    Show(lying);
    ToggleHands(*socket, true);
    Fit();
}

void MWENewspaper::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    const Ref<MWSocket> socket = GetInParent<MWSocket>(true);
    if (!socket) {
        Show(lying);
        return;
    }
    // Runs the same steps as being received, for a paper let go inside a socket that already
    // contains it. Repeating them is harmless to the look, since Show sets each object outright.
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>(); d && socket->Contains(*d))
        InSocket(*socket);
}

// The character above the socket, looked for up to the first parent that is a socket itself.
void MWENewspaper::ToggleHands(MWSocket& socket, bool enable) {
    Ref<MWECharacterController> who;
    // The search ends at a character or at the next socket up, whichever is nearer, so a paper in
    // a socket nested inside another socket does not reach the character beyond. At one level the
    // character wins.
    for (Engine::Transform* t = socket.GetTransform().Parent(); t; t = t->Parent()) {
        if ((who = t->Owner().Get<MWECharacterController>()))
            break;
        if (t->Owner().Get<MWSocket>())
            break;
    }
    // With no character, or a disabled one, the hands are left as they are.
    if (!who || !who->Enabled())
        return;
    for (const Ref<MWSocket>& hand : {who->socketData.leftHand, who->socketData.rightHand}) {
        if (!hand)
            continue;
        // What the hand holds is discarded before the limit drops to 0, so no item is left behind
        // in a closed hand.
        if (!enable)
            hand->DiscardAll();
        // Given back two places, as the hands have after any newspaper.
        hand->maxAcceptedItems = enable ? 2 : 0;
        if (const Ref<Engine::Collider2D> c = hand->Get<Engine::Collider2D>())
            c->SetEnabled(enable);
    }
}

// --- Binoculars.

void MWEBinocular::Looks(bool hand, bool lie, bool disable, bool enable) {
    // Each flag goes to one object: worn is (false, true, false, true), held shows only inhand,
    // and a touch shows lying and disableThis.
    if (inhand)
        inhand->SetActive(hand);
    if (lying)
        lying->SetActive(lie);
    if (disableThis)
        disableThis->SetActive(disable);
    if (enableThis)
        enableThis->SetActive(enable);
}

void MWEBinocular::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Looks(false, true, true, false);
}

void MWEBinocular::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (Named(*socket, inGlassSocket)) {
        Looks(false, true, false, true);
        // Delays the first blink by 4 s; Blinking then keeps itself going.
        Engine::Invoke(*this, "Blinking", 4);
    } else if (Named(*socket, inHandLeftSocket) || Named(*socket, inHandRightSocket)) {
        Looks(true, false, false, false);
    }
}

void MWEBinocular::Blinking() {
    // Checked at every step: taking the binoculars off hides enableThis, and the pending call then
    // ends without asking for another.
    if (!enableThis || !enableThis->ActiveInHierarchy())
        return;
    if (const Ref<Engine::Animator> a = enableThis->Get<Engine::Animator>())
        a->Play("Blinking");
    Engine::Invoke(*this, "Blinking", 5);
}

// --- Bird.

void MWEBird::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Drops the stop still pending from an earlier touch, which would otherwise cut the new 3 s
    // short.
    Engine::CancelInvoke(*this, "StopAnimation");
    Engine::Invoke(*this, "StopAnimation", 3);
    if (const Ref<Engine::Animator> a = GetInChildren<Engine::Animator>(true))
        a->Play(loopAnim);
}

void MWEBird::StopAnimation() {
    if (const Ref<Engine::Animator> a = GetInChildren<Engine::Animator>(true))
        a->Play(defaultAnim);
}

// --- Balloon.

void MWEBalloon::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Runs on touch, before the balloon is carried off, so the contents of its own socket do not
    // travel along.
    if (const Ref<MWSocket> own = Get<MWSocket>())
        own->DiscardAll();
}

void MWEBalloon::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Only a balloon that has landed in no socket, and has a place of its own, is sent back.
    if (GetInParent<MWSocket>(true) || !whichSocket)
        return;
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>()) {
        // The tag is optional: if the draggable lists a match for the socket's tag, that one goes
        // with it, otherwise the socket receives the balloon without one.
        const std::optional<Core::MWSocketTag> tag = d->ContainsSocketTag(whichSocket->socketTag);
        if (tag)
            whichSocket->Receive(*d, *tag);
        else
            whichSocket->Receive(*d);
    }
}

MW_ENUM(MWEPhone::PhoneTypes, ModernPhone, OldPhone, WallmountedPhone);
MW_REGISTER(MWEPhone, Core::MWInteractive) {
    using P = MWEPhone;
    // Members and names are matched by position, so a new field must go into the same place in
    // both lists.
    type.Fields<&P::type, &P::sock, &P::phoneSocket, &P::rotatePos, &P::phoneSound, &P::inPlace, &P::atMousePosition,
                &P::phonePlaceSocket, &P::flipIt>("type", "sock", "phoneSocket", "rotatePos", "phoneSound", "inPlace",
                                                  "atMousePosition", "phonePlaceSocket", "flipIt");
}
MW_REGISTER(MWEWalkieTalkie, Core::MWInteractive) {
    using W = MWEWalkieTalkie;
    type.Fields<&W::maleSounds, &W::femaleSounds, &W::onSprite, &W::onSound, &W::offSound, &W::leftHand, &W::rightHand>(
        "maleSounds", "femaleSounds", "onSprite", "onSound", "offSound", "leftHand", "rightHand");
    // OnOverHoverEnter asks for this name through Invoke, so the two strings must agree.
    type.Operation<&W::Cooldown>("Cooldown");
}
MW_REGISTER(MWENewspaper, Core::MWInteractive) {
    using N = MWENewspaper;
    type.Fields<&N::inHandRightSock, &N::inHandLeftSock, &N::inAccessoriesSock, &N::lying, &N::inHand,
                &N::inAccessories>("inHandRightSock", "inHandLeftSock", "inAccessoriesSock", "lying", "inHand",
                                   "inAccessories");
}
MW_REGISTER(MWEBinocular, Core::MWInteractive) {
    using B = MWEBinocular;
    type.Fields<&B::inGlassSocket, &B::inHandLeftSocket, &B::inHandRightSocket, &B::disableThis, &B::enableThis,
                &B::lying, &B::inhand>("inGlassSocket", "inHandLeftSocket", "inHandRightSocket", "disableThis",
                                       "enableThis", "lying", "inhand");
    type.Operation<&B::Blinking>("Blinking");
}
MW_REGISTER(MWEBird, Core::MWInteractive) {
    type.Fields<&MWEBird::loopAnim, &MWEBird::defaultAnim>("loopAnim", "defaultAnim");
    // Used by both Invoke and CancelInvoke in OnPointerDown; a rename has to reach all three.
    type.Operation<&MWEBird::StopAnimation>("StopAnimation");
}
MW_REGISTER(MWEBalloon, Core::MWInteractive) {
    type.Fields<&MWEBalloon::whichSocket>("whichSocket");
}

} // namespace Mirrowen::Extensions
