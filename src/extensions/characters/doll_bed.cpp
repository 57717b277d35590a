// A bed for one or two dolls: a doll laid into it goes on to the lower or the upper blanket.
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

} // namespace

// The sleep socket is only the way in: it takes the doll, and handleReceivedObject hands it on to
// the socket of one of the blankets. Without a sleep socket no doll is passed on, but the blankets
// are still looked up.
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
    // Each pair carries the address of the member, so the loop fills _firstSocket and
    // _secondSocket themselves. The count of blankets becomes the sleep socket's limit: two
    // blankets let it take 2 items, a bed with one takes 1.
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

void MWEAutoPositionBed::SleepSocket_OnDraggableEnterOverMe(Ref<MWDraggableObject> draggable, Vec2) {
    // The side is chosen while the doll is still being dragged: one entering at y 1.2 over a
    // socket at y 1.5 goes to the lower blanket. Other draggables leave the last choice as it was.
    if (draggable && draggable->Get<MWECharacterController>() && _sleepSocket)
        _addToBottomBlanket = draggable->WorldPositionY() <= _sleepSocket->WorldPositionY();
}

void MWEAutoPositionBed::SleepSocket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable) {
    if (!draggable || !_sleepSocket || !_firstSocket)
        return;
    // Both blankets must hold a doll for the newcomer to be turned away. With one blanket
    // _secondSocket is null, and the limit set in checkRequiredRefferences is what counts.
    if (_firstSocket->Count() == 1 && _secondSocket && _secondSocket->Count() == 1)
        _sleepSocket->Discard(*draggable);
}

void MWEAutoPositionBed::handleReceivedObject(Ref<MWDraggableObject> draggable) {
    if (!draggable || !draggable->Get<MWECharacterController>())
        return;
    const auto free = [](const Ref<MWSocket>& s) { return s && s->Count() == 0; };
    Ref<Engine::SceneObject> blanket;
    Ref<MWSocket> socket;
    const std::pair<Ref<Engine::SceneObject>, Ref<MWSocket>> lower{firstBlanket, _firstSocket},
        upper{secondBlanket, _secondSocket};
    // The preferred side comes first and the other is the fallback: with the lower blanket taken,
    // a doll meant for it gets the upper one.
    for (const auto& choice : _addToBottomBlanket ? std::array{lower, upper} : std::array{upper, lower})
        if (choice.first && free(choice.second)) {
            blanket = choice.first;
            socket = choice.second;
            break;
        }
    if (!socket)
        return;
    // BlanketLetGo switches the blanket off when its doll leaves, so it has to be on again before
    // its socket takes the next one.
    blanket->SetActive(true);
    socket->Receive(*draggable);
}

void MWEAutoPositionBed::BlanketLetGo(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    if (auto* socket = dynamic_cast<MWSocket*>(sender.Get())) {
        const Ref<Engine::SceneObject>& blanket = socket == _firstSocket.Get() ? firstBlanket : secondBlanket;
        if (blanket)
            blanket->SetActive(false);
    }
    // The sleep socket has to let go of the doll too, or its place would still count against
    // maxAcceptedItems.
    if (draggable && _sleepSocket)
        _sleepSocket->Remove(*draggable);
}

MW_REGISTER(MWEAutoPositionBed, Core::MWBehaviour) {
    MW_FIELDS(MWEAutoPositionBed, firstBlanket, secondBlanket);
}

} // namespace Mirrowen::Extensions
