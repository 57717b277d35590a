/*
 * Swings a door by hiding one frame object and showing the next, with `curr` as the place that
 * Open and Close share. Both run in one slot, so a tap in mid swing replaces the running routine
 * and goes on from `curr`. The colliders behind the partner go on after the last frame and off
 * before the first closing one.
 */
#include "locations/museum/lobby/doors.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumRightDoorFix::ShowFrame(int frame, bool shown) {
    if (frame >= 0 && frame < static_cast<int>(doorGameobjects.size()) && doorGameobjects[frame])
        doorGameobjects[frame]->SetActive(shown);
}

void MWCMuseumRightDoorFix::Step(int by) {
    ShowFrame(curr, false);
    curr += by;
    ShowFrame(curr, true);
}

void MWCMuseumRightDoorFix::SetBehindPartner(bool enabled) {
    if (!otherDoor)
        return;
    const Ref<Engine::BoxCollider2D> own = otherDoor->Get<Engine::BoxCollider2D>();
    // The partner's own collider is left out, so that closing this door does not stop the other
    // from being tapped.
    for (const Ref<Engine::BoxCollider2D>& c : otherDoor->Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
        if (c && c.Get() != own.Get())
            c->SetEnabled(enabled);
}

void MWCMuseumRightDoorFix::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    swinging.Restart(this, wasOpen ? Close() : Open());
}

Routine MWCMuseumRightDoorFix::Open() {
    const int last = static_cast<int>(doorGameobjects.size()) - 1;
    ShowFrame(curr, true);
    co_await Seconds(FrameTime);
    // With four frames, `last` is 3 and a full opening takes 0.4 seconds, as the first frame is
    // waited on too. An empty list gives -1 and no steps.
    while (curr < last) {
        Step(1);
        co_await Seconds(FrameTime);
    }
    SetBehindPartner(true);
}

Routine MWCMuseumRightDoorFix::Close() {
    SetBehindPartner(false);
    ShowFrame(curr, true);
    co_await Seconds(FrameTime);
    while (curr > 0) {
        Step(-1);
        co_await Seconds(FrameTime);
    }
}

MW_COMPONENT(MWCMuseumRightDoorFix, MWInteractive, otherDoor, doorGameobjects, isOpen, curr);

} // namespace Mirrowen::Locations
