// The rubber duck of the bear bath: set into the water it swims from side to side while the tub is full enough,
// and goes back to its place when the water is too low; let go anywhere else it goes back at once.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class RubberDuckyBehaviour : public MWInteractive {
public:
    Ref<MWSocket> defaultSocket, acceptedSocket, currentSocket;
    Ref<Engine::AudioClip> squeak;

protected:
    void OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) override { currentSocket = socket; }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(RubberDuckyBehaviour);
    void Discarded();
    Ref<MWSocket> listened_;
};

// The water's socket: it takes the duck only when the water stands high enough, and lets it swim there.
class WaterSocketController : public Engine::Behaviour {
public:
    static constexpr float LowWater = 0.3f;

    Ref<MWDraggableObject> duckDraggable;
    Ref<Engine::SceneObject> duckGO;
    Ref<Engine::Collider2D> collider; // the duck's, off while it swims
    Ref<Engine::SceneObject> water;   // its local y scale is the water's level
    bool moveRight = true;

    bool Swimming() const { return swimming_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(WaterSocketController);
    void Received(Ref<MWDraggableObject> thing);
    bool Low() const;
    void SendBack();
    Routine Swim(float step);
    Required<MWSocket> socket{this};
    RoutineSlot swim;
    Held colliderOff;
    bool swimming_ = false;
};

} // namespace Mirrowen::Features
