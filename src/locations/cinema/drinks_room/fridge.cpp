/*
 * Hooks four props to a tap or a spawner's event at start and handles what follows. The doors and
 * the flap work alike: a tap sets a flag, starts a timed call that clears it, and flips the open
 * state, and taps that come while the flag is set are dropped. The bills and the stars keep no
 * such state and simply react.
 */
#include "locations/cinema/drinks_room/fridge.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// The locks are cleared at start: saved while a door swung or the flap cooled down, they would otherwise hold for
// good, nothing being left to clear them.
void MWCCinemaFridgeDoors::WhenStarted() {
    doorIsMoving = false;
    if (leftDoor)
        leftDoor->OnPointerDown.Add<&MWCCinemaFridgeDoors::LeftTapped>(this);
    if (rightDoor)
        rightDoor->OnPointerDown.Add<&MWCCinemaFridgeDoors::RightTapped>(this);
    for (const auto& [door, open] : {std::pair{leftDoor, leftDoorOpen}, std::pair{rightDoor, rightDoorOpen}})
        if (door)
            if (Ref<Engine::Animator> a = door->Get<Engine::Animator>())
                a->Play(open ? "Open" : "Close", 1);
}

void MWCCinemaFridgeDoors::Show(const Ref<MWClickableObject>& door, bool open) {
    // The sorting order moves relative to its present value, so openings and closings must
    // alternate: from 5, opening gives 7 and closing gives 5 again.
    if (Ref<Engine::Animator> a = door->Get<Engine::Animator>())
        a->Play(open ? "Open" : "Close");
    if (Ref<Engine::SortingGroup> group = door->Get<Engine::SortingGroup>())
        group->SetSortingOrder(group->SortingOrder() + (open ? 2 : -2));
}

void MWCCinemaFridgeDoors::Swing(const Ref<MWClickableObject>& door, bool& open, float lock) {
    // One flag serves both doors, so a tap on the right door is also dropped while the left one
    // holds its 1.1 seconds.
    if (doorIsMoving || !door)
        return;
    doorIsMoving = true;
    After(*this, lock, &MWCCinemaFridgeDoors::Moved);
    // This reads the state before the flip below: a door that is still open here is about to shut
    // and gets closeSound.
    PlayOnce(*this, open ? closeSound : openSound);
    open = !open;
    Show(door, open);
}

void MWCCinemaDisbaleCollider::WhenStarted() {
    isOpen = true;
    cooldown = false;
    clickable->OnPointerDown.Add<&MWCCinemaDisbaleCollider::Tapped>(this);
}

void MWCCinemaDisbaleCollider::Tapped() {
    if (cooldown)
        return;
    cooldown = true;
    After(*this, Cooldown, &MWCCinemaDisbaleCollider::Cooled);
    // The flag turns at once, not after the cooldown, so the collider follows the tap immediately.
    isOpen = !isOpen;
    if (bCollider)
        bCollider->SetEnabled(isOpen);
}

void MWCCinemaBillSpawnerFixer::WhenStarted() {
    if (Ref<Core::MWClickSpawner> spawner = Get<Core::MWClickSpawner>())
        spawner->OnDraggableSpawned.Add<&MWCCinemaBillSpawnerFixer::Spawned>(this);
}

void MWCCinemaBillSpawnerFixer::Spawned(Ref<MWBehaviour>, Ref<MWDraggableObject> bill) {
    if (!bill)
        return;
    // Only the pictures are turned, not the bill itself, and the angle is set rather than added.
    if (Ref<Core::MWSprites> pictures = bill->Sprites())
        pictures->GetTransform().SetLocalEulerAngles({0, 0, Angle});
}

void MWCCinemaTapStars::WhenStarted() {
    MWInteractive::WhenStarted();
    sparkle = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    twinkle.Attach(this, sound, {.spatialBlend = 1});
}

void MWCCinemaTapStars::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (sparkle)
        sparkle->Play();
    twinkle.Play();
}

MW_COMPONENT(MWCCinemaFridgeDoors, MWBehaviour, leftDoor, rightDoor, openSound, closeSound, leftDoorOpen, rightDoorOpen,
             doorIsMoving);
MW_COMPONENT(MWCCinemaDisbaleCollider, MWBehaviour, bCollider, isOpen, cooldown);
MW_REGISTER(MWCCinemaBillSpawnerFixer, MWBehaviour) {}
MW_COMPONENT(MWCCinemaTapStars, MWInteractive, sound);

} // namespace Mirrowen::Locations
