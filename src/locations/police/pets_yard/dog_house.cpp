/*
 * The house goes from locked to unlocked to open and back, and each step decides which box
 * colliders can be tapped. The latch's tap slides it and ends in BeforeOpen, a tap on the house
 * then runs DoorOpen, and the animation's last and first frames mark the door open or call Lock. A
 * load rebuilds the same state from the animation's index and beforeOpen.
 */
#include "locations/police/pets_yard/dog_house.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {
void SetBox(const Ref<MWClickableObject>& c, bool enabled) {
    if (c)
        if (Ref<Engine::BoxCollider2D> box = c->Get<Engine::BoxCollider2D>())
            box->SetEnabled(enabled);
}
void ShowPicture(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        if (Ref<Engine::SpriteRenderer> r = o->Get<Engine::SpriteRenderer>())
            r->SetEnabled(shown);
}
} // namespace

void MWCPoliceDogHouse::WhenStarted() {
    anim = Get<Extensions::MWEClickObjectAnimation>();
    clickable = Get<MWClickableObject>();
    // The latch's resting place is read before any slide moves it; Lock and the load both put it
    // back there.
    if (screw)
        screwInitialPos = screw->GetTransform().LocalPosition();
    ac = BorrowSound(*this, lockSound, {.keep = true, .at = this});
    ac2 = BorrowSound(*this, unlockSound, {.keep = true, .at = this});
    if (anim) {
        anim->onEndAnimReached.Add<&MWCPoliceDogHouse::Anim_onEndAnimReached>(this);
        anim->onStartAnimReached.Add<&MWCPoliceDogHouse::Anim_onStartAnimReached>(this);
    }
    if (unlock)
        unlock->OnPointerDown.Add<&MWCPoliceDogHouse::Unlock_OnPointerDown>(this);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceDogHouse::DoorOpen>(this);
}

void MWCPoliceDogHouse::SetHouseColliders(bool enabled) {
    for (const Ref<Engine::BoxCollider2D>& box : Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
        box->SetEnabled(enabled);
}

void MWCPoliceDogHouse::SetOpenDoorCollider(bool enabled) {
    // The open door is the third child, so a house with fewer than three is left alone.
    if (GetTransform().ChildCount() > OPEN_DOOR_CHILD)
        if (Ref<Engine::BoxCollider2D> box =
                GetTransform().Child(OPEN_DOOR_CHILD)->Owner().Get<Engine::BoxCollider2D>())
            box->SetEnabled(enabled);
}

void MWCPoliceDogHouse::ShowLock(bool shown) {
    ShowPicture(screw, shown);
    ShowPicture(locker, shown);
}

void MWCPoliceDogHouse::Unlock_OnPointerDown() {
    if (ac2)
        ac2->Play();
    if (!screw) {
        BeforeOpen();
        return;
    }
    // Only x moves, at 4 units a second: from x 0 to 2.508 takes about 0.63 seconds. BeforeOpen is
    // called by its registered name, so the two have to stay alike.
    Engine::Tween::Move(*screw, {LATCH_ASIDE, 0, 0})
        .Axes(Engine::Axes::X)
        .Local()
        .Speed(LATCH_SPEED)
        .Ease(Engine::Ease::InSine)
        .OnComplete(Owner(), "BeforeOpen");
}

void MWCPoliceDogHouse::BeforeOpen() {
    beforeOpen = true;
    // The sweep covers every box at or below the house, so the latch's own is switched off after
    // it; Lock works in the same order the other way round.
    SetHouseColliders(true);
    SetBox(unlock, false);
}

void MWCPoliceDogHouse::DoorOpen() {
    // The flag marks only the time between unlocking and this tap; left set, it would make a later
    // load bring a locked house back unlocked.
    beforeOpen = false;
    ShowLock(false);
}

void MWCPoliceDogHouse::Anim_onEndAnimReached() {
    doorOpened = true;
    SetOpenDoorCollider(true);
    if (doorBoxCl)
        doorBoxCl->SetEnabled(false);
}

void MWCPoliceDogHouse::Anim_onStartAnimReached() {
    Lock(true);
}

void MWCPoliceDogHouse::Lock(bool withSound) {
    doorOpened = false;
    if (withSound && ac)
        ac->Play();
    if (doorBoxCl)
        doorBoxCl->SetEnabled(true);
    if (screw) {
        // A slide still running would go on moving the latch and then unlock the house again, so
        // it is stopped before the latch is put back.
        Engine::Tween::Stop(*screw);
        screw->GetTransform().SetLocalPosition(screwInitialPos);
    }
    SetHouseColliders(false);
    SetBox(unlock, true);
    ShowLock(true);
}

void MWCPoliceDogHouse::WhenLoaded() {
    // Any frame but the first counts as open, so a door saved half swung also comes back with its
    // lock hidden.
    if (anim && anim->index != 0) {
        SetOpenDoorCollider(true);
        if (doorBoxCl)
            doorBoxCl->SetEnabled(false);
        ShowLock(false);
        return;
    }
    // Lock leaves beforeOpen as it was, so the test below still sees the loaded value; BeforeOpen
    // has to come after it to switch the colliders back on.
    Lock(false);
    if (beforeOpen) {
        // Unlocked and not yet opened: it comes back so, the latch aside and the house ready for its tap.
        if (screw) {
            // Only x is replaced: a latch resting at (1, 0.4, 0) comes back at (2.508, 0.4, 0),
            // where its slide would have ended.
            Vec3 at = screwInitialPos;
            at.x = LATCH_ASIDE;
            screw->GetTransform().SetLocalPosition(at);
        }
        BeforeOpen();
    }
}

MW_REGISTER(MWCPoliceDogHouse, MWBehaviour) {
    MW_FIELDS(MWCPoliceDogHouse, screw, locker, unlock, doorBoxCl, lockSound, unlockSound, doorOpened, beforeOpen)
    type.Operation<&MWCPoliceDogHouse::BeforeOpen>("BeforeOpen");
}

} // namespace Mirrowen::Locations
