/*
 * Keeps mattresses, pillows and sleeping children in step with what the sockets hold. Socket
 * events drive it: Store and ChangeLook play an object's look on and refit its colliders, while
 * LieDown switches off what must stay put under a child. The shelf's list and count change event
 * by event, and are rebuilt from the socket at the start and after a load.
 */
#include "locations/daycare/bathroom/nap_corner.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {
namespace {

using Core::MWUtilities;
using Extensions::MWEObjectAnimation;

void Refit(const Engine::SceneObject& o) {
    if (const Ref<Core::MWPhysics> physics = o.Get<Core::MWPhysics>()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

// Plays the look on when it stands at the frame.
void PlayFrom(const Ref<MWEObjectAnimation>& look, int frame) {
    // A look that stands at another frame is left alone: shelving asks for frame 0, so a mattress
    // whose look is already at frame 1 is not played again.
    if (look && look->index == frame)
        look->PlayTheAnimation();
}

// The look changes a frame's time after it is played: the colliders are fitted again once it stands still.
Routine RefitWhenStill(Ref<Engine::SceneObject> o, Ref<MWEObjectAnimation> look) {
    // The wait also ends when there is no look left to ask. The object is tested after the wait,
    // not before it, because frames pass in between.
    co_await Until([look] { return !look || !look->isPlaying; });
    if (o)
        Refit(*o);
}

void ChangeLook(MWBehaviour& host, Engine::SceneObject& o, int frame) {
    const Ref<MWEObjectAnimation> look = o.Get<MWEObjectAnimation>();
    PlayFrom(look, frame);
    // This first fit is enough when no look is playing; for one that is, the routine below fits
    // the colliders a second time.
    Refit(o);
    if (look && look->isPlaying)
        Engine::StartRoutine(host, RefitWhenStill(Ref<Engine::SceneObject>(&o), look));
}

void SwitchBox(const Engine::SceneObject& mattress, const char* path, bool on) {
    if (const Engine::Transform* t = mattress.GetTransform().Find(path))
        MWUtilities::ComponentSetActive<Engine::BoxCollider2D>(&t->Owner(), on);
}

// A mattress goes onto the shelf (rolled up, nothing put on it) or comes off it (laid out).
void Store(MWBehaviour& host, MWDraggableObject& mattress, bool stored) {
    Engine::SceneObject& o = mattress.Owner();
    SwitchBox(o, MWCDaycareMatress::PillowPlace, !stored);
    SwitchBox(o, MWCDaycareMatress::TopPlace, !stored);
    // Shelving plays the look on from frame 0, laying out from frame 1.
    ChangeLook(host, o, stored ? 0 : 1);
    // The pillow's look is played whatever frame it stands at, unlike the mattress's own. A
    // mattress without a pillow skips this.
    if (const Engine::Transform* place = o.GetTransform().Find(MWCDaycareMatress::PillowPlace))
        if (const Ref<MWEObjectAnimation> pillow = place->Owner().GetInChildren<MWEObjectAnimation>())
            pillow->PlayTheAnimation();
}

} // namespace

bool MWCCharacterSocket::Occupied() const {
    return charSocket && charSocket->Count() > 0;
}

void MWCCharacterSocket::WhenStarted() {
    thisObject = Get<MWDraggableObject>();
    draggableObjectMatress = thisObject;
    if (thisObject) {
        thisObject->OnPointerDrag.Add<&MWCCharacterSocket::HandleDrag>(this);
        thisObject->OnPointerUp.Add<&MWCCharacterSocket::HandleUp>(this);
    }
    if (character)
        charSocket = character->Get<MWSocket>();
    if (charSocket) {
        charSocket->OnReceivedObject.Add<&MWCCharacterSocket::CharSocket_OnReceivedObject>(this);
        charSocket->OnRemovedObject.Add<&MWCCharacterSocket::CharSocket_OnRemovedObject>(this);
    }
    // The handlers added above hear only later events, so a child who is already in the socket is
    // laid down here.
    if (Occupied())
        LieDown(true);
}

void MWCCharacterSocket::HandleDrag() {
    if (Engine::SceneObject* shown = placeHolder)
        shown->SetActive(true);
}

void MWCCharacterSocket::HandleUp() {
    if (Engine::SceneObject* shown = placeHolder)
        shown->SetActive(false);
}

// Sets each state outright from the flag instead of toggling it, so WhenLoaded can call it again
// after WhenStarted and get the same result.
void MWCCharacterSocket::LieDown(bool lying) {
    if (blanket)
        blanket->SetActive(lying);
    MWUtilities::ComponentSetActive<MWSocket>(pilowsocket.Get(), !lying);
    // Looked up at each call, since another pillow may have been put on since the last one.
    if (pilowsocket)
        draggableObjectPilow = pilowsocket->GetInChildren<MWDraggableObject>(true);
    if (draggableObjectPilow)
        draggableObjectPilow->SetEnabled(!lying);
    if (draggableObjectMatress)
        draggableObjectMatress->SetEnabled(!lying);
}

void MWCDaycareMatress::WhenStarted() {
    socket->OnRemovedObject.Add<&MWCDaycareMatress::HandleRemoved>(this);
    socket->OnReceivedObject.Add<&MWCDaycareMatress::HandleReceived>(this);
    Rebuild();
}

// Clearing first lets this run at the start and again after a load without listing a mattress
// twice. Empty entries are skipped, so the count is that of the list, which may be less than the
// socket's.
void MWCDaycareMatress::Rebuild() {
    listOfMat.clear();
    for (int i = 0; i < socket->Count(); ++i)
        if (const Ref<MWDraggableObject> mattress = socket->GetDraggableAtIndex(i))
            listOfMat.push_back(mattress);
    numOfMatresses = static_cast<int>(listOfMat.size());
}

void MWCDaycareMatress::Place(MWDraggableObject& mattress, int at) const {
    // A mattress with no place of its own stays where it is: with four places, index 4 returns
    // here.
    if (at < 0 || at >= static_cast<int>(listOfPos.size()))
        return;
    mattress.GetTransform().SetPosition({listOfPos[at].x, listOfPos[at].y, 0});
}

void MWCDaycareMatress::HandleReceived(Ref<MWDraggableObject> mattress) {
    Store(*this, *mattress, true);
    // The count before this mattress is added is the index of the next free place: with two on the
    // shelf, the third goes to listOfPos[2]. Counting up first would leave a gap.
    Place(*mattress, numOfMatresses);
    listOfMat.push_back(mattress);
    ++numOfMatresses;
}

void MWCDaycareMatress::HandleRemoved(Ref<MWDraggableObject> mattress) {
    Store(*this, *mattress, false);
    std::erase(listOfMat, mattress);
    // The others close the gap: when the bottom one of three is taken, the second moves to place 0
    // and the third to place 1, and the next to arrive gets place 2.
    for (int i = 0; i < static_cast<int>(listOfMat.size()); ++i)
        if (listOfMat[i])
            Place(*listOfMat[i], i);
    // Held at zero or above, because Place ignores a negative index and the next mattress would
    // not be moved to the shelf's bottom.
    numOfMatresses = std::max(0, numOfMatresses - 1);
}

void MWCDaycarePilowSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCDaycarePilowSocket::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCDaycarePilowSocket::HandleRemoved>(this);
}

void MWCDaycarePilowSocket::HandleReceived(Ref<MWDraggableObject> pillow) {
    // A pillow put on plays on from frame 0 and one taken off from frame 1, the same pairing as in
    // Store.
    ChangeLook(*this, pillow->Owner(), 0);
}

void MWCDaycarePilowSocket::HandleRemoved(Ref<MWDraggableObject> pillow) {
    ChangeLook(*this, pillow->Owner(), 1);
}

MW_COMPONENT(MWCCharacterSocket, MWBehaviour, character, pilowsocket, blanket, cabinet, placeHolder, returnPos);
MW_COMPONENT(MWCDaycareMatress, MWBehaviour, listOfPos, stored);
MW_COMPONENT(MWCDaycarePilowSocket, MWBehaviour);

} // namespace Mirrowen::Locations
