/*
 * Tows a floating body by a spring joint that lives only from press to release, and turns the
 * body's sideways speed into a wave picture and a motor sound. Start-up waits for its references
 * and leaves the body unset until then, which keeps the per-frame work idle. Each frame then
 * compares the speed with a threshold and the position with the right limit. Boat and windsurf
 * board share this code, and isBoard picks out the few steps that differ.
 */
#include "locations/beach/beach/boat.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float FadeInSeconds = 0.5f, SlowFadeSeconds = 0.5f, ReleaseFadeSeconds = 1;
constexpr float JointDamping = 2, JointFrequency = 5, LimitGap = 0.1f;
} // namespace

void MWCBeachBoat::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCBeachBoat::StartUp() {
    co_await Until([this] { return rRightLimit.IsAssigned() && rRightLimit.GetTarget<Engine::Transform>(); });
    rightLimit = rRightLimit.GetTarget<Engine::Transform>();
    // Only the boat waits for its seat; a board would otherwise never finish starting if it has
    // none.
    if (!isBoard)
        co_await Until([this] { return rCharacterSocket.IsAssigned(); });
    thisRigidBody = Get<Engine::Rigidbody2D>();
    clickable = Get<Core::MWClickableObject>();
    if (clickable) {
        clickable->OnPointerDrag.Add<&MWCBeachBoat::HandleDrag>(this);
        clickable->OnPointerDown.Add<&MWCBeachBoat::PointerDown>(this);
        clickable->OnPointerUp.Add<&MWCBeachBoat::PointerUp>(this);
    }
    if (!isBoard && thisRigidBody)
        thisRigidBody->SetDrag(Drag);
    // The loop starts at volume 0 and keeps running; later only its volume is faded, so movement
    // never has to start the sound again.
    if (movingSound) {
        ac = BorrowSound(*this, movingSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetVolume(0);
            ac->Play();
        }
    }
}

bool MWCBeachBoat::Towed() const {
    return static_cast<bool>(targetJoint);
}

void MWCBeachBoat::PointerDown(Ref<MWBehaviour>, Vec2 position) {
    CreateTargetJoint(position);
}

void MWCBeachBoat::CreateTargetJoint(Vec2 anchor) {
    // A second press while the joint exists changes nothing: one body has one pull, tied to the
    // first touched point.
    if (!thisRigidBody || targetJoint)
        return;
    Engine::TargetJoint2D& joint = thisRigidBody->Owner().Add<Engine::TargetJoint2D>();
    joint.SetAutoConfigureTarget(false);
    joint.SetDampingRatio(JointDamping);
    joint.SetFrequency(JointFrequency);
    // The anchor is in the body's own space and the target in world space. Both begin at the
    // touched point, so the press alone does not tug the body.
    const Vec3 local = joint.GetTransform().InverseTransformPoint({anchor.x, anchor.y, 0});
    joint.SetAnchor({local.x, local.y}); // held where it was touched
    joint.SetTarget(anchor);
    targetJoint = Ref<Engine::TargetJoint2D>(&joint);
}

void MWCBeachBoat::HandleDrag(Ref<MWBehaviour>, Vec2 position) {
    if (targetJoint)
        targetJoint->SetTarget(position);
}

void MWCBeachBoat::PointerUp(Ref<MWBehaviour>, Vec2) {
    DestroyTargetJoint();
    // The cast holds because only the board's constructor passes true for isBoard. The event
    // follows the finger, so it is raised even if the right limit has already cut the joint.
    if (isBoard)
        static_cast<MWCWindsurfBoard*>(this)->OnRelease.Raise(Ref<MWBehaviour>(this));
}

void MWCBeachBoat::DestroyTargetJoint() {
    if (ac)
        ac->FadeOut(ReleaseFadeSeconds);
    // Destroyed at once, so that no pull is left when Release sets the speed and pushes. Emptying
    // the reference lets the next press make a new joint.
    if (targetJoint)
        Engine::DestroyImmediate(*targetJoint);
    targetJoint = {};
}

void MWCBeachBoat::ChangeAnimation(Engine::SceneObject* picture) {
    const bool moving = picture == dynamicAnimation.Get();
    if (dynamicAnimation)
        dynamicAnimation->SetActive(moving);
    if (staticAnimation)
        staticAnimation->SetActive(!moving);
}

void MWCBeachBoat::ShowMoving(float direction) {
    // The flag lets the fade start once per change of state instead of anew each frame.
    if (isFadingOut) {
        if (ac)
            ac->FadeIn(FadeInSeconds);
        isFadingOut = false;
    }
    if (!dynamicAnimation)
        return;
    if (!dynamicAnimation->ActiveSelf())
        ChangeAnimation(dynamicAnimation.Get());
    // A direction of -1 mirrors the wave for travel to the left.
    dynamicAnimation->GetTransform().SetLocalScale({direction, 1, 0});
}

// The order matters: the pull is cut first, then the old speed is cleared so that it cannot weaken
// the push. The impulse is divided by the body's mass: with PushBack 5 a body of mass 2 leaves at
// 2.5 to the left.
void MWCBeachBoat::Release() {
    DestroyTargetJoint();
    // Dragging does nothing more until the next press, as the pull is gone.
    if (clickable) {
        clickable->OnPointerDrag.Remove<&MWCBeachBoat::HandleDrag>(this);
        clickable->OnPointerDrag.Add<&MWCBeachBoat::HandleDrag>(this);
    }
    if (thisRigidBody && thisRigidBody->Velocity() != Vec2{0, 0})
        thisRigidBody->SetVelocity({0, 0});
    // Set slightly inside the limit, or the test in EachFrame could fire again: a limit at 12 puts
    // the body at 11.9.
    SetWorldPositionX(rightLimit->Position().x - LimitGap);
    if (thisRigidBody)
        thisRigidBody->AddForce({-PushBack, 0}, Engine::ForceMode2D::Impulse);
}

void MWCBeachBoat::EachFrame() {
    if (!thisRigidBody)
        return;
    // Only sideways speed counts. With the threshold at 0.5, 0.6 shows the moving wave and 0.2 the
    // standing one, while exactly 0.5 keeps whatever was showing.
    const float vx = thisRigidBody->Velocity().x;
    if (vx > MovingSpeed) {
        ShowMoving(1);
    } else if (vx < -MovingSpeed) {
        ShowMoving(-1);
    } else if (vx > -MovingSpeed && vx < MovingSpeed) {
        if (!isFadingOut) {
            isFadingOut = true;
            if (ac)
                ac->FadeOut(SlowFadeSeconds);
        }
        if (staticAnimation && !staticAnimation->ActiveSelf())
            ChangeAnimation(staticAnimation.Get());
    }
    // Tested whether towed or drifting, so a body that glides over the limit after the finger has
    // let go is pushed back too.
    if (rightLimit && WorldPositionX() > rightLimit->Position().x)
        Release();
}

MW_COMPONENT(MWCBeachBoat, MWBehaviour, rRightLimit, rCharacterSocket, staticAnimation, dynamicAnimation, movingSound);
MW_REGISTER(MWCWindsurfBoard, MWCBeachBoat) {
    type.Event<&MWCWindsurfBoard::OnRelease>("OnRelease");
}

} // namespace Mirrowen::Locations
