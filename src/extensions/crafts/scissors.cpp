/*
 * Finds a bush under the held scissors and cuts it after a timed snipping. OnPointerHold casts a
 * ray, settles the scissors on the bush and starts Snipping once; Snipping runs Phase for each
 * opening and closing of the blades, then calls Cut. The flag alreadyCalled keeps later holds from
 * starting a second routine until the scissors leave the bush or are let go.
 */
#include "extensions/crafts/scissors.hpp"

#include <array>

#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/clock.hpp"
#include "extensions/garden/sprout.hpp"

namespace Mirrowen::Extensions {

namespace {
// Each phase starts a third of the way along: the blend runs over this much while the phase lasts less.
constexpr float BlendSpan = 0.3f;
} // namespace

void MWEScissors::WhenStarted() {
    scissorSoundAc = BorrowSound(*this, scissorSound, {.keep = true});
}

void MWEScissors::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    std::array<Engine::RaycastHit2D, 16> hits;
    const int n = Engine::Physics2D::Raycast(WorldPosition(), {0, -1}, hits, 1,
                                             Engine::LayerMask{1u << Engine::NameToLayer("Default")});
    Ref<MWESprout> bush;
    Ref<Engine::Collider2D> at;
    // The first collider with a fully grown, uncut sprout wins; the ray reaches 1 unit straight
    // down.
    for (int i = 0; i < n && !bush; ++i)
        if (const Ref<Engine::Collider2D>& c = hits[static_cast<std::size_t>(i)].collider)
            if (const Ref<MWESprout> s = c->Get<MWESprout>(); s && s->allGrown && !s->hasBeenCut) {
                bush = s;
                at = c;
            }
    if (!bush) {
        isOver = false;
        alreadyCalled = false;
        // Leaving the bush drops the snipping wherever it stands, so a return starts again with
        // the full wait.
        StopAllRoutines();
        return;
    }
    const Engine::Vec3 p = at->GetTransform().Position();
    SetWorldPosition(Vec2{p.x, p.y} + socket.offset);
    isOver = true;
    if (isOver && !alreadyCalled) {
        Engine::StartRoutine(*this, Snipping(bush));
        alreadyCalled = true;
    }
}

void MWEScissors::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    isOver = false;
    alreadyCalled = false;
    if (scissorSprite)
        scissorSprite->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWEScissors::SetBladeAngle(float z) {
    if (scissorSprite)
        scissorSprite->GetTransform().SetLocalEulerAngles({0, 0, z});
}

Engine::Routine MWEScissors::Phase(float byZ, bool sound) {
    const float from = scissorSprite ? scissorSprite->GetTransform().LocalEulerAngles().z : 0;
    const float to = from + byZ;
    if (sound && scissorSoundAc)
        scissorSoundAc->Play();
    // The blend already stands part way when the phase is shorter than it, so its first pose is set at once.
    const auto blend = [&](float t) {
        // For a phase of 0.2 against a span of 0.3 the blend begins at 1 - 0.2 / 0.3, a third: a
        // turn by 15 degrees starts at 5, is at 10 halfway and ends at 15.
        SetBladeAngle(Engine::LerpAngle(from, to, Engine::Clamp01(1 - SnipPhase * (1 - t) / BlendSpan)));
    };
    blend(0);
    co_await Over(SnipPhase, blend);
    SetBladeAngle(to);
}

Engine::Routine MWEScissors::Snipping(Ref<MWESprout> bush) {
    co_await Engine::Seconds(WaitBeforeSnipping);
    for (int snip = 0; snip < 3; ++snip) {
        co_await Phase(SnipAngle, false);
        co_await Phase(-SnipAngle, true);
    }
    // About 2.4 seconds have gone by, 1.2 of waiting and six phases of 0.2, so the bush is tested
    // again: it may have vanished or been cut meanwhile.
    if (bush && bush->allGrown && bush->isBush && !bush->hasBeenCut)
        bush->Cut();
}

MW_COMPONENT(MWEScissors, Core::MWInteractive, scissorSound, scissorSprite, socket, isOver, alreadyCalled);

} // namespace Mirrowen::Extensions
