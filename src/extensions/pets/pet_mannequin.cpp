// A display figure for pet clothes: an outfit taken off it goes back to its folded look.
#include "extensions/pets/pet_clothes.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

void MWEPetMannequin::WhenCreated() {
    // A mannequin without an outfit socket listens to nothing.
    if (socketData.outfit)
        socketData.outfit->OnRemovedObject.Add<&MWEPetMannequin::RemoveItem>(this);
}

void MWEPetMannequin::RemoveItem(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> item) {
    // Only a removal reported by the outfit socket itself counts. The socket is cast to the base
    // class so that both sides of the comparison have the same type.
    if (!item || !socketData.outfit || sender.Get() != static_cast<MWBehaviour*>(socketData.outfit.Get()))
        return;
    // The look is updated first, and an item that is no wearable skips just this step: it is still
    // discarded and gets its default scale and rotation back.
    if (Ref<MWEPetWearable> w = item->Get<MWEPetWearable>())
        w->UpdateLook(true);
    socketData.outfit->Discard(*item);
    item->ResetTransScaleAndRotationToDefault();
}

MW_REGISTER(MWEPetMannequin::OutfitState, Engine::NoBase) {
    using S = MWEPetMannequin::OutfitState;
    type.Values({{"Standing", S::Standing}, {"Sitting", S::Sitting}, {"Folded", S::Folded}});
}
MW_REGISTER(MWEPetMannequin, Core::MWBehaviour) {
    MW_FIELDS(MWEPetMannequin, bodyType, outfitState, socketData);
}

} // namespace Mirrowen::Extensions
