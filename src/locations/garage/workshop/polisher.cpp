/*
 * Runs the polisher's hum, spray and spinning pad from the pointer. Every hold event checks
 * whether the pointer is over a car body: if so, it starts whatever is not already going,
 * otherwise it stops all three. Spin plays a single round of pictures and then clears `started`,
 * so that the next hold event can begin another.
 */
#include "locations/garage/workshop/polisher.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/shown.hpp"

namespace Mirrowen::Locations {

void MWCGarageBuffer::WhenStarted() {
    draggable->OnPointerHold.Add<&MWCGarageBuffer::Held>(this);
    draggable->OnPointerUp.Add<&MWCGarageBuffer::Released>(this);
    if (Sound)
        SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (SoundCtrl)
        SoundCtrl->SetLoop(true);
}

void MWCGarageBuffer::Held(Ref<MWBehaviour>, Vec2 position) {
    const bool onCar =
        static_cast<bool>(Engine::Physics2D::OverlapPoint(position, Engine::LayerMask{1u << CarBodyLayer}));
    if (!onCar) {
        if (SoundCtrl)
            SoundCtrl->Stop();
        StopSpinning();
        if (ps)
            ps->Stop();
        return;
    }
    if (SoundCtrl && !SoundCtrl->IsPlaying())
        SoundCtrl->Play();
    if (ps && !ps->isPlaying)
        ps->Play();
    // Without this guard a hold event in the middle of a round would restart it at the first
    // picture.
    if (!started) {
        started = true;
        spin.Restart(this, Spin());
    }
}

// Let go, the polisher stops everything it was doing: a pad left spraying over the car would polish on by itself.
void MWCGarageBuffer::Released() {
    if (SoundCtrl)
        SoundCtrl->Stop();
    StopSpinning();
    if (ps)
        ps->Stop();
}

void MWCGarageBuffer::StopSpinning() {
    // The routine stops first, so that it cannot change the pictures after they are reset;
    // `started` has to be cleared too, as a round cut short never reaches the line that does it.
    spin.Stop();
    started = false;
    Garage::SetShown(sprite2, false);
    Garage::SetShown(sprite3, false);
    Garage::SetShown(sprite1, true);
}

// In a round sprite2 shows from 0 s, sprite1 from 0.1 s, sprite3 from 0.2 s and sprite1 again from
// 0.3 s.
Routine MWCGarageBuffer::Spin() {
    Garage::SetShown(sprite1, false);
    Garage::SetShown(sprite2, true);
    co_await Seconds(0.1f);
    Garage::SetShown(sprite2, false);
    Garage::SetShown(sprite1, true);
    co_await Seconds(0.1f);
    Garage::SetShown(sprite2, false);
    Garage::SetShown(sprite3, true);
    co_await Seconds(0.1f);
    Garage::SetShown(sprite3, false);
    Garage::SetShown(sprite1, true);
    started = false;
}

MW_REGISTER(MWCGarageBuffer, MWBehaviour) {
    using C = MWCGarageBuffer;
    type.Field<&C::ps>("ps");
    type.Field<&C::sprite1>("sprite1");
    type.Field<&C::sprite2>("sprite2");
    type.Field<&C::sprite3>("sprite3");
    // Loaded as true with no round running, it would keep the pad from spinning until something
    // stopped it.
    type.Field<&C::started>("started").NotStored();
    type.Field<&C::Sound>("Sound");
}

} // namespace Mirrowen::Locations
