/*
 * Dirties, lathers or dyes a pet once the thing has been held for holdTime at a hover spot below
 * that pet. Each hold call checks the time until done is set, and leaving the spot clears done for
 * the next visit. Apply can also be called directly, and then neither the hold time nor done is
 * looked at.
 */
#include "extensions/pets/pet_care.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

void MWEPetCare::WhenDestroyed() {
    if (lather && !lather->IsDestroyed())
        Engine::DestroyImmediate(*lather);
}

void MWEPetCare::OnOverHoverHold(Ref<Core::MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (done || !hover)
        return;
    Ref<MWEPetController> pet = hover->GetInParent<MWEPetController>(true);
    Ref<MWDraggableObject> d = Get<MWDraggableObject>();
    if (!pet || !d || hover->GetHoverTime(d) < holdTime)
        return;
    done = true;
    Apply(*pet);
}

void MWEPetCare::OnOverHoverExit(Ref<Core::MWBehaviour>, Ref<Core::MWHovering>) {
    done = false;
}

void MWEPetCare::Apply(MWEPetController& pet) {
    switch (care) {
    case Care::Dirty:
        if (!pet.IsDirty())
            pet.SetDirtPatterns();
        break;
    case Care::Wash:
        if (!lather)
            lather = bubbles;
        // A pet that already has lather is left alone, so holding the bottle there again does not
        // restart washTime.
        if (lather && !pet.hasShampooPS())
            pet.addShampoo(lather, sound, washTime);
        break;
    case Care::Dye:
        pet.Dye(layer, paletteIndex);
        break;
    }
}

MW_ENUM(MWEPetCare::Care, Dirty, Wash, Dye);
MW_REGISTER(MWEPetCare, Core::MWInteractive) {
    using C = MWEPetCare;
    MW_FIELDS(C, care, holdTime, bubbles, washTime, sound, layer, paletteIndex);
}

} // namespace Mirrowen::Extensions
