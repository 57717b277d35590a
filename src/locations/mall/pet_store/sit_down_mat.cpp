/*
 * Subscribes to the placement collider on its own object and turns a reported collision into
 * ChangeToSit on the pet that landed, as long as sitDown is on.
 */
#include "locations/mall/pet_store/sit_down_mat.hpp"

#include "core/physics/mw_placement_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

void MWCMallPetCollider::WhenStarted() {
    placement = Get<Core::MWPlacementCollider>();
    if (placement)
        placement->OnCollision.Add<&MWCMallPetCollider::Collision>(this);
}

void MWCMallPetCollider::Collision(const Engine::Collision2D& collision) {
    if (!sitDown)
        return;
    // The body's object is preferred, because a collider may sit on another object than its
    // rigidbody. With neither one, lander stays null and nothing happens.
    Engine::SceneObject* lander = collision.rigidbody  ? &collision.rigidbody->Owner()
                                  : collision.collider ? &collision.collider->Owner()
                                                       : nullptr;
    if (Ref<Extensions::MWEPetController> pet = lander ? lander->Get<Extensions::MWEPetController>() : nullptr)
        pet->ChangeToSit();
}

MW_COMPONENT(MWCMallPetCollider, MWBehaviour, sitDown, placement);

} // namespace Mirrowen::Locations
