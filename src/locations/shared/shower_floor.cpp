/*
 * Cleans whoever is in the floor's socket along two paths, and both stop at once unless
 * IsShowerActive finds running water. An arrival event handles a doll put in while the water
 * already runs, and an endless routine looks again at intervals, which also catches water turned
 * on later. The three water sources are looked up once at the start, and a missing one simply
 * counts as shut.
 */
#include "locations/shared/shower_floor.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/fire_and_water/running_water.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/shared/standing_shower.hpp"
#include "locations/shared/station_shower.hpp"

namespace Mirrowen::Locations {

void MWCShower::WhenStarted() {
    sink = Get<Extensions::MWEGrandparentsSinkController>();
    standingShower = Get<MWCStandingShower>();
    fireStationShower = Get<MWCFireStationShower>();
    if (socket) {
        socket->OnReceivedObject.Add<&MWCShower::HandleRecieve>(this);
        checking.Restart(this, Checking());
    }
}

Routine MWCShower::Checking() {
    co_await Seconds(firstCheck);
    while (true) {
        CheckShampoo();
        co_await Seconds(checkInterval);
    }
}

bool MWCShower::IsShowerActive() const {
    return (sink && sink->isPlaying) || (standingShower && standingShower->IsActive()) ||
           (fireStationShower && fireStationShower->isOn);
}

void MWCShower::CheckShampoo() {
    if (!socket || !IsShowerActive())
        return;
    // Each round looks at the socket's first child only, so anything else in there waits until it
    // comes first.
    const Ref<MWDraggableObject> first = socket->FirstChild();
    if (!first)
        return;
    Engine::SceneObject& o = first->Owner();
    if (const Ref<Extensions::MWECharacterController> character = o.Get<Extensions::MWECharacterController>()) {
        Extensions::SparkleClean(o);
        character->removeShampooPS();
    } else if (const Ref<Extensions::MWEPetController> pet = o.Get<Extensions::MWEPetController>()) {
        Extensions::SparkleClean(o);
        pet->removeShampooPS();
        pet->ResetDirtPatterns();
    }
}

void MWCShower::HandleRecieve(Ref<MWDraggableObject> draggable) {
    if (!IsShowerActive())
        return;
    const Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>();
    if (!character || !character->visualData.hairRenderer)
        return;
    // The count is taken before the loop, so calls that change the number of children cannot cut
    // it short: with 3 children under the hair, removeShampooPS runs 3 times.
    const int bubbles = character->visualData.hairRenderer->GetTransform().ChildCount();
    for (int i = 0; i < bubbles; ++i)
        character->removeShampooPS();
}

MW_COMPONENT(MWCShower, MWBehaviour, socket);

} // namespace Mirrowen::Locations
