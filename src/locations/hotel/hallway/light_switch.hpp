// The hallway's light switch: each tap switches the light on or off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCLightSwitch : public MWInteractive {
public:
    static constexpr int BindFrames = 10;

    Ref<Engine::SceneObject> lightGO;
    bool isOn = false;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override {
        MWInteractive::OnPointerDown(sender, position);
    }

private:
    MW_REFLECTED(MWCLightSwitch);
    Routine WaitForLight();
    void Show();
    RoutineSlot waiting;
};

} // namespace Mirrowen::Locations
