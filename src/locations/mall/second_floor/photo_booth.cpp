/*
 * Turns a doll on the seat or a tap on the curtain into a photo. StartUp finds the curtain and the
 * camera and hooks the events; arrivals and taps both end in RequestPhoto, which calls
 * GenerateNewItem after a delay, and the spawner's event then starts Move to take the picture and
 * slide it out. isOpen ties these steps together: it is read when the photo falls due, not when it
 * is asked for, so it has to follow the curtain's real width. AgreeOnCurtain sets it from that
 * width at start and after a load.
 */
#include "locations/mall/second_floor/photo_booth.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/doors/curtain.hpp"
#include "extensions/doors/sliding_curtain.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {
namespace {

// One arrival keeps the curtain busy for 0.5 + 2 + 0.5 = 3 seconds: shutting, standing shut,
// opening.
constexpr float CurtainSeconds = 0.5f, ShutSeconds = 2;

void EnableColliders(Engine::SceneObject& o) {
    for (const Ref<Engine::Collider2D>& c : o.GetAllInChildren<Engine::Collider2D>(true))
        c->SetEnabled(true);
}

} // namespace

// Replaces the base's start: the booth's pictures are named by the ids the scene gives, if any.
void MWCMallPhotoBooth::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// No event is hooked until both the curtain and the camera are found. isOpen is settled before the
// wait for the camera, as it needs the curtain alone.
Routine MWCMallPhotoBooth::StartUp() {
    while (!rClickable.GetTarget<MWClickableObject>())
        co_await NextFrame();
    clickable = rClickable.GetTarget<MWClickableObject>();
    AgreeOnCurtain();
    while (!rCamera.Target())
        co_await NextFrame();
    cam = rCamera.Target()->Get<Engine::Camera>();
    // Kept off so that it does not render every frame; Move gets its picture through Capture.
    if (cam)
        cam->SetEnabled(false);
    SetSocket();
    // Socket_OnReceivedObject uses clickable without a check and relies on this test. Removals are
    // hooked further down even when it fails.
    if (clickable && spawner) {
        if (socket)
            socket->OnReceivedObject.Add<&MWCMallPhotoBooth::Socket_OnReceivedObject>(this);
        clickable->OnPointerUp.Add<&MWCMallPhotoBooth::Clickable_OnPointerUp>(this);
        spawner->OnDraggableSpawned.Add<&MWCMallPhotoBooth::Spawner_OnDraggableSpawned>(this);
        anim = clickable->Get<Extensions::MWEClickObjectAnimation>();
        // A frameSpeed of 0.3 gives a rest of 0.6 seconds. Without an animation RequestPhoto does
        // not look at the rest at all.
        if (anim)
            cd = anim->frameSpeed * 2;
    }
    if (socket) {
        socket->OnRemovedObject.Add<&MWCMallPhotoBooth::Socket_OnRemovedObject>(this);
        socket->OnDiscardObject.Add<&MWCMallPhotoBooth::Socket_OnRemovedObject>(this);
    }
    co_await NextFrame();
}

bool MWCMallPhotoBooth::isActive() const {
    return socket && socket->GetInChildren<Extensions::MWECharacterController>() && !isOpen;
}

Ref<Extensions::MWECurtainOpener> MWCMallPhotoBooth::Opener() const {
    return clickable ? clickable->Get<Extensions::MWECurtainOpener>() : Ref<Extensions::MWECurtainOpener>();
}

void MWCMallPhotoBooth::SetSocket() {
    if (socket)
        EnableColliders(socket->Owner());
}

// Whatever sits down draws the curtain; only a doll is photographed.
void MWCMallPhotoBooth::Socket_OnReceivedObject() {
    const Ref<Extensions::MWECurtainOpener> opener = Opener();
    // The curtain is moved by its x scale: the larger value is shut, the smaller open. A curtain
    // without an opener uses 1 and 0.2.
    const float shut = opener ? opener->MaxScale() : 1;
    const float open = opener ? opener->MinScale() : 0.2f;
    if (opener)
        opener->SetIsAnimationInProgress(true);
    const Vec3 scale = clickable->GetTransform().LocalScale();
    Engine::Tween::Scale(*clickable, {shut, scale.y, scale.z}, CurtainSeconds)
        .Axes(Engine::Axes::X)
        .Ease(Engine::Ease::OutQuad)
        .OnComplete([this, open, scale] {
            // Has to be false before the photo falls due, or isActive refuses it. Reopening sets
            // it true again 2 + 0.5 = 2.5 seconds from here, so psDelay must stay below that; at
            // the default 1 the photo comes while the curtain is still shut.
            isOpen = false;
            Engine::Tween::Scale(*clickable, {open, scale.y, scale.z}, CurtainSeconds)
                .Axes(Engine::Axes::X)
                .Ease(Engine::Ease::OutQuad)
                .Delay(ShutSeconds)
                .OnComplete([this] {
                    isOpen = true;
                    // The curtain stands open again: its own next tap shuts it.
                    if (const Ref<Extensions::MWECurtainOpener> o = Opener()) {
                        o->SetIsAnimationInProgress(false);
                        o->_isCurtainOpened = true;
                    }
                });
            RequestPhoto();
        });
}

