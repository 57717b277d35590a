/*
 * Writes a visible or invisible status into the markers of the dolls below the targets. One way
 * compares each doll's height with `limit_y` over all targets, the other gives every doll of one
 * target, chosen by index, the same status. Both leave out dolls in the menu and dolls without a
 * marker. Nothing here follows the ride's movement: a status is written only when one of the
 * public operations is called, so the ride has to call again when its riders have moved.
 */
#include "locations/park/shared/riders_shown.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "locations/shared/shelf_places.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;
using Status = Extensions::MWEVisibility::VisibleStatus;

namespace {
void Mark(const Engine::SceneObject& under, Status status) {
    for (const Ref<MWECharacterController>& doll : under.GetAllInChildren<MWECharacterController>(true))
        if (!doll->IsInMenu())
            if (Ref<Extensions::MWEVisibility> marker = doll->Visibility())
                marker->isVisibleStatus = status;
}
} // namespace

void MWCBrisko1CharacterVisibilityHandler::HandleAllTargetVisibilityByY() {
    if (!limit_y)
        return;
    const float limit = limit_y->Position().y;
    for (const Core::RGameObject& target : targets) {
        Engine::SceneObject* object = target;
        if (!object)
            continue;
        for (const Ref<MWECharacterController>& doll : object->GetAllInChildren<MWECharacterController>(true)) {
            if (doll->IsInMenu())
                continue;
            // Only a doll strictly above the limit is hidden: with the limit at 3, one at 3.2
            // becomes invisible and one at exactly 3 stays visible.
            if (Ref<Extensions::MWEVisibility> marker = doll->Visibility())
                marker->isVisibleStatus = doll->WorldPositionY() > limit ? Status::Invisible : Status::Visible;
        }
    }
}

void MWCBrisko1CharacterVisibilityHandler::SetTargetChildrenVisible(int targetIndex) {
    SetTargetChildren(targetIndex, true);
}

void MWCBrisko1CharacterVisibilityHandler::SetTargetChildrenInvisible(int targetIndex) {
    SetTargetChildren(targetIndex, false);
}

void MWCBrisko1CharacterVisibilityHandler::SetTargetChildren(int targetIndex, bool visible) {
    // The sign is tested before the cast below, which would turn -1 into a huge index. With three
    // targets, 0 to 2 pass.
    if (targetIndex < 0 || targetIndex >= static_cast<int>(targets.size()))
        return;
    Engine::SceneObject* object = targets[static_cast<std::size_t>(targetIndex)];
    if (!object)
        return;
    const Status status = visible ? Status::Visible : Status::Invisible;
    Mark(*object, status);
    // The places may point to transforms that do not lie below the target, so their dolls are
    // marked separately. A doll reached both ways gets the same status twice, which changes
    // nothing.
    if (Ref<MWCHomeDetectSocketPositions> places = object->Get<MWCHomeDetectSocketPositions>())
        for (const MWCHomeDetectSocketPositions::Position& place : places->positions)
            if (place.transformObject)
                Mark(place.transformObject->Owner(), status);
}

MW_REGISTER(MWCBrisko1CharacterVisibilityHandler, MWBehaviour) {
    type.Fields<&MWCBrisko1CharacterVisibilityHandler::targets, &MWCBrisko1CharacterVisibilityHandler::limit_y>(
        "targets", "limit_y");
    type.Operation<&MWCBrisko1CharacterVisibilityHandler::HandleAllTargetVisibilityByY>("HandleAllTargetVisibilityByY");
    type.Operation<&MWCBrisko1CharacterVisibilityHandler::SetTargetChildrenVisible>("SetTargetChildrenVisible");
    type.Operation<&MWCBrisko1CharacterVisibilityHandler::SetTargetChildrenInvisible>("SetTargetChildrenInvisible");
}

} // namespace Mirrowen::Locations
