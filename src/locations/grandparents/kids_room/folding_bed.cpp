/*
 * Lets the lever play the bed's animation and waits for one of its two ends to be reached. LeverUp
 * holds the lever's collider, and Arrived or Returned releases it, whichever end comes. Returned,
 * the folded end, also empties both sockets.
 */
#include "locations/grandparents/kids_room/folding_bed.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsAutoBed::WhenStarted() {
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable) {
        leverCollider = clickable->Get<Engine::Collider2D>();
        clickable->OnPointerUp.Add<&MWCGrandparentsAutoBed::LeverUp>(this);
    }
    anim->onEndAnimReached.Add<&MWCGrandparentsAutoBed::Arrived>(this);
    anim->onStartAnimReached.Add<&MWCGrandparentsAutoBed::Returned>(this);
}

// Someone counts as lying here if an active, enabled character controller is among the bed's
// children; LeverUp then ignores the tap, whichever way the bed would go.
bool MWCGrandparentsAutoBed::SomeoneLies() const {
    for (const Ref<Extensions::MWECharacterController>& c :
         Owner().GetAllInChildren<Extensions::MWECharacterController>(false))
        if (c->IsActiveAndEnabled())
            return true;
    return false;
}

void MWCGrandparentsAutoBed::LeverUp() {
    if (SomeoneLies())
        return;
    anim->PlayTheAnimation();
    leverLock = Hold(leverCollider);
}

void MWCGrandparentsAutoBed::Arrived() {
    leverLock.Release();
}

void MWCGrandparentsAutoBed::Returned() {
    leverLock.Release();
    if (bedLeft)
        bedLeft->DiscardAll();
    if (bedRight)
        bedRight->DiscardAll();
}

MW_COMPONENT(MWCGrandparentsAutoBed, MWBehaviour, bedLeft, bedRight);

} // namespace Mirrowen::Locations
