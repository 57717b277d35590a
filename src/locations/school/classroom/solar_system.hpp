// The model of the solar system on the teacher's desk: a tap sets the planets circling the sun, each picture turned
// to the children as it goes round, with a soft hum; another tap stops them where they are.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolSolarSystem : public MWBehaviour {
public:
    static constexpr float DegreesPerSecond = 35;

    Ref<Engine::AudioClip> loopSound;
    std::vector<Ref<Engine::SceneObject>> planets; // one pivot per planet; its first child is the planet's picture

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    Routine RotatePlanets();
    void FacePlanets();

    Required<MWClickableObject> clickable{this};
    bool isOn = false;
    Ref<MWAudioController> loop;
    RoutineSlot rotating;
};

} // namespace Mirrowen::Locations
