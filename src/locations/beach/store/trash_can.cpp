/*
 * Drives a lid from three sources: things carried over the socket, things received by it, and
 * taps. Each changes isOpen and redraws through ShowLid, or schedules CloseLid through a list of
 * timed calls. Socket events that bring or deliver a thing clear that list first; taps and exits
 * only add to it.
 */
#include "locations/beach/store/trash_can.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

// Both lid sounds are borrowed for keeps and played at the can, at the same reduced volume; the
// result may be null, which PlayUnlessPlaying accepts.
Ref<MWAudioController> LidSound(const MWBehaviour& host, Ref<Engine::AudioClip> clip) {
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetVolume(MWCBeachTrashCanWithLid::VOLUME);
    return c;
}

} // namespace

void MWCBeachTrashCanWithLid::WhenStarted() {
    openController = LidSound(*this, openSound);
    closeController = LidSound(*this, closeSound);
    if (socket) {
        socket->OnDraggableEnterOverMe.Add<&MWCBeachTrashCanWithLid::HandleOnDraggableEnterOverMe>(this);
        socket->OnDraggableExitOverMe.Add<&MWCBeachTrashCanWithLid::HandleOnDraggableExitOverMe>(this);
        socket->OnReceivedObject.Add<&MWCBeachTrashCanWithLid::HandleOnReceivedObject>(this);
    }
    if (clickable)
        clickable->OnPointerUp.Add<&MWCBeachTrashCanWithLid::HandleOnPointerUp>(this);
}

void MWCBeachTrashCanWithLid::PlayUnlessPlaying(const Ref<MWAudioController>& controller) {
    if (controller && !controller->IsPlaying())
        controller->Play();
}

// Exactly one of the two pictures is enabled, according to isOpen, so this must follow each change
// of that flag.
void MWCBeachTrashCanWithLid::ShowLid() {
    if (closedState)
        closedState->SetEnabled(!isOpen);
    if (opennedState)
        opennedState->SetEnabled(isOpen);
}

bool MWCBeachTrashCanWithLid::ClosePending() const {
    return std::any_of(closing.begin(), closing.end(), [](const TimedCall& c) { return c.Pending(); });
}

// Finished calls are dropped before the new one is added, which keeps the list from growing with
// use. Pending ones stay: a tap at 0 s and an exit at 0.2 s leave closes due at 1 s and 0.7 s.
void MWCBeachTrashCanWithLid::CloseLater(float seconds) {
    std::erase_if(closing, [](const TimedCall& c) { return !c.Pending(); });
    closing.push_back(After(*this, seconds, &MWCBeachTrashCanWithLid::CloseLid));
}

void MWCBeachTrashCanWithLid::CancelClose() {
    for (const TimedCall& c : closing)
        c.Cancel();
    closing.clear();
}

void MWCBeachTrashCanWithLid::HandleOnDraggableEnterOverMe() {
    // Cancelled even when the lid is already up, or an earlier close would drop it while something
    // is held over the can.
    CancelClose();
    if (isOpen)
        return;
    isOpen = true;
    ShowLid();
    PlayUnlessPlaying(openController);
}

void MWCBeachTrashCanWithLid::HandleOnDraggableExitOverMe() {
    if (isOpen)
        CloseLater(CLOSE_AFTER_USE);
}

void MWCBeachTrashCanWithLid::HandleOnReceivedObject() {
    // Replaces whatever close was pending, so the half second counts from the moment the thing
    // went in.
    CancelClose();
    if (isOpen)
        CloseLater(CLOSE_AFTER_USE);
}

// Shutting by a tap is silent, and leaves a close already on its way to run.
void MWCBeachTrashCanWithLid::HandleOnPointerUp() {
    isOpen = !isOpen;
    ShowLid();
    if (!isOpen)
        return;
    CloseLater(CLOSE_AFTER_TAP);
    PlayUnlessPlaying(openController);
}

// Sets the flag instead of toggling it, so a further pending close cannot lift the lid again.
void MWCBeachTrashCanWithLid::CloseLid() {
    isOpen = false;
    ShowLid();
    PlayUnlessPlaying(closeController);
}

MW_COMPONENT(MWCBeachTrashCanWithLid, MWBehaviour, openSound, closeSound, socket, clickable, closedState, opennedState,
             isOpen);

} // namespace Mirrowen::Locations
