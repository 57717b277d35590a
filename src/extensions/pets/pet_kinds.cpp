/*
 * Pairs each PetBodyType value with its name for reflection; a kind added to the enum needs a pair
 * here too, or it has no name there.
 */
#include "extensions/pets/pet_kinds.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_REGISTER(PetBodyType, Engine::NoBase) {
    type.Values({{"Dog", PetBodyType::Dog},
                 {"Cat", PetBodyType::Cat},
                 {"Hamster", PetBodyType::Hamster},
                 {"Bird", PetBodyType::Bird},
                 {"Lizard", PetBodyType::Lizard},
                 {"Sloth", PetBodyType::Sloth},
                 {"Bunny", PetBodyType::Bunny}});
}

} // namespace Mirrowen::Extensions
