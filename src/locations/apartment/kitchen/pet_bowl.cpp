/*
 * Steps the bowl from full to half to empty as things are held over its two sockets. WhenStarted
 * finds both pictures among the children and binds their sockets; a sensed draggable leads to
 * Bite, which changes the picture and holds both colliders until WaitABit lets them go. A second
 * pair of handlers turns away whatever a socket is about to receive.
 */
#include "locations/apartment/kitchen/pet_bowl.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCApartmentPetFoodBowl::WhenStarted() {
    Engine::Transform& t = GetTransform();
    // With fewer than two children nothing is bound, so Bite cannot run with full or half unset.
    if (t.ChildCount() < 2)
        return;
    full = &t.Child(0)->Owner();
    half = &t.Child(1)->Owner();
    fullSocket = full->GetInChildren<MWSocket>(true);
    halfSocket = half->GetInChildren<MWSocket>(true);
    if (fullSocket) {
        fullSocket->OnDraggableEnterOverMe.Add<&MWCApartmentPetFoodBowl::FullSocket_OnDraggableEnterOverMe>(this);
        fullSocket->OnBeforeReceivedObject.Add<&MWCApartmentPetFoodBowl::FullSocket_OnBeforeReceivedObject>(this);
    }
    if (halfSocket) {
        halfSocket->OnDraggableEnterOverMe.Add<&MWCApartmentPetFoodBowl::HalfSocket_OnDraggableEnterOverMe>(this);
        halfSocket->OnBeforeReceivedObject.Add<&MWCApartmentPetFoodBowl::HalfSocket_OnBeforeReceivedObject>(this);
    }
}

void MWCApartmentPetFoodBowl::FullSocket_OnDraggableEnterOverMe() {
    Bite(true);
}

void MWCApartmentPetFoodBowl::HalfSocket_OnDraggableEnterOverMe() {
    Bite(false);
}

// From the full bowl leaveHalf is true and the half one shows; from the half bowl it is false and
// both are hidden.
void MWCApartmentPetFoodBowl::Bite(bool leaveHalf) {
    PlayOnce(*this, eatingSound);
    half->SetActive(leaveHalf);
    full->SetActive(false);
    auto deaf = [](const Ref<MWSocket>& s) {
        const Ref<Engine::BoxCollider2D> c = s ? s->Get<Engine::BoxCollider2D>() : nullptr;
        return c ? Hold(Ref<Engine::Collider2D>(c)) : Held{};
    };
    // Both sockets rest, not just the bitten one: the half bowl appears under the same pet and
    // could otherwise be bitten at once.
    fullDeaf = deaf(fullSocket);
    halfDeaf = deaf(halfSocket);
    waiting.Restart(this, WaitABit());
}

Routine MWCApartmentPetFoodBowl::WaitABit() {
    co_await Seconds(rest);
    // An empty Held put over the old one ends the hold on that collider.
    fullDeaf = {};
    halfDeaf = {};
}

void MWCApartmentPetFoodBowl::FullSocket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable) {
    fullSocket->RemoveOnBeforeRecieveObject(*draggable);
}

void MWCApartmentPetFoodBowl::HalfSocket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable) {
    halfSocket->RemoveOnBeforeRecieveObject(*draggable);
}

MW_COMPONENT(MWCApartmentPetFoodBowl, MWBehaviour, eatingSound);

} // namespace Mirrowen::Locations
