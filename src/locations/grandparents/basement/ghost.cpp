/*
 * Swaps the floating ghost for a laughing one, whether it is pressed or its float runs out. The
 * float itself is a routine of the wire, so both ways meet in `SettingMotion`, which hides the
 * ghost, puts it back in its place and ends that routine.
 */
#include "locations/grandparents/basement/ghost.hpp"

#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "locations/grandparents/basement/wire.hpp"

namespace Mirrowen::Locations {

// Taken as the ghost first shows, before the float that showed it moves it.
void MWCGrandparentsGhostClicked::WhenCreated() {
    const Vec3 at = GetTransform().LocalPosition();
    defaultPosition = {at.x, at.y};
}

void MWCGrandparentsGhostClicked::OnPointerUp(Ref<MWBehaviour>, Vec2) {}

void MWCGrandparentsGhostClicked::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    SettingMotion();
}

void MWCGrandparentsGhostClicked::SettingMotion() {
    Owner().SetActive(false);
    // Only x and y were kept; z is set to 0.
    GetTransform().SetLocalPosition({defaultPosition.x, defaultPosition.y, 0});
    if (ghostAnim) {
        ghostAnim->SetActive(true);
        if (const Ref<Engine::Animator> animator = ghostAnim->Get<Engine::Animator>())
            animator->Play(animName);
    }
    PlayOnce(*this, ghostLaugh);
    // A press must end the float here. When the float has run out, it makes this call as its last
    // act, so nothing is cut short.
    if (wire)
        Engine::StopAllRoutines(*wire);
    disabling = After(*this, timeAfterDisabled, &MWCGrandparentsGhostClicked::DisableGhost);
}

void MWCGrandparentsGhostClicked::DisableGhost() {
    if (ghostAnim)
        ghostAnim->SetActive(false);
}

MW_COMPONENT(MWCGrandparentsGhostClicked, MWInteractive, wire, ghostAnim, animName, timeAfterDisabled, ghostLaugh);

} // namespace Mirrowen::Locations
