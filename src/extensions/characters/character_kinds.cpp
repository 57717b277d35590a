/*
 * Pairs the values of the character enums with the names under which the reflection system knows
 * them.
 */
#include "extensions/characters/character_kinds.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

// The pairs are written by hand, so a value added to an enum needs its own entry here too.
MW_REGISTER(CharState, Engine::NoBase) {
    type.Values({{"Standing", CharState::Standing},
                 {"Sitting", CharState::Sitting},
                 {"Sleeping", CharState::Sleeping},
                 {"None", CharState::None}});
}
MW_REGISTER(CharacterBodyType, Engine::NoBase) {
    type.Values({{"Adult", CharacterBodyType::Adult},
                 {"Teenager", CharacterBodyType::Teenager},
                 {"Child", CharacterBodyType::Child},
                 {"Baby", CharacterBodyType::Baby}});
}
MW_REGISTER(CharacterGender, Engine::NoBase) {
    type.Values({{"Male", CharacterGender::Male}, {"Female", CharacterGender::Female}});
}

} // namespace Mirrowen::Extensions
