// A ball cradle: a tap on one half swings that outer ball out and back, then the other one, and so on, each swing
// ending with a click, until a later tap asks it to stop after the swing that runs. Taps within `cooldown` seconds
// of the last are ignored.
#include "core/camera/mw_camera_bounds.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWEMovingBalls : public MWBehaviour {
public:
    static constexpr float swingTime = 0.3f; // seconds each way
    static constexpr float swingAngle = 45;  // degrees

    Ref<Engine::AudioClip> movingBallSound;
    Ref<Core::MWAudioController> movingBallSoundAc;
    Ref<Core::MWClickableObject> moveBalls;
    Ref<Engine::SpriteRenderer> firstBall, endBall;
    bool firstBallMoving = false, endBallMoving = false;
    bool stopAnimation = true; // the chain stops after the swing that runs
    int cooldown = 1;          // seconds
    bool canBeClicked = true;

private:
    MW_REFLECTED(MWEMovingBalls);

    void WhenStarted() override {
        if (moveBalls)
            moveBalls->OnPointerDown.Add<&MWEMovingBalls::Tapped>(this);
        if (movingBallSound) {
            movingBallSoundAc = BorrowSound(*this, movingBallSound);
            if (movingBallSoundAc) {
                movingBallSoundAc->Set3D(1);
                movingBallSoundAc->SetParent(&GetTransform());
                if (Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance())
                    movingBallSoundAc->SetWorldPositionZ(bounds->WorldPositionZ());
                movingBallSoundAc->SetLockZToCamera(true);
            }
        }
    }
    void Tapped(Ref<MWBehaviour>, Vec2) {
        if (!canBeClicked)
            return;
        stopAnimation = !stopAnimation;
        if (!firstBallMoving && !endBallMoving) {
            const bool left = moveBalls->PointerPosition().x < WorldPositionX();
            Engine::StartRoutine(*this, Swing(left));
        }
        canBeClicked = false;
        Engine::StartRoutine(*this, CoolDown());
    }

    Engine::Routine CoolDown() {
        co_await Engine::Seconds(static_cast<float>(cooldown));
        canBeClicked = true;
    }

    Engine::Routine Swing(bool first) {
        Ref<Engine::SpriteRenderer> ball = first ? firstBall : endBall;
        if (!ball)
            co_return;
        (first ? firstBallMoving : endBallMoving) = true;
        Engine::Transform& t = ball->GetTransform();
        const float to = first ? -swingAngle : swingAngle;
        const float from = t.LocalEulerAngles().z;
        auto turn = [&t](float z) {
            Engine::Vec3 e = t.LocalEulerAngles();
            e.z = z;
            t.SetLocalEulerAngles(e);
        };
        co_await Engine::Over(swingTime, [&](float s) { turn(Engine::ShortestAngleAt(from, to, s)); });
        turn(to);
        co_await Engine::Over(swingTime, [&](float s) { turn(Engine::ShortestAngleAt(to, 0, s)); });
        turn(0);
        if (movingBallSoundAc)
            movingBallSoundAc->Play();
        (first ? firstBallMoving : endBallMoving) = false;
        if (!stopAnimation)
            Engine::StartRoutine(*this, Swing(!first));
        t.SetLocalEulerAngles({0, 0, 0});
    }
};
MW_COMPONENT(MWEMovingBalls, MWBehaviour, movingBallSound, moveBalls, firstBall, endBall, stopAnimation, cooldown,
             canBeClicked);

} // namespace Mirrowen::Extensions
