// The mobiles over the cots: a tap sets their figures bobbing on their strings, to random poses of the table one
// after another, to a tune; the next tap brings every string and figure back to rest in 0.3 s. They rest after a
// load.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStoresMobileAnimation : public MWBehaviour {
public:
    static constexpr float RestHeight = -0.31f; // of the figures; the strings rest at a vertical scale of 1
    static constexpr float StopTime = 0.3f, BackTime = 0.4f, Pause = 0.5f;

    std::vector<Vec2> positions; // a pose each: x the strings' vertical scale, y the figures' local height
    std::vector<Ref<Engine::SceneObject>> strings;
    std::vector<Ref<Engine::SceneObject>> mobiles;
    Ref<Engine::AudioClip> loop;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    void Tapped();
    Routine AnimateMobiles();
    void Pose(float scale, float height, float seconds);

    Required<MWClickableObject> clickable{this};
    OwnSound audContr;
    RoutineSlot bobbing;
    bool isOn = false;
};

} // namespace Mirrowen::Locations
