/*
 * Refills the sweets half a second after a load, by matching the things standing here against the
 * wanted plate and then running the spawners.
 */
#include "locations/cinema/studio_hallway/serving_plate.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaResetSpawners::WhenLoaded() {
    refill = After(*this, 0.5f, &MWCCinemaResetSpawners::DoAfterLoad);
}

// Each plate standing here has each spawner put out one more thing.
void MWCCinemaResetSpawners::DoAfterLoad() {
    if (!plate)
        return;
    for (const Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>(false)) {
        // A plate is known by its identifier's ID; things without an identifier are passed over.
        const Ref<Core::MWIdentifier> id = d->Get<Core::MWIdentifier>();
        if (!id || id->ID != plate->ID)
            continue;
        // The spawners run once per matching plate: two plates and three spawners make six calls.
        for (const Ref<Core::MWConstantSpawner>& s : Owner().GetAllInChildren<Core::MWConstantSpawner>(false))
            s->GenerateNewItem();
    }
}

MW_REGISTER(MWCCinemaResetSpawners, MWBehaviour) {
    MW_FIELDS(MWCCinemaResetSpawners, plate);
    type.Operation<&MWCCinemaResetSpawners::DoAfterLoad>("DoAfterLoad");
}

} // namespace Mirrowen::Locations
