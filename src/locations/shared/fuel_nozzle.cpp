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

void MWCGarageGasGun::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    ps = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    ac = BorrowSound(*this, waterSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetVolume(1);
    }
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
    seedHoles = Core::MWUtilities::FindAllComponentsOfType<Extensions::MWESeedHole>();
}

void MWCGarageGasGun::PickedUp() {
    tempSeedHoles.clear();
}

void MWCGarageGasGun::Held() {
    if (minPoints && maxPoints) {
        const Vec3 lo = minPoints->Position(), hi = maxPoints->Position();
        Vec3 at = GetTransform().Position();
        at.x = std::clamp(at.x, lo.x, hi.x);
        at.y = std::clamp(at.y, lo.y, hi.y);
        GetTransform().SetPosition(at);
    }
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
    if (!ps)
        return;
    if (hasWater) {
        ps->Play();
        if (ac)
            ac->Play();
    } else {
        ps->Stop();
        if (ac)
            ac->Stop();
    }
}

const std::vector<Ref<Extensions::MWESeedHole>>& MWCGarageGasGun::GetSeedHoles() {
    if (!targetPoint)
        return tempSeedHoles;
    const Vec3 centre = targetPoint->Position();
    for (const Ref<Extensions::MWESeedHole>& hole : seedHoles) {
        if (!hole)
            continue;
        const float distance = Engine::Distance(hole->GetTransform().Position(), centre);
        const auto listed = std::find(tempSeedHoles.begin(), tempSeedHoles.end(), hole);
        if (targetRadius > distance && listed == tempSeedHoles.end())
            tempSeedHoles.push_back(hole);
        else if (targetRadius < distance && listed != tempSeedHoles.end())
            tempSeedHoles.erase(listed);
    }
    return tempSeedHoles;
}

MW_REGISTER(MWCGarageGasGun, MWBehaviour) {
    MW_FIELDS(MWCGarageGasGun, hasWater, minPoints, maxPoints, hoseSocket, hoseSwitch, targetPoint, targetRadius,
              waterSound, gasMask, gasMaskPillar, inCarSocket);
    type.Operation<&MWCGarageGasGun::PutBack>("PutBack");
    type.Operation<&MWCGarageGasGun::HandleOnAfterLoad>("HandleOnAfterLoad");
}

} // namespace Mirrowen::Locations
