/*
 * Runs a door as a small open/closed machine driven by taps or by code. A plain door listens to
 * its own clickable, while a controller listens to its two leaves and steps them. Both tap routes
 * end in NextState, which counts taps, plays the animation and sound and raises the events; Open
 * and Close set the state directly.
 */
#include "extensions/doors/door.hpp"

#include <typeinfo>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// Looked up on first use and then kept, so another component may call this before the door has
// started. A door with either leaf set doesn't search for a clickable of its own.
Ref<Core::MWClickableObject> MWEDoor::Click() {
    if (!_cl && !door1 && !door2)
        Fill(_cl);
    return _cl;
}

Ref<Engine::Animator> MWEDoor::Anim() {
    if (!_anim && !door1 && !door2)
        Fill(_anim);
    return _anim;
}

void MWEDoor::WhenStarted() {
    // Each leaf still runs its own start and may subscribe HandleClick to the same clickable.
    // isControlled on the leaf keeps one tap from reaching NextState by both routes.
    if (IsController()) {
        if (Ref<Core::MWClickableObject> c = door1->Click())
            c->OnPointerUp.Add<&MWEDoor::Leaf1Clicked>(this);
        if (Ref<Core::MWClickableObject> c = door2->Click())
            c->OnPointerUp.Add<&MWEDoor::Leaf2Clicked>(this);
        for (MWEDoor* leaf : {door1.Get(), door2.Get()})
            open ? leaf->Open(false) : leaf->Close(false);
        return;
    }
    if (Ref<Core::MWClickableObject> c = Click())
        c->OnPointerUp.Add<&MWEDoor::HandleClick>(this);
    // Puts the animator in line with the saved state, without a sound.
    open ? Open(false) : Close(false);
}

void MWEDoor::Open(bool sound) {
    open = true;
    if (Ref<Engine::Animator> a = Anim())
        a->Play("open1");
    if (sound)
        PlayOnce(*this, openSound);
}

void MWEDoor::Close(bool sound) {
    open = false;
    if (Ref<Engine::Animator> a = Anim())
        a->Play("close1");
    if (sound)
        PlayOnce(*this, closeSound);
}

float MWEDoor::CloseTime() {
    Ref<Engine::Animator> a = Anim();
    return a ? a->StateLength() : 0;
}

void MWEDoor::NextState() {
    // A state still playing, by its length in seconds against its normalised time, takes no tap.
    if (Ref<Engine::Animator> a = Anim(); a && a->StateLength() > a->NormalizedTime())
        return;
    // Closing takes a single tap, whatever clickNum is, and clears the count for the next opening.
    if (open) {
        open = false;
        if (Ref<Engine::Animator> a = Anim())
            a->Play("close1");
        PlayOnce(*this, closeSound);
        curClick = 0;
        onClosing.Raise(Ref<MWBehaviour>(this));
        return;
    }
    ++curClick;
    PlayOnce(*this, clickSound);
    // With clickNum 3, the first two taps only play clickSound; the third plays it too, then opens
    // the door. A clickNum of 1 or less opens on the first tap.
    if (curClick < clickNum)
        return;
    curClick = 0;
    open = true;
    if (Ref<Engine::Animator> a = Anim())
        a->Play("open1");
    PlayOnce(*this, openSound);
    onOpening.Raise(Ref<MWBehaviour>(this));
}

void MWEDoor::HandleClick(Ref<MWBehaviour> sender, Vec2 position) {
    if (isControlled)
        return;
    // The other door gets the tap even if this one is still playing and ignores it. It may pass
    // the tap on in turn, so these links must not form a ring.
    if (openWhenThis)
        openWhenThis->HandleClick(sender, position);
    NextState();
}

void MWEDoor::Leaf1Clicked(Ref<MWBehaviour>, Vec2) {
    door1->NextState();
    if (doubleOpen)
        door2->NextState();
}

void MWEDoor::Leaf2Clicked(Ref<MWBehaviour>, Vec2) {
    if (doubleOpen)
        door1->NextState();
    door2->NextState();
}

void MWEDoor::ResetCollider() {
    Ref<Engine::BoxCollider2D> box;
    if (!Fill(box))
        return;
    const std::size_t i = open ? 1 : 0;
    // An entry missing from either list leaves the collider as it was.
    if (offset.size() <= i || size.size() <= i)
        return;
    box->SetOffset(offset[i]);
    box->SetSize(size[i]);
}

MW_REGISTER(MWEDoor, Core::MWBehaviour) {
    using D = MWEDoor;
    type.Event<&D::onOpening>("onOpening");
    type.Event<&D::onClosing>("onClosing");
    MW_FIELDS(D, size, offset, isControlled, doubleOpen, door1, door2, openWhenThis);
    MW_FIELDS(D, clickSound, openSound, closeSound, clickNum, curClick, open);
    // Called by the door's own open and close animations as they end, so that its touch area follows the leaf.
    type.Operation<&D::ResetCollider>("ResetCollider");
}

} // namespace Mirrowen::Extensions
