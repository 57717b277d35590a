// The park's menu switch: beside what every room menu switch does, it hides the day-reward panel while the menu is
// off and shows it again when the menu comes back. The scene switches it; it follows neither rooms nor loads.
#pragma once

#include "locations/shared/room_menu_switch.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1SetMenu : public MWCHomeSetMenu {
public:
    Ref<Engine::SceneObject> dayRewards;

    void SetMenu(bool value) override;
    void AfterLoad() override;

protected:
    void WhenStarted() override;
    void WhenLoaded() override {}
};

} // namespace Mirrowen::Locations
