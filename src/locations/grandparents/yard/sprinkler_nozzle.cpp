/*
 * The nozzle is driven by the pointer events of its own draggable: holding limits, mirrors and
 * waters, and letting go hands it to the holster's socket. The tap flips hasWater on its own,
 * whether or not the nozzle is held. All seed holes are gathered ahead of time, and the ones
 * within the spray's reach are picked from them while it is held.
 */
#include "locations/grandparents/yard/sprinkler_nozzle.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/shared/fuel_nozzle.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsFullHose::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    if (draggable) {
        draggable->OnPointerDown.Add<&MWCGrandparentsFullHose::PickedUp>(this);
        draggable->OnPointerUp.Add<&MWCGrandparentsFullHose::LetGo>(this);
        draggable->OnPointerHold.Add<&MWCGrandparentsFullHose::Held>(this);
    }
    if (hoseSwitch)
        hoseSwitch->OnPointerUp.Add<&MWCGrandparentsFullHose::Switch>(this);
    ps = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    seedHoles = HoseNozzle::AllSeedHoles();
    ac = HoseNozzle::WaterSound(*this, waterSound);
}

void MWCGrandparentsFullHose::WhenLoaded() {
    seedHoles = HoseNozzle::AllSeedHoles();
}

void MWCGrandparentsFullHose::Switch() {
    hasWater = !hasWater;
    HoseNozzle::Water(hasWater, ps, ac);
}

void MWCGrandparentsFullHose::PickedUp() {
    tempSeedHoles.clear();
}

// It points away from its holster: mirrored while right of it.
void MWCGrandparentsFullHose::Held() {
    Engine::Transform& t = GetTransform();
    // Limited before the side is tested, because the limit can change the x that the test reads.
    HoseNozzle::KeepWithin(t, minPoints, maxPoints);
    const bool right = hoseSocket && t.Position().x > hoseSocket->GetTransform().Position().x;
    // Without a holster set, the nozzle keeps its plain scale.
    t.SetLocalScale(right ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
    // Only the watering depends on the tap; a dry nozzle has already been limited and turned
    // above.
    if (!hasWater)
        return;
    HoseNozzle::UpdateReach(targetPoint, targetRadius, seedHoles, tempSeedHoles);
    for (const Ref<Extensions::MWESeedHole>& hole : tempSeedHoles)
        if (hole)
            hole->Grow();
}

void MWCGrandparentsFullHose::LetGo() {
    if (hoseSocket && draggable)
        hoseSocket->Receive(*draggable, true);
    // A nozzle let go right of the holster is still mirrored, and no hold event follows that would
    // turn it back.
    GetTransform().SetLocalScale({1, 1, 1});
    tempSeedHoles.clear();
}

MW_COMPONENT(MWCGrandparentsFullHose, MWBehaviour, hasWater, minPoints, maxPoints, hoseSocket, hoseSwitch, targetPoint,
             targetRadius, waterSound);

} // namespace Mirrowen::Locations
