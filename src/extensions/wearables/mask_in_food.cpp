#include "extensions/wearables/mask_in_food.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEMaskSpawn::WhenStarted() {
    food = Get<MWEFoodItem>();
    if (!food) {
        Engine::LogWarning("{}: MWEMaskSpawn needs an MWEFoodItem on the same object", Owner().Name());
        return;
    }
    food->OnConsumed.Add<&MWEMaskSpawn::HandleConsumed>(this);
}

void MWEMaskSpawn::HandleConsumed(Ref<MWBehaviour> sender) {
    // Only a mask still hidden inside comes out: a food that comes back whole after the surprise is only a food, and
    // must not pull the mask off the doll that wears it now.
    if (!maskToSpawn || !maskToSpawn->GetTransform().IsChildOf(&GetTransform()))
        return;
    MWDraggableObject& mask = *maskToSpawn;
    // Who ate it: the doll whose hand holds the food, or whose mouth the finger holds it to.
    Ref<MWDraggableObject> eater;
    if (const Ref<MWDraggableObject> held = food ? food->DraggableObject() : nullptr) {
        if (held->HaveASocketParent() && &held->StandingHolder() != held.Get())
            eater = Ref<MWDraggableObject>(&held->StandingHolder());
        else if (const Ref<Core::MWHovering> mouth = held->CurrentHoverObject())
            if (const Ref<MWDraggableObject> face = mouth->GetInParent<MWDraggableObject>(true))
                eater = Ref<MWDraggableObject>(&face->StandingHolder());
    }
    // Out of the food first: the food may go back to its pool now, and what it holds would go with it.
    Core::MWUtilities::SetParent(mask, nullptr);
    mask.SetActive(true);
    if (auto* eaten = dynamic_cast<MWEFoodItem*>(sender.Get())) {
        const Engine::Vec3 at = eaten->GetTransform().Position();
        mask.SetWorldPosition({at.x, at.y});
    }
    // Set free in mid-air it lands on the floor or the furniture below, in front of the one who ate it, which also
    // keeps it in the room it was found in after the game is closed.
    if (eater)
        mask.DropInFrontOf(*eater);
    else
        mask.BeginDrop();
}

MW_REGISTER(MWEMaskSpawn, Core::MWBehaviour) {
    MW_FIELDS(MWEMaskSpawn, maskToSpawn);
}

} // namespace Mirrowen::Extensions
