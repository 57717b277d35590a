/*
 * Two behaviours follow the fridge door by watching one object being enabled and disabled. `open`
 * flips at each enable, so the four calls of a full cycle each do something different to the
 * magnets or the shelves.
 */
#include "locations/street/apartment/fridge.hpp"

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCStreetFridgeMagnets::WhenStarted() {
    inside1 = fridgeSocket1 ? fridgeSocket1->Get<Engine::BoxCollider2D>() : nullptr;
    inside2 = fridgeSocket2 ? fridgeSocket2->Get<Engine::BoxCollider2D>() : nullptr;
    for (const Ref<Engine::BoxCollider2D>& c : {inside1, inside2})
        if (c)
            c->SetEnabled(false);
}

void MWCStreetFridgeMagnets::Activate(bool on) {
    if (socket)
        socket->SetActive(on);
    for (const Ref<Engine::BoxCollider2D>& c : {inside1, inside2})
        if (c)
            c->SetEnabled(!on);
}

void MWCStreetFridgeMagnets::ScaleDown() {
    if (socket)
        socket->GetTransform().SetLocalScale({scale, 1, 1});
}

void MWCStreetFridgeMagnets::ScaleUp() {
    if (socket)
        socket->GetTransform().SetLocalScale({1, 1, 1});
}

// Starting from a shut door, the first enable sets `open` and narrows the magnets, and the disable
// takes them away. The next enable clears `open` and brings them back still narrow, and the
// disable after it widens them.
void MWCStreetFridgeDoor::WhenEnabled() {
    if (!magnetScript)
        return;
    const bool was = open;
    open = !open;
    if (was)
        magnetScript->Activate(true);
    else
        magnetScript->ScaleDown();
}

void MWCStreetFridgeDoor::WhenDisabled() {
    if (!magnetScript)
        return;
    if (open)
        magnetScript->Activate(false);
    else
        magnetScript->ScaleUp();
}

MW_COMPONENT(MWCStreetFridgeMagnets, MWBehaviour, fridgeSocket1, fridgeSocket2, socket, scale);
MW_COMPONENT(MWCStreetFridgeDoor, MWBehaviour, magnetScript);

} // namespace Mirrowen::Locations
