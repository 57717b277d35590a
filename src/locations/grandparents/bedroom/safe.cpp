/*
 * Tracks whether two frame animations, the portrait's and the safe's, stand open. A release on
 * either only notes a wish in a Wait value; the state changes when the animation reports the
 * matching end, so PortraitOpen and SafeOpen give the old state while a door is still moving. When
 * the safe's door arrives, its handlers also set the drawing order and the portrait's lock, and
 * closing restores the keypad.
 */
#include "locations/grandparents/bedroom/safe.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEClickObjectAnimation;

namespace {

// A door is open when its first frame is hidden and its last one shown.
bool IsOpen(const MWEClickObjectAnimation& door) {
    const auto& frames = door.objects;
    return !frames.empty() && frames.front() && frames.back() && !frames.front()->ActiveInHierarchy() &&
           frames.back()->ActiveInHierarchy();
}

} // namespace

void MWCGrandparentsSafe::WhenStarted() {
    // The handlers added below use both animations without a check, so nothing is hooked up unless
    // both are there.
    if (!portraitAnimation || !safeAnimation)
        return;
    portraitDoor = portraitAnimation->Get<MWClickableObject>();
    safeDoor = safeAnimation->Get<MWClickableObject>();
    portraitState = IsOpen(*portraitAnimation);
    safeState = IsOpen(*safeAnimation);
    // The keypad covers a shut safe only, so a safe that starts open starts with the keypad
    // hidden.
    if (fakeDoor)
        fakeDoor->Owner().SetActive(!safeState);
    if (portraitDoor)
        portraitDoor->OnPointerUp.Add<&MWCGrandparentsSafe::PortraitReleased>(this);
    if (safeDoor)
        safeDoor->OnPointerUp.Add<&MWCGrandparentsSafe::SafeReleased>(this);
    if (fakeDoor)
        fakeDoor->OnPointerUp.Add<&MWCGrandparentsSafe::KeypadReleased>(this);
    portraitAnimation->onStartAnimReached.Add<&MWCGrandparentsSafe::PortraitAtStart>(this);
    portraitAnimation->onEndAnimReached.Add<&MWCGrandparentsSafe::PortraitAtEnd>(this);
    safeAnimation->onStartAnimReached.Add<&MWCGrandparentsSafe::SafeAtStart>(this);
    safeAnimation->onEndAnimReached.Add<&MWCGrandparentsSafe::SafeAtEnd>(this);
}

void MWCGrandparentsSafe::PortraitReleased() {
    // The wish is the opposite of the last settled state: a tap on a shut portrait waits for Open,
    // and a start event that arrives meanwhile is ignored.
    portraitWait = portraitState ? Wait::Close : Wait::Open;
}

void MWCGrandparentsSafe::SafeReleased() {
    if (!safeState)
        PlayOnce(*this, beepSound);
    safeWait = safeState ? Wait::Close : Wait::Open;
}

void MWCGrandparentsSafe::KeypadReleased() {
    PlayOnce(*this, beepSound);
    // The first tap makes the count 1; the second makes it 2, which hides the keypad and sets the
    // count back to 0. fakeDoor needs no check, as this handler is added only when it is set.
    if (++clickCounter > 1) {
        fakeDoor->Owner().SetActive(false);
        clickCounter = 0;
    }
}

void MWCGrandparentsSafe::PortraitAtEnd() {
    if (portraitWait != Wait::Open)
        return;
    // Clearing the wish makes a further end event do nothing until the next release.
    portraitWait = Wait::None;
    portraitState = true;
}

void MWCGrandparentsSafe::PortraitAtStart() {
    if (portraitWait != Wait::Close)
        return;
    portraitWait = Wait::None;
    // A single keypad tap made before the portrait shut is forgotten, so two are needed again.
    clickCounter = 0;
    portraitState = false;
}

void MWCGrandparentsSafe::SafeAtEnd() {
    if (safeWait != Wait::Open)
        return;
    safeWait = Wait::None;
    safeState = true;
    // The order is relative to the portrait's: with the portrait at 5, the open safe is drawn at
    // 6, and SafeAtStart puts it back to 3.
    SetSafeOrder(1);
    PortraitLock(true);
}

void MWCGrandparentsSafe::SafeAtStart() {
    if (safeWait != Wait::Close)
        return;
    safeWait = Wait::None;
    clickCounter = 0;
    safeState = false;
    if (fakeDoor)
        fakeDoor->Owner().SetActive(true);
    SetSafeOrder(-2);
    PortraitLock(false);
}

void MWCGrandparentsSafe::SetSafeOrder(int offset) {
    const Ref<Engine::SortingGroup> safe = safeAnimation->Get<Engine::SortingGroup>();
    const Ref<Engine::SortingGroup> portrait = portraitAnimation->Get<Engine::SortingGroup>();
    if (safe && portrait)
        safe->SetSortingOrder(portrait->SortingOrder() + offset);
}

// The open portrait is closed by a tap on its last frame: that frame's collider is off while the safe is open.
void MWCGrandparentsSafe::PortraitLock(bool locked) {
    const auto& frames = portraitAnimation->objects;
    if (!frames.empty() && frames.back())
        if (Ref<Engine::Collider2D> c = frames.back()->Get<Engine::Collider2D>())
            c->SetEnabled(!locked);
}

MW_COMPONENT(MWCGrandparentsSafe, Core::MWInteractive, portraitAnimation, safeAnimation, fakeDoor, beepSound);

} // namespace Mirrowen::Locations
