/*
 * Runs the clock target as a loop of timed calls: ShowInvoke waits and calls Show, Show places the
 * clock and lets HideInvoke wait for Hide, and Hide starts over while the round runs. A hit calls
 * Hide early. The single pending call carries the loop, and setActive tells whether the clock is
 * meant to be up.
 */
#include "locations/park/arcade/basketball_clock.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/park/arcade/basketball.hpp"
#include "locations/park/arcade/basketball_machine.hpp"
#include "locations/park/arcade/pop_in.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1BasketballClock::WhenStarted() {
    if (!game)
        game = GetInParent<MWCBrisko1BasketballGame>(true);
    if (!spriteRenderer)
        spriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    if (colliders2D.empty())
        colliders2D = Owner().GetAllInChildren<Engine::Collider2D>(true);
    if (!spawnAnimation)
        spawnAnimation = GetInChildren<MWCBrisko1SpawnAnimation>(true);
    SetColliders(false);
    if (spawnAnimation)
        spawnAnimation->onScaled.Add<&MWCBrisko1BasketballClock::Scaled>(this);
}

bool MWCBrisko1BasketballClock::RoundRunning() const {
    return game && game->IsPlaying();
}

void MWCBrisko1BasketballClock::SetColliders(bool enabled) {
    for (Ref<Engine::Collider2D>& collider : colliders2D)
        if (collider)
            collider->SetEnabled(enabled);
}

void MWCBrisko1BasketballClock::ShowInvoke() {
    // Dropping the pending call keeps one loop going. With both delays at 5, a clock shown at
    // second 5 and hit at second 7 loses its Hide due at 10 and shows again at 12.
    pending.Cancel();
    SetColliders(false);
    pending = After(*this, showDelay, &MWCBrisko1BasketballClock::Show);
}

void MWCBrisko1BasketballClock::HideInvoke() {
    pending.Cancel();
    pending = After(*this, hideDelay, &MWCBrisko1BasketballClock::Hide);
}

void MWCBrisko1BasketballClock::ShowDelayed() {
    if (RoundRunning())
        pending = After(*this, showDelay, &MWCBrisko1BasketballClock::Show);
}

void MWCBrisko1BasketballClock::Show() {
    // Reset turns off the colliders but leaves the pending call, so a Show that falls due after
    // the round has to stop here.
    if (!RoundRunning()) {
        SetColliders(false);
        pending.Cancel();
        return;
    }
    Engine::Random& random = Engine::GameRandom();
    GetTransform().SetPosition({random.Range(limitsX.x, limitsX.y), random.Range(limitsY.x, limitsY.y), 0});
    SetColliders(true);
    setActive = true;
    if (spawnAnimation)
        spawnAnimation->PlayAnimationScale();
    HideInvoke();
}

void MWCBrisko1BasketballClock::Hide() {
    setActive = false;
    if (spawnAnimation)
        spawnAnimation->PlayAnimationScaleReverse();
    // During a round ShowInvoke turns the colliders off at once; after it, they stay on until
    // Scaled reports the animation done.
    if (RoundRunning())
        ShowInvoke();
}

void MWCBrisko1BasketballClock::Scaled() {
    // Ignored while the clock is up, so that a finished animation can't switch off a target still
    // in play.
    if (!setActive)
        SetColliders(false);
}

void MWCBrisko1BasketballClock::WhenTriggerEnter(Engine::Collider2D& other) {
    // Looks for the component on the ball's trigger child, so the ball's solid collider does not
    // count as a second hit.
    if (!other.Get<MWCBrisko1BasketballTrigger>())
        return;
    if (game)
        game->AddTime(timeBonus, WorldPosition3());
    PlayOnce(*this, hitSound);
    Hide();
}

MW_COMPONENT(MWCBrisko1BasketballClock, MWBehaviour, timeBonus, showDelay, hideDelay, hitSound, spriteRenderer,
             colliders2D, spawnAnimation, limitsX, limitsY);

} // namespace Mirrowen::Locations
