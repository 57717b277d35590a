/*
 * Decides which dolls and things may enter which sockets, and empties or switches off a doll's
 * other sockets when something is put on it. Three components hook handlers to the socket or
 * draggable found on their own object: the ignore handlers answer whether a placement is refused,
 * the received and removed handlers act on one that happened. The doll behind a socket is found
 * with OwnerOf, and its other sockets are picked by tag through SocketsTagged. No handler records
 * what it changed: the tag lists are searched again for every event.
 */
#include "extensions/characters/doll_limits.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll_face.hpp"

namespace Mirrowen::Extensions {

namespace {

// Tags match by name alone. An empty list matches nothing, so a component whose list is left empty
// touches no socket.
bool TagIn(const SensitiveType& tag, const std::vector<SensitiveType>& tags) {
    for (const SensitiveType& t : tags)
        if (t.name == tag.name)
            return true;
    return false;
}

// The doll's sockets, inactive ones included when asked, whose tags are in the list.
std::vector<Ref<MWSocket>> SocketsTagged(MWECharacterController& doll, const std::vector<SensitiveType>& tags,
                                         bool includeInactive) {
    std::vector<Ref<MWSocket>> found;
    for (const Ref<MWSocket>& s : doll.Owner().GetAllInChildren<MWSocket>(includeInactive))
        if (s && TagIn(s->socketTag, tags))
            found.push_back(s);
    return found;
}

} // namespace

// Null when the socket belongs to no doll. The callers read that differently: IgnoreSocket lets
// the placement through, the receive limiter refuses it, and the others do nothing.
Ref<MWECharacterController> OwnerOf(const MWSocket& socket) {
    return socket.GetInParent<MWECharacterController>(true);
}

// --- Kinds of doll.

void MWEAllowCharacter::WhenStarted() {
    socket = Get<MWSocket>();
    draggable = Get<MWDraggableObject>();
    // Either part may be missing. On a socket the flags name the dolls let in, on a draggable the
    // dolls whose sockets may take it.
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWEAllowCharacter::IgnoreDraggable>(this);
    if (draggable)
        draggable->socketIgnoreInterogations.Add<&MWEAllowCharacter::IgnoreSocket>(this);
}

// The flags say who is allowed and the answer says who is refused, hence the negations. With just
// kidFemale set, a female child gives !true and may enter, while a male child gives !false and is
// kept out. The flags start false, so a component with none set refuses every doll.
bool MWEAllowCharacter::IgnoreCharacter(const MWECharacterController& doll) const {
    const bool male = doll.gender == CharacterGender::Male;
    switch (doll.bodyType) {
    case CharacterBodyType::Adult:
        return male ? !adultMale : !adultFemale;
    case CharacterBodyType::Teenager:
        return male ? !teenMale : !teenFemale;
    case CharacterBodyType::Child:
        return male ? !kidMale : !kidFemale;
    case CharacterBodyType::Baby:
        return !baby;
    }
    return true;
}

bool MWEAllowCharacter::IgnoreDraggable(Ref<MWDraggableObject> d, Vec2) {
    // An unlimited socket (a negative capacity) is never full.
    if (socket && socket->maxAcceptedItems >= 0 && socket->Count() > socket->maxAcceptedItems)
        return true;
    // A thing that is no doll leaves this null and is not refused here, whatever the flags say.
    Ref<MWECharacterController> doll = d ? d->Get<MWECharacterController>() : nullptr;
    return doll && IgnoreCharacter(*doll);
}

bool MWEAllowCharacter::IgnoreSocket(Ref<MWSocket> s) {
    Ref<MWECharacterController> owner = s ? OwnerOf(*s) : nullptr;
    return owner && IgnoreCharacter(*owner);
}

// --- Receive limiter.

void MWECharacterReceiveLimiter::WhenCreated() {
    draggable = Get<MWDraggableObject>();
    if (!draggable)
        return;
    draggable->OnOverSocketRecieve.Add<&MWECharacterReceiveLimiter::Discard>(this);
    draggable->socketIgnoreInterogations.Add<&MWECharacterReceiveLimiter::Ignore>(this);
}

bool MWECharacterReceiveLimiter::Ignore(Ref<MWSocket> socket) {
    Ref<MWECharacterController> holder = socket ? OwnerOf(*socket) : nullptr;
    if (!holder)
        return true;
    // The checked tags matter for the target tag alone. With target A and checked tags B and C,
    // one item in B refuses A, but a doll's socket of another tag is not refused.
    if (socket->socketTag.name != targetSocketTag.name)
        return false;
    // Inactive sockets are left out, so an item in a switched-off one does not block the
    // placement.
    for (const Ref<MWSocket>& s : SocketsTagged(*holder, checkSocketTags, false))
        if (s->Count() > 0)
            return true;
    return false;
}

void MWECharacterReceiveLimiter::Discard(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    Ref<MWECharacterController> owner = socket ? OwnerOf(*socket) : nullptr;
    if (!owner)
        return;
    for (const Ref<MWSocket>& s : SocketsTagged(*owner, checkSocketTags, false))
        s->DiscardAll();
}

// --- Socket limiter.

void MWECharacterSocketLimiter::WhenStarted() {
    _draggable = Get<MWDraggableObject>();
    if (!_draggable)
        return;
    _draggable->OnOverSocketRecieve.Add<&MWECharacterSocketLimiter::Draggable_OnOverSocketRecieve>(this);
    _draggable->OnRemovedFromSocket.Add<&MWECharacterSocketLimiter::Draggable_OnRemovedFromSocket>(this);
    AlreadyPlaced();
}

void MWECharacterSocketLimiter::WhenLoaded() {
    // A load that comes before the start is skipped because _draggable is not set yet; WhenStarted
    // makes the same check itself.
    if (HasStarted())
        AlreadyPlaced();
}

// Worn from the start or brought back by a load, the thing was never received: it closes the sockets all the same.
void MWECharacterSocketLimiter::AlreadyPlaced() {
    if (!_draggable || !_draggable->HaveASocketParent())
        return;
    // Going through the ordinary handler keeps the placement tag test in force for things that
    // were already worn.
    if (const Ref<MWSocket> socket = _draggable->CurrentSocketParent())
        Draggable_OnOverSocketRecieve(Ref<MWBehaviour>(_draggable), socket);
}

void MWECharacterSocketLimiter::Draggable_OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && TagIn(socket->socketTag, placementSockets))
        ToggleSockets(socket, false);
}

