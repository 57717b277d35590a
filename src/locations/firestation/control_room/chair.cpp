/*
 * Moves the seat, its socket and the lever together by one offset at each accepted tap. Pressed
 * flips the direction and starts MovingAnimation, which fixes the start and end points that Place
 * then blends between; WhenSaving cuts a running move short at its end point.
 */
#include "locations/firestation/control_room/chair.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFirestationChairLever::WhenStarted() {
    if (lever)
        lever->OnPointerDown.Add<&MWCFirestationChairLever::Pressed>(this);
    if (sound)
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
}

void MWCFirestationChairLever::Pressed() {
    // A tap in mid-move would measure a fresh offset from a half-way height, so it is ignored.
    if (move.IsRunning())
        return;
    isgoingup = !isgoingup;
    move.Restart(this, MovingAnimation());
    if (ac)
        ac->Play();
}

void MWCFirestationChairLever::Place(float f) {
    Engine::Transform* parts[3] = {sit.Get(), sitsocket.Get(), lever ? &lever->GetTransform() : nullptr};
    for (int i = 0; i < 3; ++i)
        if (parts[i])
            parts[i]->SetPosition(from[i] + (to[i] - from[i]) * f);
}

// The seat, its socket and the lever go down together when isgoingup has just turned true, up when false.
Routine MWCFirestationChairLever::MovingAnimation() {
    const float d = isgoingup ? -offset : offset;
    Engine::Transform* parts[3] = {sit.Get(), sitsocket.Get(), lever ? &lever->GetTransform() : nullptr};
    for (int i = 0; i < 3; ++i) {
        from[i] = parts[i] ? parts[i]->Position() : Vec3{};
        // With offset 0.5, a seat at height 1.2 goes down to 0.7, and the next tap brings it back
        // to 1.2.
        to[i] = from[i] + Vec3{0, d, 0};
    }
    if (lever)
        if (Ref<Engine::BoxCollider2D> box = lever->Get<Engine::BoxCollider2D>())
            leverOff = Hold(Ref<Engine::Collider2D>(box));
    co_await Over(1, [this](float f) { Place(f); });
    Place(1);
    leverOff.Release();
}

void MWCFirestationChairLever::WhenSaving() {
    if (!move.IsRunning())
        return;
    // The direction has already flipped, so a seat saved half-way would not match it. The stopped
    // routine does not reach its own release, so the hold is let go here.
    move.Stop();
    Place(1);
    leverOff.Release();
}

MW_REGISTER(MWCFirestationChairLever, MWBehaviour) {
    MW_FIELDS(MWCFirestationChairLever, sit, sitsocket, lever, isgoingup, offset, sound)
}

} // namespace Mirrowen::Locations
