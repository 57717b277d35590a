// A sign that hides the hearts bar and the game screen's overlay (value false), or brings them back (value true).
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class MWHeartsUI;
} // namespace Mirrowen::Features

namespace Mirrowen::Menus {
class MWUserInterface;
} // namespace Mirrowen::Menus

namespace Mirrowen::Locations {

class MWCBrisko1InteractiveMenuSetter : public MWInteractive {
public:
    Ref<Features::MWHeartsUI> heartMenu;
    Ref<Menus::MWUserInterface> overlayCanvas;
    bool value = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
