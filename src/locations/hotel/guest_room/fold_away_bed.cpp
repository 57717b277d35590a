/*
 * Folds a bed out and in on a press, and clears sleeping places that are no longer shown.
 * MWCHotelFoldableBed keeps the state in isOut and on each change plays a sound and an animation
 * and swaps which sockets are visible. MWCHotelFixFoldingSleepSocket listens to presses on its own
 * object and acts a moment later; it judges by the visibility of its sockets and does not read
 * isOut.
 */
#include "locations/hotel/guest_room/fold_away_bed.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

// An unassigned socket counts as empty, so it does not block a tap.
bool Holds(const Ref<MWSocket>& socket) {
    return socket && socket->Count() > 0;
}

void Empty(const Ref<MWSocket>& socket) {
    if (socket)
        socket->RemoveAll();
}

void SetShown(const Ref<MWSocket>& socket, bool shown) {
    if (socket)
        socket->Owner().SetActive(shown);
}

void PlayFrom(const Ref<MWAudioController>& c) {
    if (c)
        c->Play();
}

} // namespace

void MWCHotelFoldableBed::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCHotelFoldableBed::Clickable_OnPointerDown>(this);
    // Both sounds are borrowed once and kept for later presses. Without a clip the controller
    // stays empty and PlayFrom does nothing.
    if (open)
        openContr = BorrowSound(*this, open, {.keep = true, .at = this});
    if (close)
        closeContr = BorrowSound(*this, close, {.keep = true, .at = this});
    // Put off by 0.5, so that restored sleepers can be in their sockets when these are counted.
    After(*this, 0.5f, &MWCHotelFoldableBed::DoAfterLoad);
}

void MWCHotelFoldableBed::DoAfterLoad() {
    // Sleepers the room's save brought back keep the bed folded out.
    if ((Holds(sleepSocket1) || Holds(sleepSocket2)) && anim)
        anim->Play(openBed);
}

void MWCHotelFoldableBed::Clickable_OnPointerDown() {
    // With more than one input down the press is dropped before anything changes. Without a camera
    // manager this test is skipped.
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        if (cameras->GetNumberOfInputs() > 1)
            return;
    // Each direction is blocked by the sockets of the current state: folding out by the folded
    // seat, folding in by both sleeping places and the unfolded seat.
    if (!isOut) {
        if (Holds(sitSocketFolded))
            return;
        PlayFrom(openContr);
        if (anim)
            anim->Play(openBed);
        if (sleepGo)
            sleepGo->SetActive(true);
        // Emptied before it is hidden, so that nothing stays behind in a socket out of sight.
        Empty(sitSocketFolded);
        SetShown(sitSocketFolded, false);
        SetShown(sitSocketUnfolded, true);
        isOut = true;
    } else {
        if (Holds(sleepSocket1) || Holds(sleepSocket2) || Holds(sitSocketUnfolded))
            return;
        PlayFrom(closeContr);
        if (anim)
            anim->Play(closeBed);
        Empty(sitSocketUnfolded);
        SetShown(sitSocketUnfolded, false);
        // The sleeping places are emptied while sleepGo is still active, and only then is it
        // switched off.
        Empty(sleepSocket1);
        Empty(sleepSocket2);
        if (sleepGo)
            sleepGo->SetActive(false);
        SetShown(sitSocketFolded, true);
        isOut = false;
    }
}

MW_REGISTER(MWCHotelFoldableBed, MWBehaviour) {
    MW_FIELDS(MWCHotelFoldableBed, anim, openBed, closeBed, sleepGo, sitSocketUnfolded, sitSocketFolded, sleepSocket1,
              sleepSocket2, open, close, isOut);
    type.Operation<&MWCHotelFoldableBed::DoAfterLoad>("DoAfterLoad");
}

void MWCHotelFixFoldingSleepSocket::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCHotelFixFoldingSleepSocket::Clickable_OnPointerDown>(this);
}

void MWCHotelFixFoldingSleepSocket::Clickable_OnPointerDown() {
    // The delay lets the press take effect first, so the check sees the sockets as the bed's new
    // state leaves them.
    After(*this, 0.3f, &MWCHotelFixFoldingSleepSocket::DiscardSleepingBastard);
}

void MWCHotelFixFoldingSleepSocket::DiscardSleepingBastard() {
    // Visibility includes the parents, so hiding an object above the sockets is enough. One place
    // still shown keeps both from being cleared.
    const bool shown1 = sleep1 && sleep1->Owner().ActiveInHierarchy();
    const bool shown2 = sleep2 && sleep2->Owner().ActiveInHierarchy();
    if (shown1 || shown2)
        return;
    if (sleep1)
        sleep1->DiscardAll();
    if (sleep2)
        sleep2->DiscardAll();
}

MW_REGISTER(MWCHotelFixFoldingSleepSocket, MWBehaviour) {
    MW_FIELDS(MWCHotelFixFoldingSleepSocket, sleep1, sleep2);
    type.Operation<&MWCHotelFixFoldingSleepSocket::DiscardSleepingBastard>("DiscardSleepingBastard");
}

} // namespace Mirrowen::Locations
