// The projector: a tap starts its film on the wall, frame by frame, and the next tap puts the still picture back.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumProjector : public MWInteractive {
public:
    Ref<Engine::Transform> animationTransform; // its children are the film's frames, in order
    Ref<Engine::Transform> defaultTransform;   // the still picture while the film is off
    float animSpeed = 0.5f;                    // seconds each frame stands
    bool loop = true;
    bool isPlaying = false;
    int curr = 0; // the frame shown

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine Film();
    void ShowFrame(int index, bool shown);
    int Frames() const;

    RoutineSlot film;
};

} // namespace Mirrowen::Locations
