#include "locations/apartment/boys_room/folding_bed.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCApartmentFoldingBed::WhenStarted() {
    bedSocket = GetInChildren<MWSocket>(true);
    clickable->OnPointerDown.Add<&MWCApartmentFoldingBed::Clickable_OnPointerDown>(this);
    objAnim->onStartAnimReached.Add<&MWCApartmentFoldingBed::ObjAnim_onStartAnimReached>(this);
}

// The frame animation turns back at each end: one play unfolds the bed, the next folds it. Someone lies on it when
// its socket holds anything (the socket's own sound hangs under it too, and counts for nothing).
void MWCApartmentFoldingBed::Clickable_OnPointerDown() {
    if (isOut && bedSocket && bedSocket->Count() > 0)
        return;
    PlayOnce(*this, isOut ? closeSound : openSound, {.at = this});
    objAnim->PlayTheAnimation();
    isOut = !isOut;
}

void MWCApartmentFoldingBed::ObjAnim_onStartAnimReached() {
    if (bedSocket)
        bedSocket->DiscardAll();
}

void MWCApartmentFoldingBed::OpenBed() {
    objAnim->PlayTheAnimation();
}

void MWCApartmentFoldingBed::CloseBed() {
    objAnim->PlayTheAnimation();
}

MW_REGISTER(MWCApartmentFoldingBed, MWBehaviour) {
    MW_FIELDS(MWCApartmentFoldingBed, openSound, closeSound, isOut)
    type.Operation<&MWCApartmentFoldingBed::OpenBed>("OpenBed");
    type.Operation<&MWCApartmentFoldingBed::CloseBed>("CloseBed");
}

} // namespace Mirrowen::Locations
