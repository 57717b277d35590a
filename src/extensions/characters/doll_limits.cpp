#include "extensions/characters/doll_limits.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll_face.hpp"

namespace Mirrowen::Extensions {

namespace {

// The first active socket on the object or below it.
Ref<MWSocket> FirstSocketBelow(const Ref<Engine::SceneObject>& object) {
    return object ? object->GetInChildren<MWSocket>(false) : nullptr;
}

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

Ref<MWECharacterController> OwnerOf(const MWSocket& socket) {
    return socket.GetInParent<MWECharacterController>(true);
}

// --- The bed.

void MWEAutoPositionBed::WhenStarted() {
    _sleepSocket = GetInChildren<MWSocket>(false);
    if (_sleepSocket) {
        _sleepSocket->OnReceivedObject.Add<&MWEAutoPositionBed::handleReceivedObject>(this);
        _sleepSocket->OnDraggableEnterOverMe.Add<&MWEAutoPositionBed::SleepSocket_OnDraggableEnterOverMe>(this);
        _sleepSocket->OnBeforeReceivedObject.Add<&MWEAutoPositionBed::SleepSocket_OnBeforeReceivedObject>(this);
    }
    checkRequiredRefferences();
}

void MWEAutoPositionBed::checkRequiredRefferences() {
    int blankets = 0;
    for (auto [blanket, socket] : {std::pair{firstBlanket, &_firstSocket}, std::pair{secondBlanket, &_secondSocket}}) {
        if (!blanket)
            continue;
        ++blankets;
        *socket = FirstSocketBelow(blanket);
        if (*socket)
            (*socket)->OnRemovedObject.Add<&MWEAutoPositionBed::BlanketLetGo>(this);
    }
    if (_sleepSocket)
        _sleepSocket->maxAcceptedItems = blankets;
}

void MWEAutoPositionBed::SleepSocket_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    if (draggable && draggable->Get<MWECharacterController>() && _sleepSocket)
        _addToBottomBlanket = draggable->WorldPositionY() <= _sleepSocket->WorldPositionY();
}

void MWEAutoPositionBed::SleepSocket_OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable || !_sleepSocket || !_firstSocket)
        return;
    if (_firstSocket->Count() == 1 && _secondSocket && _secondSocket->Count() == 1)
        _sleepSocket->Discard(*draggable);
}

void MWEAutoPositionBed::handleReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable || !draggable->Get<MWECharacterController>())
        return;
    const auto free = [](const Ref<MWSocket>& s) { return s && s->Count() == 0; };
    Ref<Engine::SceneObject> blanket;
    Ref<MWSocket> socket;
    const std::pair<Ref<Engine::SceneObject>, Ref<MWSocket>> lower{firstBlanket, _firstSocket},
        upper{secondBlanket, _secondSocket};
    for (const auto& choice : _addToBottomBlanket ? std::array{lower, upper} : std::array{upper, lower})
        if (choice.first && free(choice.second)) {
            blanket = choice.first;
            socket = choice.second;
            break;
        }
    if (!socket)
        return;
    blanket->SetActive(true);
    socket->Receive(*draggable);
}

void MWEAutoPositionBed::BlanketLetGo(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    if (auto* socket = dynamic_cast<MWSocket*>(sender.Get())) {
        const Ref<Engine::SceneObject>& blanket = socket == _firstSocket.Get() ? firstBlanket : secondBlanket;
        if (blanket)
            blanket->SetActive(false);
    }
    if (draggable && _sleepSocket)
        _sleepSocket->Remove(*draggable);
}

// --- The shading seat.

void MWEShadingCharacters::WhenStarted() {
    sitSocket = Get<MWSocket>();
    if (sitSocket) {
        sitSocket->OnReceivedObject.Add<&MWEShadingCharacters::HandleReceivedObject>(this);
        sitSocket->OnRemovedObject.Add<&MWEShadingCharacters::HandleRemovedObject>(this);
    }
}

void MWEShadingCharacters::Subscribe(MWECharacterController& doll, bool subscribe) {
    if (subscribe) {
        doll.OnBecameInvisible.Add<&MWEShadingCharacters::HandleBecameInvisible>(this);
        doll.OnBecameVisible.Add<&MWEShadingCharacters::HandleBecameVisible>(this);
    } else {
        doll.OnBecameInvisible.Remove<&MWEShadingCharacters::HandleBecameInvisible>(this);
        doll.OnBecameVisible.Remove<&MWEShadingCharacters::HandleBecameVisible>(this);
    }
}

