// The aeroplane's paint and sticker: one holder per scene, which the paint hangar reads and writes and the control
// room's monitor shows. A component saver beside it keeps both values over a restart.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportPlaneSkinSaver : public MWBehaviour {
public:
    // The holder of the scene; a later one takes over from an earlier one.
    static inline Ref<MWCAirportPlaneSkinSaver> Instance;

    Color paintColor{1, 1, 1, 1};
    // 0 is no sticker; 1 to 5 name a sticker by its child index, the same on every picture of the plane.
    int stickerIndex = 0;

    // Keeps the colour the paint gun put on the plane; nothing without a holder.
    static void SetColor(Color colour);

protected:
    void WhenCreated() override;
};

} // namespace Mirrowen::Locations
