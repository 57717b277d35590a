/*
 * Runs the machine from its spawner's event: Spawned plays the sound, starts the can's Move
 * routine and the frames, and listens for a press on that can. Taken answers the press by clearing
 * the blocker and letting go of that can's listener.
 */
#include "locations/garage/street/vending_machine.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {

// Slides a can in a straight line to a world place, keeping its depth.
Routine SlideTo(Ref<MWDraggableObject> can, Vec2 to, float seconds) {
    // The start is read once and each step is worked out from it, so steps do not add up errors:
    // from x 60 to 64, t of 0.5 gives 62.
    const Vec3 from = can->GetTransform().Position();
    co_await Over(seconds, [can, from, to](float t) {
        // The can may be gone between two steps, so it is checked before its transform is touched.
        if (!can)
            return false;
        can->GetTransform().SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
        return true;
    });
}

} // namespace

void MWCGarageVendingMachine::WhenStarted() {
    spawner->OnDraggableSpawned.Add<&MWCGarageVendingMachine::Spawned>(this);
    if (Sound)
        SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
}

void MWCGarageVendingMachine::Spawned(Ref<MWDraggableObject> can) {
    if (SoundCtrl)
        SoundCtrl->Play();
    Engine::StartRoutine(*this, Move(can));
    if (anim)
        anim->PlayTheAnimation();
    can->OnPointerDown.Add<&MWCGarageVendingMachine::Taken>(this);
}

Routine MWCGarageVendingMachine::Move(Ref<MWDraggableObject> can) {
    if (block)
        block->SetActive(true);
    // Each step waits the tenth of a second its move takes: the can rests in the tray 0.3 s after it came out.
    co_await SlideTo(can, chutePosition, 0.1f);
    // With no child there is nothing to tip, and the routine ends here with the can still at the
    // chute.
    if (!can || can->GetTransform().ChildCount() == 0)
        co_return;
    Engine::Transform* first = can->GetTransform().Child(0);
    const Vec3 turned = first->LocalEulerAngles();
    co_await Over(0.1f, [first, turned](float t) {
        // Only the child turns, from the angle it came with: a z of 10 ends at 100.
        first->SetLocalEulerAngles({turned.x, turned.y, turned.z + 90 * t});
    });
    co_await SlideTo(can, trayPosition, 0.1f);
}

void MWCGarageVendingMachine::Taken(Ref<MWBehaviour> sender) {
    if (block)
        block->SetActive(false);
    if (anim)
        anim->PlayTheAnimation();
    // Without this, a later press on the same can would play the frames and clear the blocker
    // again.
    if (Ref<MWDraggableObject> can = sender.As<MWDraggableObject>())
        can->OnPointerDown.Remove<&MWCGarageVendingMachine::Taken>(this);
}

MW_COMPONENT(MWCGarageVendingMachine, MWBehaviour, block, anim, Sound, chutePosition, trayPosition);

} // namespace Mirrowen::Locations