void MWCMallPhotoBooth::RequestPhoto() {
    if (anim && onCd)
        return;
    // Drops a photo still waiting, so a new request within psDelay starts the wait afresh and one
    // photo comes, not two. PutOnCd is dropped with it and is therefore set up again below.
    Engine::CancelInvoke(*this);
    onCd = true;
    Engine::Invoke(*this, "PutOnCd", cd);
    SetSocket();
    Engine::Invoke(*this, "GenerateNewItem", psDelay);
}

void MWCMallPhotoBooth::Clickable_OnPointerUp() {
    // A sliding curtain can stop anywhere, so its width decides: with maxFloat 1, a scale of 0.95
    // is above 0.94 and counts as shut, 0.9 as open. Another curtain just changes over at each
    // tap.
    if (const Ref<Extensions::MWECurtainSliding> sliding = clickable->Get<Extensions::MWECurtainSliding>())
        isOpen = !(clickable->GetTransform().LocalScale().x > sliding->maxFloat - 0.06f);
    else
        isOpen = !isOpen;
    RequestPhoto();
}

void MWCMallPhotoBooth::GenerateNewItem() {
    // The seat and curtain are checked here, after the delay: a tap that opened the curtain, or a
    // doll taken away meanwhile, gives no photo.
    if (!isActive() || !spawner || !spawner->GenerateNewItem())
        return;
    // The sound goes with the flash; without a particle system the photo still comes, silently.
    if (ps && ps->ParticleSystem()) {
        ps->Play();
        PlayOnce(*this, sound);
    }
}

void MWCMallPhotoBooth::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> photo) {
    // Later photos lie on top of earlier ones until the count wraps: after 99 the next photo gets
    // order 100 and counter becomes 0, so the one after it gets 1.
    counter += 1;
    photo->SetSortingOrder(counter);
    counter %= 100;
    Engine::StartRoutine(*this, Move(photo));
}

Routine MWCMallPhotoBooth::Move(Ref<MWDraggableObject> photo) {
    inProgressPhoto = photo;
    // Taken before the wait, so the slide starts from the slot even if WhenSaving has moved the
    // photo to the tray in between.
    const Vec2 from = photo->WorldPosition();
    if (socket)
        SetZeroZ(socket->GetTransform());
    Capture(photo.Get(), photoQualityMultiplier);
    co_await Seconds(photoDelay);
    PlayOnce(*this, photoPrintSound);
    co_await Over(duration, [&](float t) {
        // The photo may be destroyed during the slide, so it is looked at again at each step and
        // once more after it.
        if (!photo)
            return false;
        photo->SetWorldPosition(from + (moveTo - from) * std::clamp(t, 0.f, 1.f));
        return true;
    });
    if (photo)
        photo->SetWorldPosition(moveTo);
    // A newer photo may have taken this place during the waits; it must stay listed for
    // WhenSaving, so only the photo's own entry is cleared.
    if (inProgressPhoto == photo)
        inProgressPhoto = {};
}

void MWCMallPhotoBooth::Socket_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    SetZeroZ(draggable->GetTransform());
}

// Goes through hidden draggables too; x and y are kept.
void MWCMallPhotoBooth::SetZeroZ(Engine::Transform& target) {
    for (const Ref<MWDraggableObject>& d : target.Owner().GetAllInChildren<MWDraggableObject>(true)) {
        const Vec3 p = d->GetTransform().LocalPosition();
        d->GetTransform().SetLocalPosition({p.x, p.y, 0});
    }
}

// A photo still on its way is saved where it comes to rest; the slide itself goes on.
void MWCMallPhotoBooth::WhenSaving() {
    if (!inProgressPhoto)
        return;
    inProgressPhoto->SetWorldPosition(moveTo);
    // The photo is saved ready to be touched, even if its colliders were off on the way out.
    EnableColliders(inProgressPhoto->Owner());
    if (clickable)
        EnableColliders(clickable->Owner());
}

void MWCMallPhotoBooth::WhenLoaded() {
    AgreeOnCurtain();
}

// A save made while the booth had the curtain shut brings it back shut: the curtain and the booth agree on it.
void MWCMallPhotoBooth::AgreeOnCurtain() {
    const Ref<Extensions::MWECurtainOpener> opener = Opener();
    // A load may come before StartUp has found the curtain; nothing changes then, and StartUp
    // calls this again.
    if (!clickable || !opener)
        return;
    const float x = clickable->GetTransform().LocalScale().x;
    // With scales of 1 shut and 0.2 open the middle is 0.6: a curtain saved at 0.9 counts as shut,
    // one at 0.3 as open.
    opener->_isCurtainOpened = x < (opener->MaxScale() + opener->MinScale()) / 2;
    isOpen = opener->_isCurtainOpened;
}

void MWCMallPhotoBooth::WhenDestroyed() {
    // The tweens' callbacks hold this booth, so they must not run after it is gone.
    if (clickable && spawner)
        Engine::Tween::Stop(*clickable);
}

MW_REGISTER(MWCMallPhotoBooth, Extensions::MWCMallPhoto) {
    MW_FIELDS(MWCMallPhotoBooth, rClickable, spawner, socket, ps, moveTo, sound, photoPrintSound, duration, photoDelay,
              psDelay, isOpen, photoQualityMultiplier, counter);
    // RequestPhoto invokes both operations by these strings, so a renamed one has to change in
    // both places.
    type.Operation<&MWCMallPhotoBooth::GenerateNewItem>("GenerateNewItem");
    type.Operation<&MWCMallPhotoBooth::PutOnCd>("PutOnCd");
}

} // namespace Mirrowen::Locations
