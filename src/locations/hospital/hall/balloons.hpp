// The hospital's balloons: a carried thing whose value holder says 1. A balloon still to be blown is small (its
// scale is not 1); a blown one is full size and floats slowly up. The small pieces around them: a socket that takes
// only balloons still to be blown, a socket that keeps a growing balloon out of reach until it is full size, and a
// catcher under the ceiling that takes the balloons of its kinds that float into it back home.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// The kind of hospital item that is a balloon.
inline constexpr int BalloonKind = 1;

// Whether a carried thing is a balloon still to be blown: a value holder that says balloon, and a scale other than 1.
bool IsUnblownBalloon(const MWDraggableObject& draggable);
// The kind number of a hospital item: its value holder's ints; false when it has no value holder.
bool ItemKind(const Engine::SceneObject& object, int& kind);

class MWCAcceptBalloon : public MWBehaviour {
public:
    bool IgnoreBalloon(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAcceptBalloon);
    Required<MWSocket> socket{this};
};

class MWCBalloonInSocket : public MWBehaviour {
public:
    static constexpr float WatchInterval = 0.2f;

    // Sends "OnTrigger" to every state machine below the balloon, inactive ones included.
    static void SetTrigger(const Engine::SceneObject& balloon);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBalloonInSocket);
    void HandleSpawn(Ref<MWDraggableObject> balloon);
    Routine Watch(Ref<MWDraggableObject> balloon);

    Required<MWSocket> socket{this};
};

class MWCBalloonDestroy : public MWBehaviour {
public:
    std::vector<int> ids; // the kinds it takes home

protected:
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCBalloonDestroy);
};

} // namespace Mirrowen::Locations
