/*
 * Makes a doll or pet that touches this object its child, whether the touch comes as a collision
 * or through a trigger; both callbacks end in Adopt.
 */
#include "extensions/characters/bumped_by_figure.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

void MWEUpdateSortingGroupHome::WhenCollisionEnter(const Engine::Collision2D& collision) {
    if (collision.collider)
        Adopt(collision.collider->Owner());
}

void MWEUpdateSortingGroupHome::WhenTriggerEnter(Engine::Collider2D& other) {
    Adopt(other.Owner());
}

void MWEUpdateSortingGroupHome::Adopt(Engine::SceneObject& other) {
    // The doll's controller is tried first, the pet's only if there is none; an object with
    // neither is left where it is.
    Engine::Component* figure = other.Get<MWECharacterController>().Get();
    if (!figure)
        figure = other.Get<MWEPetController>().Get();
    if (figure && &other != &Owner())
        Core::MWUtilities::SetParent(*figure, this);
}

MW_REGISTER(MWEUpdateSortingGroupHome, Core::MWBehaviour) {}

} // namespace Mirrowen::Extensions
