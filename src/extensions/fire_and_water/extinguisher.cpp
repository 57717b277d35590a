/*
 * Ties tilt, foam, hiss and the fire's extinguish steps to a held pointer. OnPointerHold looks for
 * a fire at the spray point and asks for a tilt forward or back; YRotate carries it out and at its
 * end starts or stops the foam and raises the matching event. The rotating flag lets one tilt
 * finish before the pointer starts another, and held tells a finished forward tilt whether the
 * pointer is still down. Letting go, a collision and a save stop the foam without waiting for a
 * tilt.
 */
#include "extensions/fire_and_water/extinguisher.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/math/scalar.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWEExtinguisher::WhenStarted() {
    draggable = GetObject<MWDraggableObject>();
    if (psInstantiate)
        foamParticle = psInstantiate->ParticleSystem();
    if (sound) {
        _audio = BorrowSound(*this, sound, {.at = this});
        if (_audio) {
            _audio->SetLockZToCamera(true);
            _audio->SetLoop(true);
        }
    }
}

bool MWEExtinguisher::IsSpraying() const {
    return foamParticle && foamParticle->IsEmitting();
}

float MWEExtinguisher::Tilt() const {
    Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr;
    return sprites ? sprites->LocalRotation() : 0.f;
}

void MWEExtinguisher::SetTilt(float degrees) {
    if (Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr)
        sprites->SetLocalRotation(degrees);
}

void MWEExtinguisher::StartTilt(bool back) {
    Engine::StartRoutine(*this, YRotate(back), "YRotate");
}

Routine MWEExtinguisher::YRotate(bool back) {
    float count = 0;
    rotating = true;
    const float start = Tilt();
    const float end = back ? 0.f : extinguishAngle;
    // Finds the shorter way round: from 350 to 0, fmod gives -350 and adding 360 makes 10, so it
    // turns on by 10 degrees; from 30 to 0 the sum is 330, which becomes -30.
    float d = std::fmod(end - start, 360.f);
    if (d < 0)
        d += 360;
    if (d > 180)
        d -= 360;
    while (count < 1) {
        count = Engine::Clamp01(count + 6 * Engine::DeltaTime());
        SetTilt(start + count * d);
        co_await NextFrame();
    }
    rotating = false;
    if (!back && !held) {
        // Let go while it tilted forward: no spray after the release, only the way back.
        StartTilt(true);
        co_return;
    }
    // Without a foam system the tilt is all there is: neither event is raised.
    if (!foamParticle)
        co_return;
    if (back) {
        StopFoam();
        onStopExtinguish(Ref<MWBehaviour>(this));
    } else if (!foamParticle->IsEmitting()) {
        foamParticle->Play();
        onStartExtinguish(Ref<MWBehaviour>(this));
        // Foam is drawn one step in front of the extinguisher. Layer and order are read at each
        // start of the spray, so they match where it is carried now.
        if (auto r = foamParticle->Get<Engine::ParticleSystemRenderer>(); r && draggable && draggable->SortingGroup()) {
            r->SetSortingLayerId(draggable->SortingGroup()->SortingLayerId());
            r->SetSortingOrder(draggable->SortingOrder() + 1);
        }
    }
}

void MWEExtinguisher::StopFoam() {
    if (foamParticle)
        foamParticle->Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
}

void MWEExtinguisher::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    held = true;
}

void MWEExtinguisher::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // Set here as well, because a save during the hold clears it through AtRest, and the next
    // forward tilt would then turn straight back.
    held = true;
    if (Ref<MWEFire> fire = FirstAt<MWEFire>(HitPoint(), Core::PhysicsLayer::L_INTERACTIVE())) {
        if (!rotating)
            StartTilt(false);
        // Steps come off the fire from the first hold call on, even while the tilt is still under
        // way.
        fire->Extinguish();
        if (_audio && !_audio->IsPlaying())
            _audio->Play();
    } else if (!rotating) {
        StartTilt(true);
    }
}

void MWEExtinguisher::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    held = false;
    StopFoam();
    // During a tilt nothing is started here: a forward one finds held false at its end and turns
    // back by itself.
    if (!rotating)
        StartTilt(true);
}

void MWEExtinguisher::WhenCollisionEnter(const Engine::Collision2D&) {
    StopFoam();
    SetTilt(0);
}

void MWEExtinguisher::AtRest() {
    // Stopped before the angle is set, or the routine would go on writing its own. A stopped
    // routine does not reach its reset of rotating either, so that is done by hand; left true, it
    // would keep the pointer from starting another tilt.
    Engine::StopRoutine(*this, "YRotate");
    rotating = false;
    held = false;
    StopFoam();
    SetTilt(0);
}

MW_REGISTER(MWEExtinguisher, MWInteractive) {
    using F = MWEExtinguisher;
    MW_FIELDS(MWEExtinguisher, hitPoint, psInstantiate, extinguishAngle, extinguishTime, sound);
    type.Event<&F::onStartExtinguish>("onStartExtinguish");
    type.Event<&F::onStopExtinguish>("onStopExtinguish");
}

} // namespace Mirrowen::Extensions
