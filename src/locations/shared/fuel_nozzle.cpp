/*
 * Drives a hose nozzle through the pointer events of its draggable and a separate switch.
 * WhenStarted finds the parts, subscribes the handlers and gathers the seed holes, which are
 * gathered again after a load. While the nozzle is held, Held bounds its position and, with the
 * water on, grows the holes in reach; letting go outside a socket leads to PutBack. The free
 * functions in HoseNozzle keep no state of their own: the flag, the spray, the sound and the hole
 * lists are passed in by the nozzle.
 */
#include "locations/shared/fuel_nozzle.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Locations {

namespace HoseNozzle {

Ref<MWAudioController> WaterSound(MWBehaviour& nozzle, const Ref<Engine::AudioClip>& clip) {
    Ref<MWAudioController> ac = BorrowSound(nozzle, clip, {.keep = true, .at = &nozzle});
    if (ac) {
        ac->SetLoop(true);
        ac->SetVolume(1);
    }
    return ac;
}

void Water(bool on, const Ref<Extensions::MWEInstantiateParticleSystem>& ps, const Ref<MWAudioController>& ac) {
    if (!ps)
        return;
    if (on) {
        ps->Play();
        if (ac)
            ac->Play();
    } else {
        ps->Stop();
        if (ac)
            ac->Stop();
    }
}

// The first corner must hold the smaller x and y, since std::clamp is undefined when its lower
// bound exceeds the upper. Depth is left as it was.
void KeepWithin(Engine::Transform& nozzle, const Ref<Engine::Transform>& lo, const Ref<Engine::Transform>& hi) {
    if (!lo || !hi)
        return;
    const Vec3 low = lo->Position(), high = hi->Position();
    Vec3 at = nozzle.Position();
    at.x = std::clamp(at.x, low.x, high.x);
    at.y = std::clamp(at.y, low.y, high.y);
    nozzle.SetPosition(at);
}

void UpdateReach(const Ref<Engine::Transform>& target, float radius,
                 const std::vector<Ref<Extensions::MWESeedHole>>& holes,
                 std::vector<Ref<Extensions::MWESeedHole>>& inReach) {
    if (!target)
        return;
    const Vec3 centre = target->Position();
    for (const Ref<Extensions::MWESeedHole>& hole : holes) {
        if (!hole)
            continue;
        const float distance = Engine::Distance(hole->GetTransform().Position(), centre);
        // The search is repeated for each hole, so the iterator is still valid when erase uses it,
        // and a hole can't be listed twice. With a radius of 1, a hole at 0.8 joins, one at 1.2
        // leaves, and one at exactly 1 matches neither branch.
        const auto listed = std::find(inReach.begin(), inReach.end(), hole);
        if (radius > distance && listed == inReach.end())
            inReach.push_back(hole);
        else if (radius < distance && listed != inReach.end())
            inReach.erase(listed);
    }
}

std::vector<Ref<Extensions::MWESeedHole>> AllSeedHoles() {
    return Core::MWUtilities::FindAllComponentsOfType<Extensions::MWESeedHole>();
}

} // namespace HoseNozzle

void MWCGarageGasGun::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    ps = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    ac = HoseNozzle::WaterSound(*this, waterSound);
    if (draggable) {
        draggable->draggableScale = 0;
        draggable->OnPointerDown.Add<&MWCGarageGasGun::PickedUp>(this);
        draggable->OnPointerUp.Add<&MWCGarageGasGun::LetGo>(this);
        draggable->OnPointerHold.Add<&MWCGarageGasGun::Held>(this);
    }
    if (hoseSwitch)
        hoseSwitch->OnPointerUp.Add<&MWCGarageGasGun::Switch>(this);
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetEnabled(true);
    HandleOnAfterLoad();
}

void MWCGarageGasGun::HandleOnAfterLoad() {
    seedHoles = HoseNozzle::AllSeedHoles();
}

// Each grab starts with no hole in reach, so a hole at exactly the radius isn't carried over from
// the previous grab.
void MWCGarageGasGun::PickedUp() {
    tempSeedHoles.clear();
}

// The list in reach is brought up to date here through GetSeedHoles, after the position has been
// bounded, so the holes are measured from where the nozzle really ends up. With the water off the
// list isn't updated at all.
void MWCGarageGasGun::Held() {
    HoseNozzle::KeepWithin(GetTransform(), minPoints, maxPoints);
    GetTransform().SetLocalScale({1, 1, 1});
    if (hasWater)
        for (const Ref<Extensions::MWESeedHole>& hole : GetSeedHoles())
            if (hole)
                hole->Grow();
}

void MWCGarageGasGun::LetGo() {
    // A socket that takes the nozzle as it is let go tells so only once it has slid in: the nozzle it is taking is
    // not hung back.
    if (!inCarSocket && !(draggable && draggable->CurrentSocketParent()))
        PutBack();
}

// Besides LetGo, this can be called from outside, so it restores everything itself: the holster,
// the scale, the sorting and the empty list. Without a holster or a draggable the nozzle stays
// where it is, but the rest is still reset.
void MWCGarageGasGun::PutBack() {
    if (hoseSocket && draggable)
        hoseSocket->Receive(*draggable, true);
    GetTransform().SetLocalScale({1, 1, 1});
    for (const Ref<Engine::SpriteRenderer>& r : {gasMask, gasMaskPillar})
        if (r)
            r->SetSortingLayerName("S_INTERACTIVE");
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetEnabled(true);
    tempSeedHoles.clear();
}

void MWCGarageGasGun::Switch() {
    hasWater = !hasWater;
    HoseNozzle::Water(hasWater, ps, ac);
}

// The returned reference is to the member list itself, which the next call updates and PickedUp
// and PutBack clear; a caller that needs it for longer must copy it.
const std::vector<Ref<Extensions::MWESeedHole>>& MWCGarageGasGun::GetSeedHoles() {
    HoseNozzle::UpdateReach(targetPoint, targetRadius, seedHoles, tempSeedHoles);
    return tempSeedHoles;
}

MW_REGISTER(MWCGarageGasGun, MWBehaviour) {
    MW_FIELDS(MWCGarageGasGun, hasWater, minPoints, maxPoints, hoseSocket, hoseSwitch, targetPoint, targetRadius,
              waterSound, gasMask, gasMaskPillar, inCarSocket);
    type.Operation<&MWCGarageGasGun::PutBack>("PutBack");
    type.Operation<&MWCGarageGasGun::HandleOnAfterLoad>("HandleOnAfterLoad");
}

} // namespace Mirrowen::Locations
