// The count-down over the pod's window: its numbers come one after another, each with its beep; as the last number
// goes, the planets outside move on with a burst of stars and a whoosh, the launch picture shows, and then the pod
// switches itself off.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumCountDown : public MWBehaviour {
public:
    // The planets' list outside the window, found by this name.
    static constexpr const char* PlanetsList = "PlanetsScroll";

    Ref<Engine::Transform> animations;          // its children are the frames, in order; the last is the launch picture
    std::vector<Ref<Engine::AudioClip>> sounds; // entry i sounds with frame i
    Ref<Engine::AudioClip> moveForwardsound;
    float animSpeed = 1;        // seconds each frame stands
    Core::RGameObject rButton;  // the launch button's picture; the button sits on it or above it
    Core::RGameObject particle; // the burst of stars

    void StartAnimation();
    // Stops, hides every frame but the current one, and goes back to the first.
    void StopAnimation();
    void SetToFirstState();
    void SetToEndState();
    int Current() const { return curr; }

private:
    Routine CountDown();
    void ShowFrame(int index, bool shown);
    void HideFrames();
    int Frames() const;
    void MovePlanetsOn();
    void Launched();

    int curr = 0;
    RoutineSlot counting;
};

} // namespace Mirrowen::Locations
