/*
 * Blends a car's colour towards the gun's while the gun is held over its body, and lets two arrows
 * set a parked car's colour outright. For the gun, PickedUp starts a stroke, Held looks for the
 * car anew each time and mixes the paint, and Released ends the spraying. Both classes write the
 * colour into MWCGarageCarColor and then call UpdateColor on it.
 */
#include "locations/garage/paint_shop/spray_gun.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/paint.hpp"

namespace Mirrowen::Locations {

void MWCGaragePaint::WhenStarted() {
    draggable->OnPointerDown.Add<&MWCGaragePaint::PickedUp>(this);
    draggable->OnPointerHold.Add<&MWCGaragePaint::Held>(this);
    draggable->OnPointerUp.Add<&MWCGaragePaint::Released>(this);
    if (Sound)
        SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (SoundCtrl)
        SoundCtrl->SetLoop(true);
}

Ref<MWCGarageCarColor> MWCGaragePaint::CarUnderNozzle() const {
    // Without a nozzle object the gun's own position is probed.
    const Vec3 tip = point ? point->GetTransform().Position() : GetTransform().Position();
    const Ref<Engine::Collider2D> body =
        Engine::Physics2D::OverlapPoint({tip.x, tip.y}, Engine::LayerMask{1u << CarBodyLayer});
    // The collider may sit on a part below the car, so the colour component is looked for up
    // through its parents.
    return body ? body->GetInParent<MWCGarageCarColor>(true) : Ref<MWCGarageCarColor>();
}

void MWCGaragePaint::PickedUp() {
    // Each stroke starts its blend from nothing. Leaving the body during a hold does not reset it,
    // so the stroke goes on at the strength it had reached.
    t = 0;
}

void MWCGaragePaint::Held() {
    const Ref<MWCGarageCarColor> car = CarUnderNozzle();
    if (!car) {
        StopSpraying();
        return;
    }
    if (ps && !ps->isPlaying)
        ps->Play();
    if (SoundCtrl && !SoundCtrl->IsPlaying())
        SoundCtrl->Play();
    // The mix starts from the colour already reached, so the steps compound. For a channel going
    // from 0 to 1 the first three calls give 0, 0.001 and about 0.003, and after 100 calls less
    // than one percent of the old colour is left.
    const float k = std::clamp(t, 0.f, 1.f);
    const Color c = car->color;
    car->color = {c.r + (color.r - c.r) * k, c.g + (color.g - c.g) * k, c.b + (color.b - c.b) * k,
                  c.a + (color.a - c.a) * k};
    car->UpdateColor();
    t += BlendStep;
}

void MWCGaragePaint::Released() {
    StopSpraying();
}

void MWCGaragePaint::StopSpraying() {
    if (ps)
        ps->Stop();
    if (SoundCtrl)
        SoundCtrl->Stop();
}

void MWCGarageColorPicker::WhenStarted() {
    if (left)
        left->OnPointerDown.Add<&MWCGarageColorPicker::LeftPressed>(this);
    if (right)
        right->OnPointerDown.Add<&MWCGarageColorPicker::RightPressed>(this);
}

void MWCGarageColorPicker::RightPressed() {
    // Wraps round at both ends: from 4 the right arrow goes to 0, and from 0 the left arrow goes
    // to 4.
    i = i + 1 >= Colours ? 0 : i + 1;
    Paint();
}

void MWCGarageColorPicker::LeftPressed() {
    i = i - 1 < 0 ? Colours - 1 : i - 1;
    Paint();
}

void MWCGarageColorPicker::Paint() {
    // The index has already moved by now, so a press with no car or no such colour still counts as
    // a step.
    if (!carColor || i >= static_cast<int>(colors.size()))
        return;
    carColor->color = colors[i];
    carColor->UpdateColor();
}

MW_REGISTER(MWCGaragePaint, MWBehaviour) {
    using C = MWCGaragePaint;
    type.Field<&C::color>("color");
    type.Field<&C::point>("point");
    type.Field<&C::ps>("ps");
    // The blend belongs to one stroke and is not saved.
    type.Field<&C::t>("t").NotStored();
    type.Field<&C::Sound>("Sound");
}
MW_COMPONENT(MWCGarageColorPicker, MWBehaviour, i, colors, carColor, left, right);

} // namespace Mirrowen::Locations
