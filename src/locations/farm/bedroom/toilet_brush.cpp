/*
 * Catches a draggable whose object name contains "toiletbrush" while it is held over the socket,
 * and lets it slide only up and down there with a looping sound. The hold handler places the brush
 * anew at each call, while alreadyCalled lets the sound start just once per visit. The exit
 * handler stops the sound, undoes the parent and the sorting, and clears that flag for the next
 * visit. A tap on the switch flips isOn, and while it is set the hold handler leaves the brush
 * alone.
 */
#include "locations/farm/bedroom/toilet_brush.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr const char* BrushName = "toiletbrush";
} // namespace

bool MWCFarmHouseToiletBrush::IsBrush(const MWDraggableObject& draggable) {
    return draggable.Owner().Name().find(BrushName) != std::string::npos;
}

bool MWCFarmHouseToiletBrush::Scrubbing() const {
    return ac && ac->IsPlaying();
}

void MWCFarmHouseToiletBrush::WhenStarted() {
    sock = Get<MWSocket>();
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
    if (sock) {
        sock->OnDraggableExitOverMe.Add<&MWCFarmHouseToiletBrush::Sock_OnDraggableExitOverMe>(this);
        sock->OnDraggableHoldOverMe.Add<&MWCFarmHouseToiletBrush::Sock_OnDraggableHoldOverMe>(this);
    }
    if (click)
        click->OnPointerDown.Add<&MWCFarmHouseToiletBrush::Click_OnPointerDown>(this);
}

void MWCFarmHouseToiletBrush::Click_OnPointerDown() {
    isOn = !isOn;
}

void MWCFarmHouseToiletBrush::Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> draggable, Vec2) {
    if (!IsBrush(*draggable) || isOn || !sock)
        return;
    draggable->GetTransform().SetParent(sock->GetTransform().Parent(), true);
    // The order follows the socket's own: a socket at 100 puts the brush at 97, three below it.
    draggable->UpdateSorting(sock->SortingOrder() - BelowSocket, Core::SpriteLayer::S_INTERACTIVE);
    const Vec3 at = draggable->GetTransform().Position();
    // The x comes from the socket, so only y follows the finger: with limits 0 and 1, a brush held
    // at 1.4 stays at 1. std::clamp needs minY to be no greater than maxY.
    draggable->GetTransform().SetPosition({sock->WorldPositionX(), std::clamp(at.y, minY, maxY), at.z});
    isOver = true;
    if (!alreadyCalled) {
        if (ac)
            ac->Play();
        alreadyCalled = true;
    }
}

void MWCFarmHouseToiletBrush::Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> draggable, Vec2) {
    if (!IsBrush(*draggable) || isOn)
        return;
    if (ac)
        ac->Stop();
    draggable->GetTransform().SetParent(nullptr, true);
    draggable->UpdateSorting(HeldOrder, Core::SpriteLayer::S_DRAGGABLE);
    isOver = alreadyCalled = false;
}

MW_COMPONENT(MWCFarmHouseToiletBrush, MWBehaviour, loopSound, minY, maxY, click, isOn, isOver, alreadyCalled);

} // namespace Mirrowen::Locations
