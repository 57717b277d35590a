/*
 * Ties the bathing socket to the dolls in it. Arrivals go through HandleAdd, which empties and
 * shuts the doll's places and then splashes, and departures through HandleRemove, which drops her
 * record. Each record in closed owns the holds on her colliders, so her places stay shut as long
 * as the record stands. Taps on the water touch none of this and go straight to AddSplash.
 */
#include "locations/hospital/bathroom/bathtub.hpp"

#include <algorithm>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCHospitalTub::WhenStarted() {
    particle = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (particle)
        ord = particle->Get<Engine::SortingGroup>();
    if (!socket)
        return;
    // A doll already in the tub is undressed directly, before the handlers are attached. She makes
    // no splash, since that comes from HandleAdd.
    if (const Ref<MWDraggableObject> bather = socket->FirstChild())
        Undress(*bather);
    socket->OnReceivedObject.Add<&MWCHospitalTub::HandleAdd>(this);
    socket->OnRemovedObject.Add<&MWCHospitalTub::HandleRemove>(this);
    if (click)
        click->OnPointerDown.Add<&MWCHospitalTub::HandleClick>(this);
    // Read once here and reused for each splash, so a later change to the socket's sorting order
    // does not reach the particles.
    order = socket->SortingOrder();
}

bool MWCHospitalTub::Undress(const MWDraggableObject& object) {
    const Ref<MWECharacterController> bather = object.Get<MWECharacterController>();
    if (!bather)
        return false;
    const auto& places = bather->socketData;
    Closed shut{bather, {}};
    // The hands are emptied thing by thing so that ducks can be picked out by name; the accessory
    // place is emptied in one call.
    for (const Ref<MWSocket>& hand : {places.leftHand, places.rightHand})
        if (hand)
            DiscardSockets(*hand);
    if (places.accesory)
        places.accesory->DiscardAll();
    for (const Ref<MWSocket>& place : {places.leftHand, places.rightHand, places.accesory})
        if (place)
            for (const Ref<Engine::Collider2D>& c : place->Owner().GetAll<Engine::Collider2D>())
                shut.places.push_back(Hold(c));
    // The new holds are already in shut when an older record of the same doll goes, so there is no
    // gap between the two and she ends with one record. Records whose doll no longer exists are
    // swept out as well.
    std::erase_if(closed, [&](const Closed& c) { return !c.bather || c.bather == bather; });
    closed.push_back(std::move(shut));
    return true;
}

bool MWCHospitalTub::Shut(const MWECharacterController& bather) const {
    return std::any_of(closed.begin(), closed.end(), [&](const Closed& c) { return c.bather.Get() == &bather; });
}

void MWCHospitalTub::DiscardSockets(MWSocket& s) {
    while (const Ref<MWDraggableObject> thing = s.FirstChild()) {
        s.Discard(*thing);
        // The match is on part of the name and minds case: "toy_duck_2" goes to the duck socket,
        // "Duck" does not.
        if (thing->Owner().Name().find("duck") != std::string::npos && duckSocket)
            duckSocket->Receive(*thing);
        if (s.FirstChild() == thing)
            break; // a thing the place would not let go of
    }
}

void MWCHospitalTub::HandleAdd(Ref<MWDraggableObject> object) {
    // Undress gives false for a thing that is no doll, so only dolls splash. The splash takes its
    // x from the doll and its y from the water line.
    if (Undress(*object))
        AddSplash(object->WorldPositionX(), socket->WorldPositionY() + waterLevel, true);
}

void MWCHospitalTub::HandleRemove(Ref<MWDraggableObject> object) {
    const Ref<MWECharacterController> bather = object->Get<MWECharacterController>();
    if (bather)
        std::erase_if(closed, [&](const Closed& c) { return !c.bather || c.bather == bather; });
}

void MWCHospitalTub::AddSplash(float x, float y, bool muted) {
    if (!particle)
        return;
    particle->GetTransform().SetPosition({x, y, 0});
    if (ord) {
        ord->SetSortingOrder(order);
        ord->SetSortingLayerName("S_INTERACTIVE");
    }
    particle->Play();
    if (!muted)
        PlayOnce(*this, sound, {.at = this});
}

MW_COMPONENT(MWCHospitalTub, Engine::Behaviour, socket, duckSocket, click, waterLevel, sound);

} // namespace Mirrowen::Locations
