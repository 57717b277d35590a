/*
 * Makes a doll or pet that touches this object its child, whether the contact comes as a collision
 * or as a trigger. Other objects are left where they are.
 */
#include "extensions/characters/mwe_update_sorting_group_home.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "extensions/characters/mwe_character_controller.hpp"
#include "extensions/pets/mwe_pet_controller.hpp"

namespace Mirrowen::Extensions {

void MWEUpdateSortingGroupHome::WhenCollisionEnter(const Engine::Collision2D& collision) {
    if (collision.collider)
        Adopt(collision.collider->Owner());
}

void MWEUpdateSortingGroupHome::WhenTriggerEnter(Engine::Collider2D& other) {
    Adopt(other.Owner());
}

void MWEUpdateSortingGroupHome::Adopt(Engine::SceneObject& other) {
    Engine::Component* figure = other.Get<MWECharacterController>().Get();
    if (!figure)
        figure = other.Get<MWEPetController>().Get();
    // This object's own collider is ruled out, since an object cannot be its own parent.
    if (figure && &other != &Owner())
        Core::MWUtilities::SetParent(*figure, this);
}

MW_REGISTER(MWEUpdateSortingGroupHome, Core::MWBehaviour) {}

} // namespace Mirrowen::Extensions
