#include "locations/airport/cabin/disco_ball.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/elapsed.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/airport/shared/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCAiportDiscoBall::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    blink.Stop();
    party.Restart(this, DiscoBall());
}

// Just over a second whatever the distance, from where the ball is now: it arrives on the frame its second is up,
// counting the first, and the move ends once a frame has found more than that second gone.
Routine MWCAiportDiscoBall::MoveBall(float to) {
    if (!discoBallSound)
        co_return;
    Ref<Engine::SceneObject> ball(&discoBallSound->Owner());
    const float from = ball->GetTransform().Position().y;
    const Engine::Elapsed clock;
    for (bool over = false; !over && ball;) {
        over = clock.Exceeded(1);
        Engine::Transform& t = ball->GetTransform();
        const Vec3 p = t.Position();
        t.SetPosition({p.x, from + (to - from) * clock.Of(1), p.z});
        co_await NextFrame();
    }
}

Routine MWCAiportDiscoBall::DiscoBall() {
    isOn = !isOn;
    if (isOn) {
        blink.Restart(this, ButtonBlink());
        if (door)
            door->SetActive(true);
        co_await MoveBall(botPos);
        if (discoBallSound)
            discoBallSound->Play(0);
        if (lightsAnimation)
            lightsAnimation->PlayTheAnimation();
        if (bigLightsAnimation) {
            bigLightsAnimation->SetActive(true);
            bigLightsAnimation->PlayTheAnimation();
        }
        co_await NextFrame();
        co_return;
    }
    // The blinking stopped with the tap: the button goes dark rather than staying on whichever picture it was.
    if (turnedOnButton)
        turnedOnButton->SetActive(false);
    if (discoBallSound)
        discoBallSound->Stop(0);
    if (lightsAnimation)
        lightsAnimation->StopAnimation(true);
    if (bigLightsAnimation) {
        bigLightsAnimation->StopAnimation(true);
        bigLightsAnimation->SetActive(false);
    }
    co_await MoveBall(topPos);
    if (door)
        door->SetActive(false);
    co_await NextFrame();
}

Routine MWCAiportDiscoBall::ButtonBlink() {
    while (turnedOnButton) {
        turnedOnButton->SetActive(true);
        co_await Seconds(0.2f);
        if (!turnedOnButton)
            co_return;
        turnedOnButton->SetActive(false);
        co_await Seconds(0.2f);
    }
}

MW_COMPONENT(MWCAiportDiscoBall, MWInteractive, lightsAnimation, bigLightsAnimation, turnedOnButton, door,
             discoBallSound, topPos, botPos, isOn);

} // namespace Mirrowen::Locations