void MWECharacterSocketLimiter::Draggable_OnRemovedFromSocket(Ref<MWSocket> socket) {
    if (socket && TagIn(socket->socketTag, placementSockets))
        ToggleSockets(socket, true);
}

void MWECharacterSocketLimiter::ToggleSockets(Ref<MWSocket> socket, bool enable) {
    Ref<MWECharacterController> holder = socket ? OwnerOf(*socket) : nullptr;
    if (!holder)
        return;
    // Inactive sockets must be included: the ones to switch back on were switched off by the
    // earlier call and would not be found otherwise.
    for (const Ref<MWSocket>& s : SocketsTagged(*holder, disableSockets, true)) {
        // Emptying happens on the way off and is not undone: switching on again brings back the
        // sockets, not what they held.
        if (!enable)
            s->DiscardAll();
        s->Owner().SetActive(enable);
    }
}

// --- Registration.

MW_REGISTER(MWEAllowCharacter, Core::MWBehaviour) {
    using A = MWEAllowCharacter;
    MW_FIELDS(A, adultMale, adultFemale, teenMale, teenFemale, kidMale, kidFemale, baby);
}
MW_REGISTER(MWECharacterReceiveLimiter, Core::MWBehaviour) {
    MW_FIELDS(MWECharacterReceiveLimiter, checkSocketTags, targetSocketTag);
}
MW_REGISTER(MWECharacterSocketLimiter, Core::MWBehaviour) {
    MW_FIELDS(MWECharacterSocketLimiter, placementSockets, disableSockets);
}

} // namespace Mirrowen::Extensions
