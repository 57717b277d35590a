/*
 * A tap locks the curtains, starts sound and animation, and leaves the rest to a timed call, which
 * unlocks them, records the new state and stops the sound.
 */
#include "locations/cinema/hall/curtains.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaCinemaRoomCurtains::WhenStarted() {
    MWInteractive::WhenStarted();
    swish.Attach(this, curtainSound);
    animator = Get<Engine::Animator>();
    // Both flags are reflected, so a lock saved in mid-move is cleared here; no timed call would
    // be left to do it.
    canChange = true;
    isOpen = true;
}

void MWCCinemaCinemaRoomCurtains::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canChange)
        return;
    canChange = false;
    swish.Play();
    if (animator)
        animator->Play(isOpen ? "Open" : "Close");
    // isOpen changes when the move ends, so this test and the animation's above see the same
    // value.
    if (isOpen)
        After(*this, MoveSeconds, &MWCCinemaCinemaRoomCurtains::Closed);
    else
        After(*this, MoveSeconds, &MWCCinemaCinemaRoomCurtains::Opened);
}

void MWCCinemaCinemaRoomCurtains::Closed() {
    canChange = true;
    isOpen = false;
    swish.Stop();
}

void MWCCinemaCinemaRoomCurtains::Opened() {
    canChange = true;
    isOpen = true;
    swish.Stop();
}

MW_COMPONENT(MWCCinemaCinemaRoomCurtains, MWInteractive, curtainSound, canChange, isOpen);

} // namespace Mirrowen::Locations
