/*
 * Scales the blind's height between 1 and 0.2, one tap for each move. isAnimating turns taps away
 * until the move is over, and doorisup, flipped at its end, picks the next target. Both are reset
 * at the start, so the first tap rolls the blind up.
 */
#include "locations/firestation/rest_room/blind.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFireStationJalousieScale::WhenStarted() {
    doorisup = false;
    isAnimating = false;
    ac = BorrowSound(*this, sound, {.keep = true, .at = this});
}

void MWCFireStationJalousieScale::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isAnimating)
        return;
    move.Restart(this, ScaleEffect());
    if (ac)
        ac->Play();
}

Routine MWCFireStationJalousieScale::ScaleEffect() {
    isAnimating = true;
    const float target = doorisup ? 1.f : 0.2f;
    Engine::Transform& t = GetTransform();
    // Each step goes on from the height reached so far, not from the first one, so the move is not
    // even: from 1 towards 0.2, a fraction of 0.5 gives 0.6, and 0.5 again would give 0.4.
    co_await Over(1, [&](float fraction) {
        const Vec3 s = t.LocalScale();
        t.SetLocalScale({s.x, s.y + (target - s.y) * fraction, s.z});
    });
    const Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x, target, s.z});
    isAnimating = false;
    doorisup = !doorisup;
}

MW_COMPONENT(MWCFireStationJalousieScale, MWInteractive, sound);

} // namespace Mirrowen::Locations
