/*
 * Runs the fish as a loop: the Swim routine places it and waits, StartSwim tweens it across, and
 * the tween's completion starts Swim again. A tap swaps the current tween for a short dash whose
 * completion calls StartSwim, so the crossing goes on to the same endPosition. The slot swim and
 * the handle move are shared by these paths and hold one routine and one tween at a time.
 */
#include "locations/beach/underwater/fish.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCBeachFish::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerUp.Add<&MWCBeachFish::SpeedUp>(this);
    anim = Get<Extensions::MWEObjectAnimation>();
    // A speed of 0 would give the tween no way to arrive, so it also gets a random whole number, 1
    // or 2.
    if (useRandomSpeed || speed == 0)
        speed = static_cast<float>(Engine::GameRandom().Range(1, 3));
    swim.Restart(this, Swim());
}

Routine MWCBeachFish::Swim() {
    SetPositions();
    if (anim)
        anim->StopAnimation(true);
    co_await Seconds(Engine::GameRandom().Range(startTime, endTime + 1));
    if (anim)
        anim->PlayTheAnimation();
    StartSwim();
}

void MWCBeachFish::SetPositions() {
    const float y = Engine::GameRandom().Range(topPosition, bottomPosition);
    if (left) {
        GetTransform().SetLocalScale({-1, 1, 0});
        GetTransform().SetLocalPosition({leftPosition, y, 0});
        endPosition = rightPosition;
    } else {
        GetTransform().SetLocalScale({1, 1, 0});
        GetTransform().SetLocalPosition({rightPosition, y, 0});
        endPosition = leftPosition;
    }
    // Flipped only after the side is used: a pass from leftPosition ends at rightPosition, and the
    // next one starts there.
    left = !left;
}

void MWCBeachFish::StartSwim() {
    move.Stop();
    move =
        Tween::Move(Owner(), {endPosition, 0, 0}).Local().Axes(Engine::Axes::X).Speed(speed).Ease(Engine::Ease::Linear);
    move.OnComplete([this] { swim.Restart(this, Swim()); });
}

// A fish faces left at a positive x scale.
void MWCBeachFish::SpeedUp() {
    AddBubbles();
    // At x 3 with a positive scale and speed 1, the dash goes to x 1 at 2 units a second and takes
    // one second.
    const float heading = GetTransform().LocalScale().x > 0 ? -DASH : DASH;
    move.Stop();
    move = Tween::Move(Owner(), {GetTransform().LocalPosition().x + heading, 0, 0})
               .Local()
               .Axes(Engine::Axes::X)
               .Speed(2 * speed)
               .Ease(Engine::Ease::Linear);
    move.OnComplete([this] { StartSwim(); });
}

void MWCBeachFish::AddBubbles() {
    // The bubbles are instantiated on the first tap and reused by later ones; DontSave keeps this
    // runtime copy out of the save.
    if (!instantiatedPs && ps) {
        if (Engine::SceneObject* made = Engine::SceneObject::Instantiate(*ps, &GetTransform())) {
            made->SetHideFlags(made->HideFlags() | Engine::HideFlags::DontSave);
            made->GetTransform().SetLocalPosition({0, 0, 0});
            made->SetActive(true);
            instantiatedPs = made;
        }
    }
    if (instantiatedPs)
        if (const Ref<Engine::ParticleSystem> system = instantiatedPs->GetInChildren<Engine::ParticleSystem>(true))
            system->Play();
}

MW_COMPONENT(MWCBeachFish, MWBehaviour, left, startTime, endTime, useRandomSpeed, speed, leftPosition, rightPosition,
             topPosition, bottomPosition, ps);

} // namespace Mirrowen::Locations
