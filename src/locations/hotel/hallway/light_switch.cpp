/*
 * Shows or hides the light to match isOn, at the start and after each tap's release.
 */
#include "locations/hotel/hallway/light_switch.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCLightSwitch::WhenStarted() {
    waiting.Restart(this, WaitForLight());
}

Routine MWCLightSwitch::WaitForLight() {
    // Waits at most 10 frames for lightGO; a tap in that time still flips isOn, which Show then
    // applies.
    for (int i = 0; !lightGO && i < BindFrames; ++i)
        co_await Engine::EndOfFrame();
    Show();
}

void MWCLightSwitch::Show() {
    if (lightGO)
        lightGO->SetActive(isOn);
}

void MWCLightSwitch::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerUp(sender, position);
    isOn = !isOn;
    Show();
}

MW_COMPONENT(MWCLightSwitch, MWInteractive, lightGO, isOn);

} // namespace Mirrowen::Locations
