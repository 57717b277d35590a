/*
 * Steps a screen through its pictures, with `startIndex` as the next one and 0 meaning off. With
 * two pictures, taps 1 and 4 show them, tap 7 switches off and tap 8 starts over.
 */
#include "locations/museum/lobby/monitor.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCMuseumMonitor::Show(int picture) {
    if (!monitor)
        return;
    monitor->SetEnabled(true);
    if (picture < static_cast<int>(monitorStates.size()))
        monitor->SetSprite(monitorStates[picture]);
}

void MWCMuseumMonitor::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    PlayOnce(*this, clickSound, {.at = this});
    if (startIndex == 0) {
        Show(0);
        // The tap that switches on returns before the count, so three more are needed for the next
        // picture.
        startIndex = 1;
        return;
    }
    if (++numberClicked < clickTimes)
        return;
    if (startIndex < static_cast<int>(monitorStates.size())) {
        Show(startIndex);
        ++startIndex;
    } else {
        startIndex = 0;
        if (monitor)
            monitor->SetEnabled(false);
    }
    numberClicked = 0;
}

MW_COMPONENT(MWCMuseumMonitor, MWInteractive, monitorStates, monitor, clickSound, startIndex, isOn);

} // namespace Mirrowen::Locations
