/*
 * Switches the day-reward panel together with the room menu, and turns both on after a load.
 */
#include "locations/park/arcade/park_menu_switch.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"
#include "features/rewards/daily_calendar.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1SetMenu::WhenStarted() {
    // The first panel found replaces the one set in the scene; if none is found, the scene's own
    // stays.
    if (auto panels = Core::MWUtilities::FindAllComponentsOfType<Features::DayRewardPanel>(); !panels.empty())
        dayRewards = Ref<Engine::SceneObject>(&panels.front()->Owner());
}

void MWCBrisko1SetMenu::SetMenu(bool value) {
    MWCHomeSetMenu::SetMenu(value);
    if (dayRewards)
        dayRewards->SetActive(value);
}

void MWCBrisko1SetMenu::AfterLoad() {
    MWCHomeSetMenu::AfterLoad();
    SetMenu(true);
}

MW_COMPONENT(MWCBrisko1SetMenu, MWCHomeSetMenu, dayRewards);

} // namespace Mirrowen::Locations
