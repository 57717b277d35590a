/*
 * Runs a safe behind a portrait, both of them tap-driven animations, with a cover over the safe's
 * door. Releasing a tap on either door subscribes to the end its animation is heading for, and
 * only when that end is reported does the stored state change and the handler unsubscribe. The
 * cover takes two taps to go away and returns when the safe has closed. While the safe is open it
 * is drawn above the portrait, whose last frame cannot be touched.
 */
#include "locations/house/bedroom/wall_safe.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEClickObjectAnimation;

bool MWCHomeSafe::IsDoorOpen(const MWEClickObjectAnimation* door) {
    if (!door || door->objects.empty() || !door->objects.front() || !door->objects.back())
        return false;
    // The first frame stands for closed and the last for open, so open means the first is hidden
    // and the last visible. With a single frame both are the same object and the answer is false.
    return !door->objects.front()->ActiveInHierarchy() && door->objects.back()->ActiveInHierarchy();
}

void MWCHomeSafe::WhenStarted() {
    if (portraitAnimation)
        portraitDoor = portraitAnimation->Get<Core::MWClickableObject>();
    if (safeAnimation)
        safeDoor = safeAnimation->Get<Core::MWClickableObject>();
    // Both states are read from the frames before the cover is set, since a safe that starts open
    // must not have its cover over it.
    portraitState = IsDoorOpen(portraitAnimation.Get());
    safeState = IsDoorOpen(safeAnimation.Get());
    if (fakeDoor) {
        fakeDoor->OnPointerUp.Add<&MWCHomeSafe::HandleCoverUp>(this);
        fakeDoor->SetActive(!safeState);
    }
    if (safeDoor)
        safeDoor->OnPointerUp.Add<&MWCHomeSafe::HandleSafeUp>(this);
    if (portraitDoor)
        portraitDoor->OnPointerUp.Add<&MWCHomeSafe::HandlePortraitUp>(this);
}

void MWCHomeSafe::Beep() {
    Core::PlayOnce(*this, beepSound);
}

void MWCHomeSafe::HandlePortraitUp(Ref<MWBehaviour>, Engine::Vec2) {
    if (!portraitAnimation)
        return;
    // The state still tells where the door was before this tap, which picks the end to wait for:
    // an open door is heading back to its start frame, a closed one to its last.
    if (portraitState)
        portraitAnimation->onStartAnimReached.Add<&MWCHomeSafe::SetCloseState>(this);
    else
        portraitAnimation->onEndAnimReached.Add<&MWCHomeSafe::SetOpenState>(this);
}

void MWCHomeSafe::HandleSafeUp(Ref<MWBehaviour>, Engine::Vec2) {
    if (!safeAnimation)
        return;
    if (safeState) {
        safeAnimation->onStartAnimReached.Add<&MWCHomeSafe::SetCloseState>(this);
    } else {
        Beep();
        safeAnimation->onEndAnimReached.Add<&MWCHomeSafe::SetOpenState>(this);
    }
}

void MWCHomeSafe::HandleCoverUp(Ref<MWBehaviour>, Engine::Vec2) {
    Beep();
    // The first tap makes the counter 1 and only beeps; the second makes it 2, hides the cover and
    // resets the count for the next time.
    if (++clickCounter > 1) {
        if (fakeDoor)
            fakeDoor->SetActive(false);
        clickCounter = 0;
    }
}

void MWCHomeSafe::SetPortraitTouchable(bool on) {
    if (portraitAnimation && !portraitAnimation->objects.empty() && portraitAnimation->objects.back())
        if (auto c = portraitAnimation->objects.back()->Get<Engine::Collider2D>())
            c->SetEnabled(on);
}

void MWCHomeSafe::SetOpenState(Ref<MWBehaviour> sender) {
    // Both animations report to this one handler, so the sender tells which door has arrived.
    // Unsubscribing keeps the handler to one run for each opening.
    if (sender.Get() == portraitAnimation.Get()) {
        portraitAnimation->onEndAnimReached.Remove<&MWCHomeSafe::SetOpenState>(this);
        portraitState = true;
    } else if (safeAnimation && sender.Get() == safeAnimation.Get()) {
        safeAnimation->onEndAnimReached.Remove<&MWCHomeSafe::SetOpenState>(this);
        safeState = true;
        auto safeGroup = safeAnimation->Get<Engine::SortingGroup>();
        auto portraitGroup = portraitAnimation ? portraitAnimation->Get<Engine::SortingGroup>() : nullptr;
        // The order is taken relative to the portrait: at 5 the safe goes to 6 and is drawn over
        // it, and closing puts it at 3, behind.
        if (safeGroup && portraitGroup)
            safeGroup->SetSortingOrder(portraitGroup->SortingOrder() + 1);
        SetPortraitTouchable(false);
    }
}

void MWCHomeSafe::SetCloseState(Ref<MWBehaviour> sender) {
    // Either door closing forgets a half-finished count, so after one tap on the cover and a
    // closed portrait, two fresh taps are needed.
    clickCounter = 0;
    if (sender.Get() == portraitAnimation.Get()) {
        portraitAnimation->onStartAnimReached.Remove<&MWCHomeSafe::SetCloseState>(this);
        portraitState = false;
    } else if (safeAnimation && sender.Get() == safeAnimation.Get()) {
        safeAnimation->onStartAnimReached.Remove<&MWCHomeSafe::SetCloseState>(this);
        safeState = false;
        if (fakeDoor)
            fakeDoor->SetActive(true);
        auto safeGroup = safeAnimation->Get<Engine::SortingGroup>();
        auto portraitGroup = portraitAnimation ? portraitAnimation->Get<Engine::SortingGroup>() : nullptr;
        if (safeGroup && portraitGroup)
            safeGroup->SetSortingOrder(portraitGroup->SortingOrder() - 2);
        SetPortraitTouchable(true);
    }
}

MW_REGISTER(MWCHomeSafe, Core::MWInteractive) {
    MW_FIELDS(MWCHomeSafe, portraitAnimation, safeAnimation, fakeDoor, beepSound);
    // Read from the frames again at every start; stored so that a look at the room tells them.
    type.Field<&MWCHomeSafe::portraitState>("portraitState").Private();
    type.Field<&MWCHomeSafe::safeState>("safeState").Private();
    type.Field<&MWCHomeSafe::clickCounter>("clickCounter").Private();
}

} // namespace Mirrowen::Locations
