/*
 * Links two components of the same object: the placement collider's collision event is passed on
 * to the sound manager.
 */
#include "locations/mall/shared/landing_sound.hpp"

#include "core/physics/mw_placement_collider.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCMallCollision::WhenStarted() {
    placement = Get<Core::MWPlacementCollider>();
    soundManager = Get<Extensions::MWCMallSoundManager>();
    // Either component may be absent: without the collider nothing is subscribed, and without the
    // sound manager a landing stays silent.
    if (placement)
        placement->OnCollision.Add<&MWCMallCollision::OnCollision>(this);
    StartRoutine(*this, StartUp());
}

Routine MWCMallCollision::StartUp() {
    co_await NextFrame();
}

void MWCMallCollision::OnCollision() {
    if (soundManager)
        soundManager->Play(0);
}

MW_REGISTER(MWCMallCollision, MWBehaviour) {
    MW_FIELDS(MWCMallCollision, Notes);
}

} // namespace Mirrowen::Locations
