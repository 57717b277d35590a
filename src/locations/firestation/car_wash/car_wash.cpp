/*
 * Lets washing tools clean a vehicle in two ways: by being held over a hover region, or by rubbing
 * inside a polygon. MWCCarWash keeps the car's collider on while at least one listed tool is in
 * hand. A hover region matches tools by the number in their data holder and, after a delay, has
 * all regions checked together. Both ways end in the polygon's ShowCleanParticle, which rests the
 * foam, hides the mud and plays the clean effect.
 */
#include "locations/firestation/car_wash/car_wash.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/firestation/garage/vehicle.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEDataHolder;

// --- Counting the washing tools in hands.

void MWCCarWash::WhenStarted() {
    // The tools are gathered once, at the start: active objects whose number is in washID and that
    // can be dragged. One that becomes active later is not counted.
    washers.clear();
    for (const Ref<MWEDataHolder>& holder : Core::MWUtilities::FindAllComponentsOfType<MWEDataHolder>())
        if (holder && holder->Owner().ActiveInHierarchy() && std::ranges::find(washID, holder->ints) != washID.end())
            if (const Ref<MWDraggableObject> tool = holder->Get<MWDraggableObject>())
                washers.push_back(tool);
    held = 0;
    if (carCol)
        carCol->SetEnabled(false);
    for (const Ref<MWDraggableObject>& tool : washers) {
        tool->OnPointerDown.Add<&MWCCarWash::Picked>(this);
        tool->OnPointerUp.Add<&MWCCarWash::Dropped>(this);
    }
}

void MWCCarWash::Picked() {
    ++held;
    if (carCol)
        carCol->SetEnabled(true);
}

void MWCCarWash::Dropped() {
    // With two tools held, the first drop goes from 2 to 1 and leaves the collider on. A drop with
    // no counted pick would give -1, so the count is set back to 0 and the next pick still makes
    // 1.
    if (--held > 0)
        return;
    held = 0;
    if (carCol)
        carCol->SetEnabled(false);
}

MW_REGISTER(MWCCarWash, MWBehaviour){MW_FIELDS(MWCCarWash, carCol, washID)}

// --- Holding a tool over the vehicle.

std::vector<Ref<MWCFireStationHover>>& MWCFireStationHover::Regions() {
    // One list serves all hover regions. Entries can go empty and stay until another region starts
    // and prunes them, so readers test each one.
    static std::vector<Ref<MWCFireStationHover>> regions;
    return regions;
}

void MWCFireStationHover::WhenStarted() {
    if (const Ref<MWHovering> hover = Get<MWHovering>()) {
        hover->OnDraggableEnterRegion.Add<&MWCFireStationHover::Entered>(this);
        hover->OnDraggableLeaveRegion.Add<&MWCFireStationHover::Left>(this);
    }
    if (Engine::Transform* parent = GetTransform().Parent())
        pol = parent->Owner().GetInChildren<MWCFireStationPolygon>(true);
    std::erase_if(Regions(), [](const Ref<MWCFireStationHover>& r) { return !r; });
    Regions().push_back(Ref<MWCFireStationHover>(this));
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (ac)
            ac->SetLoop(true);
    }
}

namespace {
Ref<MWEDataHolder> Kind(const Ref<MWDraggableObject>& draggable) {
    return draggable ? draggable->Get<MWEDataHolder>() : nullptr;
}
// Needs a draggable that is not null; the callers make sure of it by testing Kind first.
Ref<Engine::ParticleSystem> Spray(const Ref<MWDraggableObject>& draggable) {
    return draggable->GetInChildren<Engine::ParticleSystem>(true);
}
} // namespace

void MWCFireStationHover::Entered(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    const Ref<MWEDataHolder> kind = Kind(draggable);
    if (!kind || kind->ints != id)
        return;
    if (const Ref<Engine::ParticleSystem> spray = Spray(draggable))
        spray->Play();
    isInHover = true;
    // The first entry starts the three seconds, and neither leaving nor entering again restarts
    // them. A tool that enters at 0, leaves at 1 and returns at 2.5 still counts as inside at 3.
    if (pol && !isCalled) {
        isCalled = true;
        pending = After(*this, 3.f, [] { CheckAll(); });
    }
    if (ac)
        ac->Play();
}

