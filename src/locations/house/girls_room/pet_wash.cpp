/*
 * Collects the pets of the scene and washes or dirties them as state says. The pets are looked up
 * afresh on each run, so those that appeared since the last one are included. With None, or a
 * value outside the enum, the pets are left as they are.
 */
#include "locations/house/girls_room/pet_wash.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/shared/light_switch.hpp"
#include "locations/shared/popping_particles.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations {

void MWCHomeCleanAllPets::GetPets() {
    using Extensions::MWEPetController;
    std::vector<Ref<MWEPetController>> pets = Core::MWUtilities::FindAllComponentsOfType<MWEPetController>();
    // Pets that are missing, disabled or inactive are dropped first, so the loop below can use its
    // pointers unchecked.
    std::erase_if(pets, [](const Ref<MWEPetController>& p) { return !p || !p->IsActiveAndEnabled(); });
    // A generator of its own, so the game's draws stay as they are.
    Engine::Random dice(static_cast<std::uint64_t>(Engine::Now().realTime * 1000));
    for (const Ref<MWEPetController>& pet : pets) {
        switch (state) {
        case PetCleanState::CleanAll:
            pet->ResetDirtPatterns();
            break;
        case PetCleanState::DirtyAll:
            pet->SetDirtPatterns();
            break;
        case PetCleanState::CleanRandom:
            // Drawn separately for each pet: a 49 washes it, a 50 leaves its dirt as it was.
            if (dice.Range(0, 100) <= 49)
                pet->ResetDirtPatterns();
            break;
        case PetCleanState::DirtyRandom:
            // The same draw the other way: a pet that is passed over is not washed, it just keeps
            // its present state.
            if (dice.Range(0, 100) <= 49)
                pet->SetDirtPatterns();
            break;
        default:
            break;
        }
    }
}

MW_ENUM(MWCHomeCleanAllPets::PetCleanState, None, CleanAll, DirtyAll, CleanRandom, DirtyRandom);

MW_COMPONENT(MWCHomeCleanAllPets, Core::MWBehaviour, state, playOnEnable);

} // namespace Mirrowen::Locations
