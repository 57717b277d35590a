// The sky in the bedroom window: now and then it cross-fades to the next picture of the day, or rain sets in over it
// and later clears, showing the day as it has moved on meanwhile. Nothing of it is saved.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MCWStreetBedroomWeather : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> dayCycles; // three sky pictures
    Ref<Engine::SceneObject> rain, rainBg;
    float waitTime = 12;
    float rainChance = 0.3f;
    int dayTime = 0;

    bool Raining() const { return rain && rain->ActiveSelf(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MCWStreetBedroomWeather);
    Routine ChangeWeather();
    void ShowDay(int i);
    Ref<Engine::SceneObject> Day(int i) const;
};

} // namespace Mirrowen::Locations
