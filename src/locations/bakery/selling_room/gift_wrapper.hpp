// The gift table: a tap on it wraps what lies on its tray in a gift box from its pile, with a sparkle. A gift box is
// never wrapped again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBakeryGiftWrapper : public MWBehaviour {
public:
    static constexpr float OutOfSight = 100; // how far inside the box the wrapped thing goes

    Ref<MWSocket> socket;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryGiftWrapper);
    void Tapped();
    void BoxOut(Ref<MWDraggableObject> box);

    Ref<MWClickableObject> clickable;
    Ref<Core::MWClickSpawner> spawner;
    Ref<MWDraggableObject> wrapping;
};

} // namespace Mirrowen::Locations
