/*
 * Switches a list of scene objects, or their box colliders, as a socket's contents change, and
 * cleans or dirties the active pets in bulk. SetItems does the switching, with an optional sound;
 * GetPets looks the pets up afresh on each call and treats them as state says.
 */
#include "locations/house/mwc_home_on_receive_object.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/pets/mwe_pet_controller.hpp"
#include "locations/house/mwc_home_sound_controller.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnReceiveObject::WhenStarted() {
    // With no items to switch, the socket is not even looked up and nothing is subscribed.
    if (items.empty() || !Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWCHomeOnReceiveObject::HandleOnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnReceiveObject::HandeRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCHomeOnReceiveObject::HandeRemovedObject>(this);
}

void MWCHomeOnReceiveObject::WhenDestroyed() {
    if (!socket)
        return;
    socket->OnReceivedObject.Remove<&MWCHomeOnReceiveObject::HandleOnReceivedObject>(this);
    socket->OnRemovedObject.Remove<&MWCHomeOnReceiveObject::HandeRemovedObject>(this);
    socket->OnDiscardObject.Remove<&MWCHomeOnReceiveObject::HandeRemovedObject>(this);
}

// disableFirstReceive silences the sound for one call: the items still switch, and the last line
// clears the flag.
void MWCHomeOnReceiveObject::SetItems(bool value) {
    if (soundController && !disableFirstReceive)
        soundController->HandleSound(value);
    for (const Ref<Engine::SceneObject>& item : items) {
        if (!item)
            continue;
        if (disableObject) {
            item->SetActive(value);
        } else if (Ref<Engine::BoxCollider2D> box = item->Get<Engine::BoxCollider2D>()) {
            // With negateCurrentValue each collider flips from its own state and value is ignored:
            // of two boxes, one on and one off, the first goes off and the second on.
            box->SetEnabled(negateCurrentValue ? !box->Enabled() : value);
        }
    }
    disableFirstReceive = false;
}

MW_COMPONENT(MWCHomeOnReceiveObject, Core::MWBehaviour, items, disableObject, soundController, negateCurrentValue,
             disableFirstReceive);

void MWCHomeCleanAllPets::GetPets() {
    using Extensions::MWEPetController;
    std::vector<Ref<MWEPetController>> pets = Core::MWUtilities::FindAllComponentsOfType<MWEPetController>();
    // Leaves out empty references and pets that are inactive or disabled, so the loop can use each
    // entry without a check.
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
            // One draw for each pet, so their outcomes are independent: a 49 cleans this pet, a 50
            // leaves it as it is.
            if (dice.Range(0, 100) <= 49)
                pet->ResetDirtPatterns();
            break;
        case PetCleanState::DirtyRandom:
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
