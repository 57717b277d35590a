/*
 * Turns a car held over the road into damage. A press settles which obstacle counts, and each hold
 * callback after it tests the car's position against the road's band and two zones, picks a tyre
 * and hands it to that obstacle's effect. The pothole and the nails read and clear the car's own
 * charge and oil flags, so further holds over the same spot do not repeat that harm until the flag
 * is set again.
 */
#include "locations/garage/street/road_damage.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/garage/car/battery.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/car/repairs.hpp"
#include "locations/garage/car/scratch.hpp"
#include "locations/garage/car/wheel.hpp"

namespace Mirrowen::Locations {

namespace {

bool Shown(const Core::RGameObject& o) {
    return o.Target() && o.Target()->ActiveSelf();
}

} // namespace

void MWCGarageObsticleDetection::WhenStarted() {
    clickable = Get<MWClickableObject>();
    repairManager = Get<MWCGarageCarRepairTool>();
    if (!clickable)
        return;
    clickable->OnPointerHold.Add<&MWCGarageObsticleDetection::Held>(this);
    clickable->OnPointerDown.Add<&MWCGarageObsticleDetection::Pressed>(this);
}

// Starting from nothing matters: otherwise a press on a clear road would keep the obstacle of the
// press before, and Held would go on doing damage.
void MWCGarageObsticleDetection::Pressed() {
    // A later match wins: mud over nails, nails over the pothole.
    obsticle = Obsticle::nothing;
    if (Shown(potHole))
        obsticle = Obsticle::potHole;
    if (Shown(nails))
        obsticle = Obsticle::nails;
    if (Shown(mud))
        obsticle = Obsticle::mud;
}

void MWCGarageObsticleDetection::Held() {
    if (obsticle == Obsticle::nothing)
        return;
    const Vec2 at = WorldPosition();
    // Both limits are outside the road: a y of exactly 0.7 or 1.5 does nothing.
    if (at.y <= ROAD_BOTTOM || at.y >= ROAD_TOP)
        return;
    // At x 68.5 a car with scale x 1 has its back tyre in zone A, and one with scale x -1 its
    // front tyre. At 70.5, between the zones, nothing is hit.
    const bool mirrored = GetTransform().LocalScale().x == -1;
    if (at.x > ZONE_A.left && at.x < ZONE_A.right)
        SelectObsticle(mirrored ? Tire::front : Tire::back);
    else if (at.x > ZONE_B.left && at.x < ZONE_B.right)
        SelectObsticle(mirrored ? Tire::back : Tire::front);
}

void MWCGarageObsticleDetection::SelectObsticle(Tire tire) {
    if (tire != Tire::front && tire != Tire::back)
        return;
    switch (obsticle) {
    case Obsticle::potHole:
        HoleBreake(tire);
        break;
    case Obsticle::nails:
        NailsBrake(tire);
        break;
    case Obsticle::mud:
        // Mud keeps no flag here, so this runs at each hold inside a zone, whichever tyre it is.
        if (repairManager)
            repairManager->MakeMudy();
        break;
    case Obsticle::nothing:
        break;
    }
}

namespace {

// The wheel in the chosen socket; none when the child has taken it off.
Ref<MWCGarageCarWheel> WheelIn(const Ref<MWSocket>& socket) {
    if (!socket)
        return {};
    return socket->Owner().GetInChildren<MWCGarageCarWheel>(true);
}

} // namespace

void MWCGarageObsticleDetection::HoleBreake(Tire tire) {
    if (tire != Tire::front && tire != Tire::back)
        return;
    // The flag is cleared even without a repair manager; the battery goes flat, only the blinkers
    // are missing.
    if (charger && charger->charged) {
        if (repairManager)
            repairManager->StartBlinkers();
        charger->charged = false;
    }
    if (screch && !screch->scrached) {
        if (repairManager)
            repairManager->MakeScratch();
        screch->scrached = true;
    }
    // Looked up at each hit, so a wheel changed since the last one is judged by its own state.
    Ref<MWCGarageCarWheel> wheel = WheelIn(tire == Tire::back ? BackWheelSocket : FrontWheelSocket);
    if (wheel && !wheel->isDeflated)
        wheel->Deflate();
}

void MWCGarageObsticleDetection::NailsBrake(Tire tire) {
    if (tire != Tire::front && tire != Tire::back)
        return;
    if (oil && oil->oil) {
        if (repairManager)
            repairManager->StartSmokeParticle();
        oil->oil = false;
    }
    Ref<MWCGarageCarWheel> wheel = WheelIn(tire == Tire::back ? BackWheelSocket : FrontWheelSocket);
    if (wheel && !wheel->isDeflated)
        wheel->Deflate();
}

MW_ENUM(MWCGarageObsticleDetection::Tire, front, back);
MW_ENUM(MWCGarageObsticleDetection::Obsticle, potHole, nails, mud, nothing);
MW_COMPONENT(MWCGarageObsticleDetection, MWBehaviour, potHole, nails, mud, oil, charger, screch, FrontWheelSocket,
             BackWheelSocket, obsticle);

} // namespace Mirrowen::Locations
