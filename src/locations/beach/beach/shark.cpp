/*
 * Runs two motions side by side: a sideways swim made of tweens, in which the end of one starts
 * the next, and a coroutine that waits, surfaces, waits and dives. A tap cuts into the second
 * motion alone: it takes a hold on the collider, plays the dive and starts the coroutine afresh.
 * The patrol's ends are worked out once at the start, before the first swim reads them.
 */
#include "locations/beach/beach/shark.hpp"

#include "engine/machine/state_machine.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {
float RandomWait() {
    return Engine::GameRandom().Range(MWCBeachShark::MIN_WAIT, MWCBeachShark::MAX_WAIT);
}
} // namespace

void MWCBeachShark::WhenStarted() {
    SetLimits();
    anim = Engine::StateMachine::Find(Owner());
    collider = Get<Engine::Collider2D>();
    clickable->OnPointerUp.Add<&MWCBeachShark::HandleOnPointerUp>(this);
    SharkPatrol();
    upAndDown.Restart(this, AscendAndDescend());
}

Vec2 MWCBeachShark::ThisPosition() const {
    const Vec3 p = Owner().GetTransform().LocalPosition();
    return {p.x, p.y};
}

// The ends lie thisLength to either side of where the object stands now: from x = 5 and a length
// of 2 they are 3 and 7. The first swim thus covers 2 units and the later ones 4.
void MWCBeachShark::SetLimits() {
    const Vec2 here = ThisPosition();
    limits = {Vec2{here.x - thisLength, here.y}, Vec2{here.x + thisLength, here.y}};
}

void MWCBeachShark::SharkPatrol() {
    SwimTo(limits[0].x, 1, true);
}

void MWCBeachShark::ChangeDirection() {
    SwimTo(limits[1].x, -1, false);
}

void MWCBeachShark::SwimTo(float x, float facing, bool thenTurn) {
    Owner().GetTransform().SetLocalScale({facing, 1, 1});
    // Kept beside the tween rather than in its call, which then holds a pointer alone and asks nothing of the heap.
    turnAfterSwim = thenTurn;
    Tween::Move(Owner(), {x, 0, 0})
        .Local()
        .Axes(Engine::Axes::X)
        .Speed(1)
        .Ease(Engine::Ease::Linear)
        .OnComplete([this] {
            if (turnAfterSwim)
                ChangeDirection();
            else
                SharkPatrol();
        });
}

void MWCBeachShark::SetState(const char* state) {
    if (anim)
        anim->SetState(state);
}

Routine MWCBeachShark::AscendAndDescend() {
    for (;;) {
        co_await Seconds(RandomWait());
        Ascend();
        co_await Seconds(RandomWait());
        Descend();
    }
}

void MWCBeachShark::Ascend() {
    PlayOnce(*this, sharkSound, {.volume = 0.3f, .at = this, .distance = 0.5f});
    SetState("Ascending");
    tapDive.Release();
}

void MWCBeachShark::Descend() {
    SetState("Descending");
    tapDive.Release();
}

void MWCBeachShark::HandleOnPointerUp() {
    PlayOnce(*this, sharkSubmergeSound, {.volume = 0.5f, .at = this, .distance = 0.5f});
    if (collider)
        tapDive = Hold(*collider);
    SetState("Descending");
    // The restart drops whatever wait was running, so what follows is a fresh wait and then
    // Ascend, which gives up the hold taken above.
    upAndDown.Restart(this, AscendAndDescend());
}

MW_COMPONENT(MWCBeachShark, MWBehaviour, thisLength, sharkSound, sharkSubmergeSound);

} // namespace Mirrowen::Locations