void MWCFireStationHover::Left(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    const Ref<MWEDataHolder> kind = Kind(draggable);
    if (!kind || kind->ints != id)
        return;
    if (const Ref<Engine::ParticleSystem> spray = Spray(draggable))
        spray->Stop();
    isInHover = false;
    if (ac)
        ac->Stop();
}

void MWCFireStationHover::CheckAll() {
    // Works on a copy, so the loop stays valid if a check leads to a change in the shared list.
    const std::vector<Ref<MWCFireStationHover>> regions = Regions();
    for (const Ref<MWCFireStationHover>& region : regions)
        if (region)
            region->CheckIsInside();
}

void MWCFireStationHover::CheckIsInside() {
    isCalled = false;
    // The shared check replaces this region's own timer. If one region is entered at 0 and another
    // at 2, the check at 3 covers both and the one due at 5 is dropped.
    pending.Cancel();
    if (!isInHover || !pol)
        return;
    if (const Ref<MWCFireStationFireAmbulanceTruck> vehicle = pol->truck())
        vehicle->HideMud();
    pol->ShowCleanParticle();
}

MW_REGISTER(MWCFireStationHover, MWBehaviour) {
    MW_FIELDS(MWCFireStationHover, id, sound)
}

// --- Scrubbing the outline.

void MWCFireStationPolygon::WhenStarted() {
    _cleanTime = cleanTime;
    checkParticle = true;
}

Ref<MWCFireStationFireAmbulanceTruck> MWCFireStationPolygon::truck() {
    if (!vehicle)
        vehicle = GetInParent<MWCFireStationFireAmbulanceTruck>(true);
    return vehicle;
}

bool MWCFireStationPolygon::IsInArea(Vec2 point) const {
    const Vec3 at = GetTransform().Position();
    // Only the position is taken off, not rotation or scale: with the object at (5, 2), the point
    // (6, 4) is tested as (1, 2).
    return Contains(polyDefault, point - Vec2{at.x, at.y});
}

// Each call with a point inside counts as one rub, and a point outside changes nothing. The result
// says whether mud is left, asked last so that it takes in a cleaning by this same rub.
bool MWCFireStationPolygon::MoveWashParticle(Vec2 point) {
    if (!IsInArea(point))
        return false;
    if (washParticle)
        if (const Ref<Engine::ParticleSystem> foam = washParticle->ParticleSystem();
            foam && foam->Owner().ActiveInHierarchy())
            foam->Emit(2);
    if (!check)
        check = Engine::StartRoutine(*this, YCheckParticle(), "YCheckParticle");
    _cleanTime -= 1;
    // isShowParticle keeps further rubs from setting off the clean effect again once the count has
    // run out.
    if (_cleanTime <= 0 && !isShowParticle) {
        isShowParticle = true;
        ShowCleanParticle();
    }
    if (washParticle)
        washParticle->GetTransform().SetPosition({point.x, point.y, 0});
    const Ref<MWCFireStationFireAmbulanceTruck> vehicle = truck();
    return vehicle && vehicle->HasMud();
}

void MWCFireStationPolygon::StopWashParticle() {
    RestFoam();
}

void MWCFireStationPolygon::ShowCleanParticle() {
    StopWashParticle();
    if (const Ref<MWCFireStationFireAmbulanceTruck> vehicle = truck())
        vehicle->HideMud();
    if (cleanParticle)
        cleanParticle->Play();
}

// A count that has not run out starts again every twenty seconds, from the first rub.
Routine MWCFireStationPolygon::YCheckParticle() {
    while (checkParticle) {
        co_await Seconds(20);
        // The reset follows the clock, not the last rub: with cleanTime 30, twenty rubs in the
        // first 19 seconds bring the count to 10, and at 20 it is back at 30.
        _cleanTime = cleanTime;
    }
}

MW_REGISTER(MWCFireStationPolygon, Extensions::MWEPolygon) {}

MW_COMPONENT(MWCFireStationCarCleaner, MWBehaviour);

} // namespace Mirrowen::Locations