void MWEShadingCharacters::SetHeldColliders(MWECharacterController& doll, bool enabled) {
    for (const Ref<MWSocket>& s : doll.Owner().GetAllInChildren<MWSocket>(false))
        for (const Ref<MWDraggableObject>& d : s->Owner().GetAllInChildren<MWDraggableObject>(false))
            if (d && d.Get() != doll.DraggableObject().Get())
                if (Ref<Engine::BoxCollider2D> box = d->Get<Engine::BoxCollider2D>())
                    box->SetEnabled(enabled);
}

void MWEShadingCharacters::Shade(MWECharacterController& doll) {
    Ref<MWEEmotions> face = doll.GetInChildren<MWEEmotions>(true);
    for (const Ref<SpriteRenderer>& r : doll.Owner().GetAllInChildren<SpriteRenderer>(true)) {
        if (!r || (face && r->GetTransform().IsChildOf(&face->GetTransform())))
            continue;
        const bool known = std::any_of(originalMaterials.begin(), originalMaterials.end(),
                                       [&](const auto& p) { return p.first == r; });
        if (!known)
            originalMaterials.emplace_back(r, r->SharedMaterial());
        r->SetSharedMaterial(shader);
    }
}

void MWEShadingCharacters::Unshade(MWECharacterController&) {
    for (const auto& [renderer, material] : originalMaterials)
        if (renderer)
            renderer->SetSharedMaterial(material);
}

void MWEShadingCharacters::HandleReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<MWECharacterController> doll = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    if (!doll)
        return;
    characterInSocket = doll;
    originalMaterials.clear();
    SetHeldColliders(*doll, false);
    Subscribe(*doll, true);
    Shade(*doll);
}

void MWEShadingCharacters::HandleRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<MWECharacterController> doll = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    if (!doll)
        return;
    SetHeldColliders(*doll, true);
    Subscribe(*doll, false);
    characterInSocket = nullptr;
    Unshade(*doll);
    originalMaterials.clear();
}

void MWEShadingCharacters::HandleBecameInvisible(Ref<MWBehaviour> sender) {
    tempCharacter = Ref<MWECharacterController>(dynamic_cast<MWECharacterController*>(sender.Get()));
    if (tempCharacter)
        Unshade(*tempCharacter);
}

void MWEShadingCharacters::HandleBecameVisible(Ref<MWBehaviour> sender) {
    tempCharacter = Ref<MWECharacterController>(dynamic_cast<MWECharacterController*>(sender.Get()));
    if (!tempCharacter || !characterInSocket)
        return;
    Ref<MWDraggableObject> d = characterInSocket->DraggableObject();
    Ref<MWSocket> seat = d ? d->CurrentSocketParent() : nullptr;
    if (seat && seat->Get<MWEShadingCharacters>())
        Shade(*tempCharacter);
}

// --- Kinds of doll.

void MWEAllowCharacter::WhenStarted() {
    socket = Get<MWSocket>();
    draggable = Get<MWDraggableObject>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWEAllowCharacter::IgnoreDraggable>(this);
    if (draggable)
        draggable->socketIgnoreInterogations.Add<&MWEAllowCharacter::IgnoreSocket>(this);
}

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
    if (socket->socketTag.name != targetSocketTag.name)
        return false;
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
    if (HasStarted())
        AlreadyPlaced();
}

// Worn from the start or brought back by a load, the thing was never received: it closes the sockets all the same.
void MWECharacterSocketLimiter::AlreadyPlaced() {
    if (!_draggable || !_draggable->HaveASocketParent())
        return;
    if (const Ref<MWSocket> socket = _draggable->CurrentSocketParent())
        Draggable_OnOverSocketRecieve(Ref<MWBehaviour>(_draggable), socket);
}

void MWECharacterSocketLimiter::Draggable_OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && TagIn(socket->socketTag, placementSockets))
        ToggleSockets(socket, false);
}

void MWECharacterSocketLimiter::Draggable_OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && TagIn(socket->socketTag, placementSockets))
        ToggleSockets(socket, true);
}

void MWECharacterSocketLimiter::ToggleSockets(Ref<MWSocket> socket, bool enable) {
    Ref<MWECharacterController> holder = socket ? OwnerOf(*socket) : nullptr;
    if (!holder)
        return;
    for (const Ref<MWSocket>& s : SocketsTagged(*holder, disableSockets, true)) {
        if (!enable)
            s->DiscardAll();
        s->Owner().SetActive(enable);
    }
}

// --- Registration.

MW_REGISTER(MWEAutoPositionBed, Core::MWBehaviour) {
    MW_FIELDS(MWEAutoPositionBed, firstBlanket, secondBlanket);
}
MW_REGISTER(MWEShadingCharacters, Core::MWBehaviour) {
    type.Field<&MWEShadingCharacters::shader>("shader");
}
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
