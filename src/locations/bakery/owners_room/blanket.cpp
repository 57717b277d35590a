/*
 * Turns received and removed events into showing and hiding one object; with no object bound,
 * nothing happens.
 */
#include "locations/bakery/owners_room/blanket.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBakeryBlanket::Show(bool shown) {
    if (Engine::SceneObject* o = blanket)
        o->SetActive(shown);
}

MW_COMPONENT(MWCBakeryBlanket, MWResponse, blanket);

} // namespace Mirrowen::Locations
