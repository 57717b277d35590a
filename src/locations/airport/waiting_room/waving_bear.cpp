/*
 * Waves the bear's hand with overlapping tweens when it is tapped. While the routine runs, both
 * isAnimating and a hold on the box collider keep further taps out; the flag alone does so when
 * there is no such collider.
 */
#include "locations/airport/waiting_room/waving_bear.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCAirportBear::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isAnimating)
        StartRoutine(*this, Wave());
}

Routine MWCAirportBear::Wave() {
    isAnimating = true;
    Held deaf;
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        deaf = Hold(Ref<Engine::Collider2D>(box));
    for (int wave = 0; wave < 2; ++wave) {
        if (bearHand) {
            // The angles are read afresh for each turn, so only z is driven and x and y stay as
            // they are.
            const Vec3 e = bearHand->GetTransform().LocalEulerAngles();
            Tween::Turn(*bearHand, {e.x, e.y, highAngle}, 0.8f).Local().Ease(Engine::Ease::InOutSine);
        }
        // Shorter than the 0.8 s turn, so the hand is sent back before it has settled. Four such
        // waits make the wave last 2.4 s.
        co_await Seconds(0.6f);
        if (bearHand) {
            const Vec3 e = bearHand->GetTransform().LocalEulerAngles();
            Tween::Turn(*bearHand, {e.x, e.y, lowAngle}, 0.8f).Local().Ease(Engine::Ease::InOutSine);
        }
        co_await Seconds(0.6f);
    }
    isAnimating = false;
    deaf.Release();
    co_await NextFrame();
}

MW_COMPONENT(MWCAirportBear, MWInteractive, bearHand, lowAngle, highAngle, isAnimating);
MW_COMPONENT(MWCAirportEscalatorSound, MWBehaviour, escalatorLoopSound, escalatorStopSound, escalatorSockets);

} // namespace Mirrowen::Locations
