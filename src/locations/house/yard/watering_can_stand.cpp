/*
 * The stand's socket reports draggables entering and leaving the space over it, and each report
 * may mirror a watering can through SwitchSide. Which way a can points is read from the sign of
 * its wateringPoint.x, compared with `side`. No record is kept of which cans were turned: entering
 * and leaving both judge by that sign alone.
 */
#include "locations/house/yard/watering_can_stand.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/garden/watering_can.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

// --- The watering-can stand.

namespace {

Ref<Extensions::MWEWateringCan> CanOf(const Ref<MWDraggableObject>& d) {
    return d ? d->Get<Extensions::MWEWateringCan>() : nullptr;
}
} // namespace

void MWCHomeFlipWateringCan::WhenStarted() {
    if (!FillFromCildren(me)) {
        // With no socket there is nothing to listen to, so the component switches itself off.
        SetEnabled(false);
        return;
    }
    me->OnDraggableEnterOverMe.Add<&MWCHomeFlipWateringCan::Me_OnDraggableEnterOverMe>(this);
    me->OnDraggableExitOverMe.Add<&MWCHomeFlipWateringCan::Me_OnDraggableExitOverMe>(this);
    me->draggableIgnoreInterogations.Add<&MWCHomeFlipWateringCan::Ignores>(this);
}

bool MWCHomeFlipWateringCan::Ignores(Ref<MWDraggableObject> draggable, Vec2) {
    // True means ignore: everything without a watering-can component, null included.
    return !CanOf(draggable);
}

void MWCHomeFlipWateringCan::Me_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWEWateringCan> can = CanOf(draggable);
    if (!can)
        return;
    // With side Right, a can at x = -2 is mirrored to 2 here, and the exit handler turns 2 back to
    // -2. A can at x = 0 is mirrored by neither.
    const float x = can->wateringPoint.x;
    if ((x < 0 && side == Side::Right) || (x > 0 && side == Side::Left))
        SwitchSide(*draggable, *can);
}

void MWCHomeFlipWateringCan::Me_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWEWateringCan> can = CanOf(draggable);
    if (!can)
        return;
    const float x = can->wateringPoint.x;
    if ((x > 0 && side == Side::Right) || (x < 0 && side == Side::Left))
        SwitchSide(*draggable, *can);
}

// Apart from the stream's z scale, which becomes 0, each change is a negation or a toggle, so a
// second call undoes the first.
void MWCHomeFlipWateringCan::SwitchSide(MWDraggableObject& draggable, Extensions::MWEWateringCan& can) {
    if (Ref<Core::MWSprites> sprites = draggable.Sprites())
        for (Engine::Transform* child : sprites->GetTransform().Children()) {
            // Scale and position are both negated: the scale alone would mirror each picture in
            // place and leave it at its old offset.
            const Engine::Vec3 s = child->LocalScale();
            child->SetLocalScale({-s.x, s.y, s.z});
            const Engine::Vec3 p = child->LocalPosition();
            child->SetLocalPosition({-p.x, p.y, p.z});
        }
    if (can.targetPoint) {
        const Engine::Vec3 p = can.targetPoint->GetTransform().LocalPosition();
        can.targetPoint->GetTransform().SetLocalPosition({-p.x, p.y, p.z});
    }
    // The enter and exit handlers read this sign, so it must change together with the pictures.
    can.wateringPoint.x = -can.wateringPoint.x;
    can.startTilt = -can.startTilt;
    can.endTilt = -can.endTilt;
    // The holes it waters lie under the spout, which is now on the other side.
    can.isLeft = !can.isLeft;
    if (can.waterSprite) {
        const Engine::Vec3 s = can.waterSprite->GetTransform().LocalScale();
        can.waterSprite->GetTransform().SetLocalScale({-s.x, s.y, 0});
    }
    StopAllRoutines();
}

MW_ENUM(MWCHomeFlipWateringCan::Side, Left, Right);

MW_COMPONENT(MWCHomeFlipWateringCan, MWBehaviour, side);

} // namespace Mirrowen::Locations
