/*
 * A tap starts a one-second routine that turns the ladder between 0 and 8 degrees and
 * counter-turns the bucket. isPlaying blocks taps during the turn and also tells the routine to go
 * on; isOpen is flipped as the turn begins, so it names the end being turned to. The bucket's own
 * component handles dragging apart from this, and moves along its parent's x.
 */
#include "locations/firestation/garage/ladder.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCFireStationFireTruckLadder::WhenStarted() {
    lever->OnPointerDown.Add<&MWCFireStationFireTruckLadder::OnPointerDown>(this);
    ac = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLockZToCamera(true);
        ac->SetLoop(false);
    }
    // A ladder saved mid-turn stands at the end it was turning to.
    if (isPlaying) {
        // The flag must be cleared, or OnPointerDown would ignore all taps from now on. isOpen was
        // flipped at the start of the saved turn, so it already gives the right end.
        isPlaying = false;
        if (ladder)
            ladder->GetTransform().SetLocalEulerAngles({0, 0, isOpen ? 8.f : 0.f});
    }
}

void MWCFireStationFireTruckLadder::OnPointerDown() {
    if (isPlaying)
        return;
    turning.Restart(this, Turn());
    if (ac)
        ac->Play();
}

// Clearing isPlaying first gets the call past the guard in OnPointerDown. The new turn goes to the
// opposite of isOpen, so a caller that wants the ladder down must call this while isOpen is true.
void MWCFireStationFireTruckLadder::Fold() {
    isPlaying = false;
    turning.Stop();
    OnPointerDown();
}

Routine MWCFireStationFireTruckLadder::Turn() {
    isPlaying = true;
    const float end = Engine::Time() + 1;
    const bool rising = !isOpen;
    const float goal = rising ? 8.f : 0.f;
    if (ladderUpIndicator)
        ladderUpIndicator->SetEnabled(rising);
    if (ladderDownIndicator)
        ladderDownIndicator->SetEnabled(!rising);
    isOpen = !isOpen;
    if (const auto box = Get<Engine::BoxCollider2D>())
        leverShut = Hold(Ref<Engine::Collider2D>(box));
    while (Engine::Time() < end) {
        if (!isPlaying)
            co_return;
        // Still for the first 0.3 s, then it eases toward the goal along the short way round.
        const float f = std::clamp(Engine::Time() - end + 0.7f, 0.f, 1.f);
        if (ladder) {
            Engine::Transform& t = ladder->GetTransform();
            float from = t.LocalEulerAngles().z;
            // The remainder lies between -180 and 180, so from 359 to 8 the turn is +9 and not
            // -351. As the angle is read anew each frame, f is a share of what is left: half a
            // second in, f is 0.2, and with 8 degrees to go that frame turns 1.6.
            float delta = std::remainder(goal - from, 360.f);
            t.SetLocalEulerAngles({0, 0, from + delta * f});
            // The opposite angle cancels the ladder's tilt: at 8 degrees the bucket is set to -8.
            if (bucket)
                bucket->GetTransform().SetLocalEulerAngles({0, 0, -t.LocalEulerAngles().z});
        }
        co_await NextFrame();
    }
    isPlaying = false;
    leverShut.Release();
}

MW_COMPONENT(MWCFireStationFireTruckLadder, MWBehaviour, ladder, ladderUpIndicator, ladderDownIndicator, bucket, isOpen,
             isPlaying, sound);

void MWCFireStationLadderBucket::WhenStarted() {
    click->OnPointerDrag.Add<&MWCFireStationLadderBucket::HandleDrag>(this);
}

// The collider's offset and the parent's x are taken off the finger's x. With the parent at 10 and
// an offset of 0.5, a finger at 12 gives 1.5, and one at 14 gives 3.5, held to 2.85. y and z are
// put back to zero.
void MWCFireStationLadderBucket::HandleDrag(Vec2 position) {
    Engine::Transform& t = GetTransform();
    float offset = 0;
    if (const auto c = click->EventCollider())
        offset = c->Offset().x;
    const float parentX = t.Parent() ? t.Parent()->Position().x : 0;
    const float x = std::clamp(position.x - offset - parentX, 0.f, reach);
    t.SetLocalPosition({x, 0, 0});
}

MW_COMPONENT(MWCFireStationLadderBucket, MWBehaviour, bucket);
MW_COMPONENT(MWCFireStationFireTruckBackDoors, MWBehaviour);

} // namespace Mirrowen::Locations
