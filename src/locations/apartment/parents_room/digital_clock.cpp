#include "locations/apartment/parents_room/digital_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/device/date_time.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
} // namespace

std::string MWCApartmentDigitalClock::TimeText() {
    const Engine::DateTime now = Engine::DateTime::Now();
    return TwoDigits(now.Hour()) + " : " + TwoDigits(now.Minute());
}

// Nothing is shown at the start, whatever a load stored: the first tap of a clock stored on switches it off.
void MWCApartmentDigitalClock::WhenStarted() {
    textMesh = GetInChildren<Engine::WorldText>(true);
    clickObj->OnPointerDown.Add<&MWCApartmentDigitalClock::ClickObj_OnPointerDown>(this);
}

void MWCApartmentDigitalClock::ClickObj_OnPointerDown() {
    isOn = !isOn;
    if (!isOn) {
        refreshing.Stop();
        if (textMesh)
            textMesh->text.clear();
        return;
    }
    refreshing.Restart(this, UpdateTime());
    if (textMesh)
        textMesh->text = TimeText();
}

// One refresh a minute while the clock is on, in the same two-digit form as at the switch-on.
Routine MWCApartmentDigitalClock::UpdateTime() {
    while (true) {
        co_await Seconds(refreshEvery);
        if (isOn && textMesh)
            textMesh->text = TimeText();
    }
}

MW_COMPONENT(MWCApartmentDigitalClock, MWBehaviour, isOn);

} // namespace Mirrowen::Locations
