/*
 * Decides what vehicle seats and holders accept and how an accepted thing lies. One component
 * opens and closes a seat's collider as a door animation reaches its ends. The others hook into a
 * socket: predicates that return true make it ignore an object, and a handler on receipt turns the
 * object's sprites.
 */
#include "locations/firestation/vehicles/seats.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for letters outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
} // namespace

void MWCFireStationCarDoorSocket::WhenStarted() {
    anim = Get<Extensions::MWEClickObjectAnimation>();
    if (!anim)
        return;
    // The events report only later movement, so the starting state is read from the frame index: 0
    // is the shut door, and any other frame leaves the seat usable.
    if (sit)
        sit->SetCollider(anim->index != 0);
    anim->onEndAnimReached.Add<&MWCFireStationCarDoorSocket::Opened>(this);
    anim->onStartAnimReached.Add<&MWCFireStationCarDoorSocket::Closed>(this);
}

void MWCFireStationCarDoorSocket::Opened() {
    if (sit)
        sit->SetCollider(true);
}

void MWCFireStationCarDoorSocket::Closed() {
    if (sit)
        sit->SetCollider(false);
}

MW_COMPONENT(MWCFireStationCarDoorSocket, MWBehaviour, sit);

void MWCFireStationNoPets::WhenStarted() {
    if (sitSocket)
        sitSocket->draggableIgnoreInterogations.Add<&MWCFireStationNoPets::IsPet>(this);
}

bool MWCFireStationNoPets::IsPet(Ref<MWDraggableObject> object, Vec2) {
    // True means the seat ignores the object, here when it carries a pet controller.
    return object && object->Get<Extensions::MWEPetController>();
}

MW_COMPONENT(MWCFireStationNoPets, MWBehaviour, sitSocket);

void MWCFireStationRotateInSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCFireStationRotateInSocket::Received>(this);
    if (onlyAcceptList)
        socket->draggableIgnoreInterogations.Add<&MWCFireStationRotateInSocket::Unlisted>(this);
}

bool MWCFireStationRotateInSocket::Unlisted(Ref<MWDraggableObject> object, Vec2) {
    if (!object)
        return true;
    const std::string& name = object->Owner().Name();
    // One listed fragment anywhere in the name is enough to be accepted. With an empty list
    // none_of is true, so everything is refused.
    return std::none_of(rotateList.begin(), rotateList.end(),
                        [&](const DraggRotate& r) { return name.find(r.containName) != std::string::npos; });
}

// The first entry whose text occurs in the name wins, regardless of case, so a narrow entry must
// stand before a broader one: with "doll" listed ahead of "doll_small", the second is never
// reached. An object that matches nothing keeps its rotation.
void MWCFireStationRotateInSocket::Received(Ref<MWDraggableObject> object) {
    const std::string name = Lower(object->Owner().Name());
    for (const DraggRotate& r : rotateList)
        if (name.find(Lower(r.containName)) != std::string::npos) {
            if (Ref<MWSprites> sprites = object->Sprites())
                sprites->SetLocalRotation(r.rotate);
            return;
        }
}

MW_STRUCT(DraggRotate, containName, rotate);
MW_COMPONENT(MWCFireStationRotateInSocket, MWBehaviour, rotateList, onlyAcceptList);

} // namespace Mirrowen::Locations
