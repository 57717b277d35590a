/*
 * Swings the pendulum by a chain of tweens, each started from the completion of the one before:
 * StartAnimation leans it to one side, UpdateAnimation swings it to and fro, FinishAnimation
 * counts the passes and sends it back upright, FinishAnimationComplete clears up. The held
 * collider marks a run from the tap to that last step. Saving cuts the chain and goes straight to
 * the clearing up.
 */
#include "locations/grandparents/hallway/pendulum_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr const char* SwingName = "pendulum swing";

Engine::Tween TurnTo(Engine::SceneObject& o, float z, float seconds) {
    return Engine::Tween::Turn(o, {0, 0, z}, seconds).Local().Ease(Engine::Ease::Linear);
}
} // namespace

void MWCGrandparentsPendulum::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsPendulum::StartAnimation>(this);
    if (tiktok) {
        ac = BorrowSound(*this, tiktok, {.keep = true, .at = this});
        if (ac) {
            ac->SetLockZToCamera(true);
            ac->SetLoop(true);
            ac->SetVolume(1);
        }
    }
}

void MWCGrandparentsPendulum::StartAnimation() {
    if (!rotateThis || locked.Holding())
        return;
    if (const Ref<Engine::Collider2D> collider = Get<Engine::Collider2D>())
        locked = Hold(*collider);
    if (ac)
        ac->Play();
    const Ref<MWCGrandparentsPendulum> self(this);
    // Half the way in half the time keeps the speed even: with swingTime at 1, 10 degrees in 0.5 s
    // here, then 20 degrees in 1 s for each pass.
    TurnTo(*rotateThis, -Swing, swingTime * 0.5f).OnComplete([self] {
        if (self)
            self->UpdateAnimation();
    });
}

void MWCGrandparentsPendulum::UpdateAnimation() {
    const Ref<MWCGrandparentsPendulum> self(this);
    TurnTo(*rotateThis, Swing, swingTime).PingPong().Name(SwingName).OnComplete([self] {
        if (self)
            self->FinishAnimation();
    });
}

void MWCGrandparentsPendulum::FinishAnimation() {
    // Called at the end of each pass of the ping-pong: passes 1 to 15 return here, and the 16th,
    // ending back at -10, goes on to stop it by name.
    if (++tick < Passes)
        return;
    Engine::Tween::Stop(*rotateThis, SwingName);
    const Ref<MWCGrandparentsPendulum> self(this);
    TurnTo(*rotateThis, 0, swingTime * 0.5f).OnComplete([self] {
        if (self)
            self->FinishAnimationComplete();
    });
}

void MWCGrandparentsPendulum::FinishAnimationComplete() {
    tick = 0;
    if (ac)
        ac->Stop();
    locked.Release();
}

// A save mid-swing would store the pendulum aslant: the run ends at once, at rest.
void MWCGrandparentsPendulum::WhenSaving() {
    if (!locked.Holding())
        return;
    if (rotateThis) {
        // No name is given, since the first and last turns carry none and must stop too.
        Engine::Tween::Stop(*rotateThis);
        rotateThis->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    FinishAnimationComplete();
}

MW_COMPONENT(MWCGrandparentsPendulum, MWBehaviour, tiktok, rotateThis, swingTime);

} // namespace Mirrowen::Locations
