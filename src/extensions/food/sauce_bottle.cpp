/*
 * Probes the point under the nozzle on each drag or hold and picks one of two poses from what lies
 * there. NewState tips the sprites and starts particles and sound, DefaultState undoes this, and
 * both report the current food through an event. The last food found is remembered between calls,
 * so the stop event can still name it when the nozzle has moved off.
 */
#include "extensions/food/sauce_bottle.hpp"

#include <array>

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEKetchup::WhenStarted() {
    mySprites = GetInChildren<Core::MWSprites>(true);
    // A 3D sound is tied to the bottle as its place; otherwise no place is given.
    if (sound)
        ac = Core::BorrowSound(*this, sound, {.keep = true, .at = is3D ? this : nullptr});
}

// A bottle held still gets the same probe as a moving one, so food that slides under it is
// noticed.
void MWEKetchup::OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) {
    OnPointerDrag(sender, position);
}

void MWEKetchup::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    const Engine::Vec3 at = GetTransform().Position();
    const Vec2 nozzle{at.x + raycastOffset.x, at.y + raycastOffset.y};
    std::array<Ref<Engine::Collider2D>, 8> hits;
    const int n = Engine::Physics2D::OverlapPoint(nozzle, hits, Engine::LayerMaskOf({"L_INTERACTIVE"}));
    Ref<Engine::Collider2D> hit;
    // Takes the first collider that isn't part of the bottle itself, which would otherwise hide
    // the food; at most eight overlaps are looked at.
    for (int i = 0; i < n && !hit; ++i)
        if (!hits[static_cast<std::size_t>(i)]->GetTransform().IsChildOf(&GetTransform()))
            hit = hits[static_cast<std::size_t>(i)];
    if (hit) {
        myFoodItem = hit->Owner().Get<MWEFoodItem>();
        if (myFoodItem && myFoodItem->generalConsumeSound != Core::GeneralConsumingSound::Drink) {
            // The bottle leans towards the food: a food on its left takes the right-hand tilt.
            if (myFoodItem->WorldPositionX() < WorldPositionX())
                NewState(offsetRight, rotRight);
            else
                NewState(offsetLeft, rotLeft);
            return;
        }
    }
    DefaultState();
}

void MWEKetchup::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Letting go of a bottle that is already upright raises no stop event.
    if (isCalled)
        DefaultState();
}

void MWEKetchup::NewState(Vec2 offset, float rotation) {
    isCalled = true;
    // This runs again on each drag over food, so effects already playing are left to run on.
    // OnStartSaucing is raised each time, and listeners must cope with repeats.
    if (particle && !particle->IsPlaying())
        particle->Play();
    if (ac && !ac->IsPlaying())
        ac->Play();
    if (mySprites) {
        mySprites->SetWorldRotation(rotation);
        mySprites->SetLocalPosition(offset);
    }
    if (myFoodItem)
        OnStartSaucing(Ref<Engine::SceneObject>(&myFoodItem->Owner()));
}

void MWEKetchup::DefaultState() {
    isCalled = false;
    if (particle && particle->IsPlaying())
        particle->Stop();
    if (ac && ac->IsPlaying())
        ac->Stop();
    if (mySprites) {
        mySprites->SetWorldRotation(0);
        mySprites->SetLocalPosition({0, 0});
    }
    if (myFoodItem)
        OnStopSaucing(Ref<Engine::SceneObject>(&myFoodItem->Owner()));
}

MW_REGISTER(MWEKetchup, Core::MWInteractive) {
    using K = MWEKetchup;
    type.Event<&K::OnStartSaucing>("OnStartSaucing");
    type.Event<&K::OnStopSaucing>("OnStopSaucing");
    MW_FIELDS(K, particle, raycastOffset, offsetLeft, rotLeft, offsetRight, rotRight, sound, is3D, isCalled)
}

} // namespace Mirrowen::Extensions
