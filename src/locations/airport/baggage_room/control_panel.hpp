// The baggage room's control panel: three screens that show three of a set of pictures. The arrows turn all three
// on by one; the button under a screen steps that screen alone to the next picture no other screen shows. Around
// the panel small lights blink twice a second: two lights that jump between spots, or two lamps of a row lit at a
// time, never the same twice.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportControlPanel : public MWBehaviour {
public:
    Ref<MWClickableObject> arrowLeft, arrowRight, button1, button2, button3;
    std::vector<Ref<Engine::SceneObject>> screens; // the pictures, three at least
    Ref<Engine::SceneObject> screenPoss;           // its children 0 to 2 mark the three screens
    int screen0 = 0, screen1 = 1, screen2 = 2;

    int SafeIndex(int index) const;
    void PopulateScreens();
    void Turn(int dir);
    void StepSlot(int slot);

protected:
    void WhenStarted() override;

private:
    void ClickedLeftArrow() { Turn(-1); }
    void ClickedRightArrow() { Turn(+1); }
    void ClickedButton0() { StepSlot(0); }
    void ClickedButton1() { StepSlot(1); }
    void ClickedButton2() { StepSlot(2); }
};

class MWCAirportControlPanelLights : public MWBehaviour {
public:
    bool teleport = false;                            // lights that jump between spots, else lamps lit in turn
    std::vector<Ref<Engine::SceneObject>> lightPoses; // the spots, or the lamps
    Ref<Engine::SceneObject> light1, light2;

    void LightUpTeleport();
    void LightUpActivate();

protected:
    void WhenStarted() override;

private:
    // Two different places among those there are; with one, both take it.
    std::pair<int, int> TwoPlaces() const;
    TimedCall blinking;
};

} // namespace Mirrowen::Locations
