/*
 * Swings a pendulum by chained tweens and loops a tick beside them. A tap flips the on state and
 * holds the collider; the hold ends in the callback of the tween which that tap began. Without a
 * pendulum a tap does nothing, while a missing sound only leaves the swing silent.
 */
#include "locations/school/music_room/metronome.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Ease;
using Engine::Tween;

void MWCSchoolMetronome::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolMetronome::Clickable_OnPointerDown>(this);
    ticking = BorrowSound(*this, soundLoop, {.keep = true, .at = this});
    if (ticking)
        ticking->SetLoop(true);
    // It starts at rest: a pendulum saved mid-swing stands upright again.
    if (movingThing)
        movingThing->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWCSchoolMetronome::Clickable_OnPointerDown() {
    if (busy.Holding() || !movingThing)
        return;
    busy = Hold(Get<Engine::Collider2D>());
    isOn = !isOn;
    Ref<MWCSchoolMetronome> self(this);
    if (isOn) {
        if (ticking && !ticking->IsPlaying())
            ticking->Play();
        // The first lean makes the repeated swing even: from -0.0972, a turn of 0.194 ends at
        // 0.0968, almost as far on the other side of upright.
        Tween::TurnBy(*movingThing, {0, 0, StartTurn}, StartTime).Local().Ease(Ease::Linear).OnComplete([self] {
            if (!self || !self->movingThing)
                return;
            self->busy.Release();
            Tween::TurnBy(*self->movingThing, {0, 0, SwingTurn}, SwingTime).Local().Ease(Ease::Linear).PingPong();
        });
    } else {
        // The swing has to end before the turn back to 0, or both would drive the same angle.
        Tween::Stop(*movingThing);
        if (ticking && ticking->IsPlaying())
            ticking->Stop();
        Tween::Turn(*movingThing, {0, 0, 0}, StartTime)
            .Axes(Engine::Axes::Z)
            .Local()
            .Ease(Ease::Linear)
            .OnComplete([self] {
                if (self)
                    self->ReEnableCollider();
            });
    }
}

MW_COMPONENT(MWCSchoolMetronome, MWBehaviour, movingThing, soundLoop);

} // namespace Mirrowen::Locations
