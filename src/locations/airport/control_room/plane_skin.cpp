/*
 * Registers itself on creation as the holder that SetColor writes to, so a colour set before then
 * is lost.
 */
#include "locations/airport/control_room/plane_skin.hpp"

namespace Mirrowen::Locations {

void MWCAirportPlaneSkinSaver::WhenCreated() {
    Instance = Ref<MWCAirportPlaneSkinSaver>(this);
}

void MWCAirportPlaneSkinSaver::SetColor(Color colour) {
    if (Instance)
        Instance->paintColor = colour;
}

MW_COMPONENT(MWCAirportPlaneSkinSaver, MWBehaviour, paintColor, stickerIndex);

} // namespace Mirrowen::Locations
