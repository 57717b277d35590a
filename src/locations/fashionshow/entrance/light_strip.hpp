// The entrance's light strip and its row of lamps. The strip starts the wave on its first tap, the chase on the
// second, and goes dark on the third. The row of lamps walks one random lamp at a time, never the same twice in a
// row; a tap switches it off and the next on again, and a blinking show lights every lamp for two seconds and
// flashes them all three times before the walk takes over again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFashionShowLightsAnimEntrace : public MWBehaviour {
public:
    int clickCount = 0;
    int k = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowLightsAnimEntrace);
    void Clickable_OnPointerDown();
    Ref<MWClickableObject> clickable;
};

class MWCFashionShowTurnOnRandomLights : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> lights;

    void Light();
    // Starts the blinking show.
    void Model();
    void Blink();
    bool ShowRunning() const { return k != 0; }
    bool IsOn() const { return isOn; }
    int Chosen() const { return x; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowTurnOnRandomLights);
    void Clickable_OnPointerDown();
    void ShowAll(bool shown);

    int x = 0, y = 0, z = 0;
    int k = 0; // 1 while a show runs
    bool isOn = false;
    Ref<MWClickableObject> clickable;
    TimedCall walking, blinking;
};

} // namespace Mirrowen::Locations
