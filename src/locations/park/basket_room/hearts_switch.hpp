// A sign that hides the hearts bar and the game screen's overlay (value false), or brings them back (value true).
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class MWHeartsUI;
} // namespace Mirrowen::Features

namespace Mirrowen::Core {
class MWUserInterface;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBrisko1InteractiveMenuSetter : public MWInteractive {
public:
    Ref<Features::MWHeartsUI> heartMenu;
    Ref<Core::MWUserInterface> overlayCanvas;
    bool value = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
